#pragma once

#include "bookart.h"
#include "skinfile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

// Skin files for the tests: a book-sized picture in one colour with a cut-away top left
// corner, so that a test can tell the skin and its outline from the built-in book.
namespace SkinFixture {

inline const QRect CutCorner(0, 0, 60, 40);

inline QImage picture(const QColor &colour, bool transparentCorner = true)
{
    QImage image(BookArt::BookWidth, BookArt::BookHeight, QImage::Format_ARGB32);
    image.fill(colour);
    if (transparentCorner) {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(CutCorner, Qt::transparent);
    }
    return image;
}

inline QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray skin(const QByteArray &pictureBytes, const QString &name, int kind = 0)
{
    SkinFile::BuildOptions options;
    options.kind = kind;
    return SkinFile::build(pictureBytes, name, options);
}

// A skin whose stored CRC no longer fits its picture.
inline QByteArray damaged(const QByteArray &skinBytes)
{
    QByteArray bytes = skinBytes;
    bytes[100] = char(bytes[100] ^ 0x5a);
    return bytes;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace SkinFixture
