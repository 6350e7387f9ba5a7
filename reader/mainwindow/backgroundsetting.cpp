/*
 * Translates the stored background text into a kind with its pattern number or file, loads the
 * matching picture and lays copies of it over a larger one. read() fetches the text and parse()
 * sorts it; picture() touches the file system only for a file. tiled() draws at the places that
 * positions() lists.
 */
#include "backgroundsetting.h"

#include "backgroundpatterns.h"

#include "settingsstore.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

const QString Section = QStringLiteral("Options");
const QString Key = QStringLiteral("BGPatternFilename");

} // namespace

BackgroundSetting BackgroundSetting::parse(const QString &text)
{
    BackgroundSetting setting;
    if (text.isEmpty())
        return setting;
    // The length must match exactly: "#12" and "#abc" become file names, while "#999" is a pattern
    // whose picture is null.
    if (text.size() == 4 && text.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int number = text.mid(1).toInt(&ok);
        if (ok) {
            setting.kind = Kind::Pattern;
            setting.pattern = number;
            return setting;
        }
    }
    setting.kind = Kind::File;
    setting.file = text;
    return setting;
}

BackgroundSetting BackgroundSetting::read(const SettingsStore &store)
{
    return parse(store.get(Section, Key));
}

QString BackgroundSetting::patternText(int number)
{
    // Pads to three digits, the form parse() recognises.
    return QStringLiteral("#%1").arg(number, 3, 10, QLatin1Char('0'));
}

void BackgroundSetting::write(SettingsStore &store, const QString &text)
{
    store.save(Section, Key, text);
    store.sync();
}

QImage BackgroundSetting::picture() const
{
    switch (kind) {
    case Kind::Pattern:
        return BackgroundPatterns::pattern(pattern);
    case Kind::File: {
        if (!QFileInfo(file).isFile())
            return {};
        QImageReader reader(file);
        // Turns a photo as its orientation data asks.
        reader.setAutoTransform(true);
        return reader.read();
    }
    case Kind::None:
        break;
    }
    return {};
}

namespace BackgroundTiling {

QList<QPoint> positions(const QSize &sourceSize, const QSize &targetSize)
{
    QList<QPoint> at;
    // A step of 0 would keep the loops below from ending.
    if (sourceSize.width() <= 0 || sourceSize.height() <= 0)
        return at;
    // The end is included: a 128 pixel tile on a 128 pixel target also gets a copy at 128, which
    // falls outside and is clipped.
    for (int y = 0; y <= targetSize.height(); y += sourceSize.height())
        for (int x = 0; x <= targetSize.width(); x += sourceSize.width())
            at.append(QPoint(x, y));
    return at;
}

QImage tiled(const QImage &source, const QSize &targetSize)
{
    QImage target(targetSize, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    for (const QPoint &at : positions(source.size(), targetSize))
        painter.drawImage(at, source);
    return target;
}

} // namespace BackgroundTiling
