/*
 * Takes the menu colours from a palette and mixes the selection tint of the light look out of two
 * of them.
 */
#include "menucolours.h"

#include <QPalette>

namespace Fensterkit::Internal {

MenuColours MenuColours::fromPalette(const QPalette &palette)
{
    MenuColours colours;
    // The Active group is read throughout, so the colours don't depend on whether the window has
    // the focus.
    colours.menu = palette.color(QPalette::Active, QPalette::Window);
    colours.menuText = palette.color(QPalette::Active, QPalette::WindowText);
    colours.highlight = palette.color(QPalette::Active, QPalette::Highlight);
    colours.highlightText = palette.color(QPalette::Active, QPalette::HighlightedText);
    colours.window = palette.color(QPalette::Active, QPalette::Base);
    colours.buttonShadow = palette.color(QPalette::Active, QPalette::Dark);
    return colours;
}

QColor MenuColours::selectionBlend() const
{
    auto mix = [](int w, int h) { return qRound(7 * w / 10.0) + qRound(3 * h / 10.0); };
    return {mix(window.red(), highlight.red()), mix(window.green(), highlight.green()),
            mix(window.blue(), highlight.blue())};
}

} // namespace Fensterkit::Internal
