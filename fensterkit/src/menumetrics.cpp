/*
 * Turns item texts into sizes for both themes. A text is split into caption and shortcut, padded
 * with spaces that stand for the margins and the gap, and measured in a font derived from the
 * form's. Ordinary items have fixed heights and only their width is measured, while the items of a
 * window menu share one size.
 */
#include "menumetrics.h"

#include "ownerdrawnmenu.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

namespace Fensterkit::Internal {

// "Open", a tab and "Ctrl+O" give the caption Open and the shortcut Ctrl+O. Only the caption is
// trimmed, and the text ends at the first NUL.
void splitItemText(const QString &text, QString *caption, QString *shortcut)
{
    const QString upToNul = text.section(QChar(0), 0, 0);
    const qsizetype tab = upToNul.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        *caption = upToNul.trimmed();
        shortcut->clear();
        return;
    }
    *caption = upToNul.left(tab).trimmed();
    *shortcut = upToNul.mid(tab + 1);
}

namespace MenuMetrics {

namespace {

int mulDiv(int number, int numerator, int denominator)
{
    return int(qRound(qint64(number) * numerator / double(denominator)));
}

QSize textExtent(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace

QString measuredText(const QString &caption, const QString &shortcut, int theme)
{
    const QString margin(4, QLatin1Char(' '));
    QString text = margin + caption;
    if (!shortcut.isEmpty())
        text += QString(theme == Light ? 9 : 6, QLatin1Char(' ')) + shortcut;
    return text + margin;
}

QFont measuringFont(const QFont &formFont, int dpiY, bool isDefault)
{
    // Eight point, or the form's own size where the desktop's menu font is larger: the text
    // is drawn in the pop-up's font and must fit what was measured.
    QFont font(formFont.family());
    // At 96 dpi eight point is 8 * 96 / 72 = 10.67, rounded to 11 pixels; a form font of 13 pixels
    // wins over that, one of 9 does not.
    font.setPixelSize(qMax(mulDiv(8, dpiY, 72), QFontInfo(formFont).pixelSize()));
    font.setWeight(isDefault ? QFont::Bold : QFont::Normal);
    return font;
}

QFont separatorFont(const QFont &formFont)
{
    QFont font(formFont.family());
    font.setPixelSize(11);
    font.setWeight(QFont::Medium);
    return font;
}

QSize itemSize(const OwnerDrawnMenu &record, int theme, const QFont &formFont, int dpiY)
{
    const bool light = theme == Light;
    int height = light ? 22 : 20;
    if (record.isSeparator)
        height = !record.caption.isEmpty() ? 13 : (light ? 3 : 9);
    // Returned before the text is measured, so a long side-bar caption does not widen the pop-up.
    if (record.isSideBar)
        return {8, height};
    const QString text = measuredText(record.caption, record.shortcut, theme);
    return {textExtent(text, measuringFont(formFont, dpiY, record.isDefault)).width(), height};
}

QSize windowMenuItemSize(const QList<const OwnerDrawnMenu *> &items, int theme,
                         const QFont &formFont, int dpiY)
{
    // Starts as -1 by -1, so a list without measurable items gives 31 by 3.
    QSize largest;
    for (const OwnerDrawnMenu *record : items) {
        if (record->isSeparator)
            continue;
        QString caption = record->caption;
        QString shortcut = record->shortcut;
        if (caption.isEmpty() && shortcut.isEmpty())
            caption = QStringLiteral("Close  Alt+F4");
        const QSize extent = textExtent(measuredText(caption, shortcut, theme),
                                        measuringFont(formFont, dpiY, record->isDefault));
        // Width and height grow separately and may come from different items.
        largest = largest.expandedTo(extent);
    }
    return {largest.width() + 32, largest.height() + 4};
}

} // namespace MenuMetrics
} // namespace Fensterkit::Internal
