#pragma once

#include <QColor>

class QPalette;

namespace Fensterkit::Internal {

// The system colours the menus are drawn in, and the fixed colours of the light look.
struct MenuColours
{
    QColor menu; // menu background
    QColor menuText;
    QColor highlight;
    QColor highlightText;
    QColor window; // background of text fields
    QColor buttonShadow;

    static MenuColours fromPalette(const QPalette &palette);
    // Seven parts window to three parts highlight, per channel.
    QColor selectionBlend() const;

    static QColor lightBackground() { return {249, 248, 247}; }
    static QColor lightColumn() { return {219, 216, 209}; }
    static QColor lightChecked() { return {212, 213, 216}; }
    static QColor lightCheckedSelected() { return {133, 146, 181}; }
    static QColor lightPictureShadow() { return {136, 141, 157}; }
};

} // namespace Fensterkit::Internal
