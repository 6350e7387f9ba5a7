#pragma once

#include <QImage>

namespace Fensterkit::Internal {

// The pop-up's five-pixel shadow: given what the screen shows under the whole pop-up (its
// window size), the right five columns and bottom five rows darkened, lightest at the outer
// edge, the first four pixels of each band unchanged; everything else transparent.
QImage menuShadow(const QImage &screenBelow);

// One channel darkened by factor f of 255.
inline int darkened(int channel, int f)
{
    return channel - channel * f / 255;
}

} // namespace Fensterkit::Internal
