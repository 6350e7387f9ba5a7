#include "toolboxpictures.h"

#include "toolboxbuttons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace ToolboxPictures {

QString standInTheme()
{
    return QStringLiteral("Tango");
}

void ensureIconTheme()
{
    // Some platform plugins (the headless one among them) look only into the resources.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList shared =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString &folder : shared) {
        if (!paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);

    const QString desktop = QIcon::themeName();
    // hicolor is the base theme of the freedesktop scheme and says nothing of a desktop's choice,
    // so it counts as none.
    if (desktop.isEmpty() || desktop == u"hicolor")
        QIcon::setThemeName(standInTheme());
    const QString fallback = QIcon::fallbackThemeName();
    if (fallback.isEmpty() || fallback == u"hicolor")
        QIcon::setFallbackThemeName(standInTheme());
}

QIcon buttonPicture(int index)
{
    const ToolboxButton &button = ToolboxButtons::at(index);
    if (button.iconName.isEmpty())
        return QIcon();
    return themed(button.iconName, button.glyph, button.colour);
}

QIcon alarmPicture()
{
    return themed(QStringLiteral("appointment-new"), QStringLiteral("◷"), QColor(0x5c, 0x35, 0x66));
}

QIcon programPicture()
{
    return themed(QStringLiteral("x-office-address-book"), QStringLiteral("B"),
                  QColor(0x34, 0x65, 0xa4));
}

QIcon themed(const QString &name, const QString &glyph, const QColor &colour)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return painted(glyph, colour);
}

QIcon painted(const QString &glyph, const QColor &colour)
{
    QIcon icon;
    for (const int size : {16, 24, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts the one-pixel outline on whole pixels: at size 16 the box runs
        // from 0.5 to 15.5.
        const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
        p.setPen(colour.darker(140));
        p.setBrush(colour);
        p.drawRoundedRect(box, size / 6.0, size / 6.0);
        QFont font;
        font.setBold(true);
        // Integer arithmetic: at size 16 a single character gets 9 pixels, a longer glyph such as
        // "www" gets 6.
        font.setPixelSize(glyph.size() > 1 ? size * 2 / 5 : size * 3 / 5);
        p.setFont(font);
        // Lightness runs to 255; #729fcf comes to about 160 and still gets white.
        p.setPen(colour.lightness() > 170 ? QColor(Qt::black) : QColor(Qt::white));
        p.drawText(box, Qt::AlignCenter, glyph);
        // The painter must end before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ToolboxPictures
