#pragma once

#include "btdformat.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// Makes Bible text data files that the reader accepts: sections are compressed (unless the
// compression method says otherwise), their CRCs entered and the check word computed. The
// program itself never writes data files; the builder tool and the tests do.
class BibleTextWriter
{
public:
    void setTitle(const QString &title) { m_title = title; }
    void setTranslationNumber(int number) { m_translationNumber = number; }
    // 1 = zlib, 0 or less = stored as is.
    void setCompression(int method) { m_compression = method; }
    void setFormatVersion(int version) { m_formatVersion = version; }
    // fileBookPosition is FileBookNumber - 1; kind one of the six section kinds.
    void setSection(int fileBookPosition, int kind, const QByteArray &bytes);

    QByteArray toBytes() const;
    // Writes atomically; false with a message in *error on failure.
    bool write(const QString &path, QString *error = nullptr) const;

private:
    QString m_title;
    int m_translationNumber = 0;
    int m_compression = 1;
    int m_formatVersion = BtdFormat::Revision;
    QMap<QPair<int, int>, QByteArray> m_sections; // (kind index, book) -> bytes
};
