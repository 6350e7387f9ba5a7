#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// An XML source file for an importer: opens it, reads up to the root element and words the
// errors the same way for every format.
class XmlInput
{
public:
    // Opens path and reads to the root element, which must have one of rootNames as local name
    // (compared without regard to case when caseSensitive is false). Returns an error message,
    // empty on success; the reader then stands on the root's StartElement.
    QString open(const QString &path, const QString &formatName, const QStringList &rootNames,
                 Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive);

    QXmlStreamReader &reader() { return m_reader; }

    // The reader's error, with line and column, for after the root element.
    QString errorMessage() const;
    QString noBookMessage() const;

private:
    QString m_path;
    QString m_formatName;
    QFile m_file;
    QXmlStreamReader m_reader;
};
