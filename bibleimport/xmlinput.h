#pragma once

#include <QBuffer>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// An XML source file for an importer: reads it (also gzip or xz packed), reads up to the root
// element and words the errors the same way for every format, in German.
class XmlInput
{
public:
    // Reads path and reads to the root element, which must have one of rootNames as local name
    // (compared without regard to case when caseSensitivity says so). Returns an error
    // message, empty on success; the reader then stands on the root's StartElement.
    QString open(const QString &path, const QString &formatName, const QStringList &rootNames,
                 Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    QXmlStreamReader &reader() { return m_reader; }
    // The root element's local name, once open() succeeded.
    QString rootName() const { return m_rootName; }

    // The reader's error, with line and column, for after the root element.
    QString errorMessage() const;
    QString noBookMessage() const;

private:
    QString m_path;
    QString m_formatName;
    QString m_rootName;
    QBuffer m_buffer;
    QXmlStreamReader m_reader;
};
