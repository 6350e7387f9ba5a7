/*
 * Presets the multi-style button for the quick menus and passes their four colours on to it.
 */
#include "quickmenubutton.h"

#include "buttonpalette.h"

QuickMenuButton::QuickMenuButton(QWidget *parent)
    : MultiButton(MultiButton::OfficeXp, QString(), parent)
{
    const QPalette p = QWidget::palette();
    setColorScheme(ButtonPalette::OwnColours);
    // Until a menu sets its own colours, the normal and hot pairs are equal, both from the
    // palette.
    setColours(p.color(QPalette::Button), p.color(QPalette::ButtonText), p.color(QPalette::Button),
               p.color(QPalette::ButtonText));
    setHandPointer(true);
    // The small bold face the buttons were designed for (MS Sans Serif 8): 18 characters fit.
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);
}

void QuickMenuButton::setColours(const QColor &face, const QColor &text, const QColor &hotFace,
                                 const QColor &hotText)
{
    setBackColor(face);
    setForeColor(text);
    // The pair used while the pointer is over the button.
    setBackOver(hotFace);
    setForeOver(hotText);
}
