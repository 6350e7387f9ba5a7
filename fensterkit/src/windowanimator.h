#pragma once

class QWidget;

namespace Fensterkit::Internal {

// Shows or hides a top-level window animated by the flag word of Window.Animate: a slide
// reveals or covers it from the direction bits (both bits of an axis or the centre bit: from
// the middle), a blend fades its opacity. Returns when the animation has run its delay.
void animateWindow(QWidget *window, int flags, int delayMs);

} // namespace Fensterkit::Internal
