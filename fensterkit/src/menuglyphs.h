#pragma once

#include <QPixmap>

class QColor;

namespace Fensterkit::Internal {

// The eight 16x16 glyphs of the menus, painted as shapes so that they stay crisp at any
// device pixel ratio.
enum class Glyph { Restore, Previous, Next, Minimize, Maximize, Close, CheckMark, Arrow };

// The glyph in colour on a transparent ground, for devicePixelRatio.
QPixmap glyphPixmap(Glyph glyph, const QColor &colour, qreal devicePixelRatio);

} // namespace Fensterkit::Internal
