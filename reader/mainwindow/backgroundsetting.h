#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

class SettingsStore;

// The main window's background as the setting "Options" / "BGPatternFilename" names it:
// empty for none, "#" and three digits for a built-in pattern, else a picture file.
struct BackgroundSetting
{
    enum class Kind { None, Pattern, File };

    Kind kind = Kind::None;
    int pattern = -1;
    QString file;

    static BackgroundSetting parse(const QString &text);
    static BackgroundSetting read(const SettingsStore &store);
    // "#007" for pattern 7.
    static QString patternText(int number);
    static void write(SettingsStore &store, const QString &text);

    // The picture to tile: the built-in pattern, or the file's picture; null when there is
    // none (no background, an unknown pattern number, a missing or unreadable file).
    QImage picture() const;
};

namespace BackgroundTiling {

// Where copies of a source of sourceSize go on a target of targetSize: rows and columns from
// 0 in steps of the source size while the position is not beyond the target's size.
QList<QPoint> positions(const QSize &sourceSize, const QSize &targetSize);
// The source tiled over a picture of targetSize.
QImage tiled(const QImage &source, const QSize &targetSize);

} // namespace BackgroundTiling
