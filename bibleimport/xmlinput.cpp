/*
 * Opens a source file for the importers and brings an XML reader to its root element. open() must
 * come first: it loads the content into a buffer, attaches the reader to it and keeps the path and
 * format name that later messages quote. The importer then pulls the rest through reader() and
 * asks for errorMessage() or noBookMessage() when the result is unusable.
 */
#include "xmlinput.h"

#include "sourcefile.h"

#include "errortext.h"

QString XmlInput::open(const QString &path, const QString &formatName, const QStringList &rootNames,
                       Qt::CaseSensitivity caseSensitivity)
{
    m_path = path;
    m_formatName = formatName;
    auto bytes = SourceFile::read(path);
    if (!bytes)
        return bytes.error();
    // The reader fetches from this buffer while the importer parses, so the buffer is a member and
    // this object must outlive the parsing.
    m_buffer.setData(std::move(bytes).value());
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    // Steps over the XML declaration, comments and a DOCTYPE before the root.
    while (!m_reader.atEnd()) {
        if (m_reader.readNext() == QXmlStreamReader::StartElement)
            break;
    }
    if (m_reader.hasError() || m_reader.tokenType() != QXmlStreamReader::StartElement) {
        return QStringLiteral("Die Datei %1 ist keine XML-Datei (Zeile %2, Spalte %3: %4).")
            .arg(SourceFile::shown(path))
            .arg(m_reader.lineNumber())
            .arg(m_reader.columnNumber())
            .arg(m_reader.hasError() ? ErrorText::ofXml(m_reader)
                                     : QStringLiteral("kein Wurzelelement"));
    }
    m_rootName = m_reader.name().toString();
    for (const QString &name : rootNames) {
        if (m_rootName.compare(name, caseSensitivity) == 0)
            return QString();
    }
    return QStringLiteral("Die Datei %1 ist keine %2-Bibel: ihr Wurzelelement ist <%3>, "
                          "erwartet wird <%4>.")
        .arg(SourceFile::shown(path), formatName, m_reader.qualifiedName().toString(),
             rootNames.join(u"> oder <"));
}

QString XmlInput::errorMessage() const
{
    return QStringLiteral("Die Datei %1 ist fehlerhaft: XML-Fehler in Zeile %2, Spalte %3 (%4).")
        .arg(SourceFile::shown(m_path))
        .arg(m_reader.lineNumber())
        .arg(m_reader.columnNumber())
        .arg(ErrorText::ofXml(m_reader));
}

QString XmlInput::noBookMessage() const
{
    return QStringLiteral("In der %1-Datei %2 steht keines der 66 Bücher der Bibel.")
        .arg(m_formatName, SourceFile::shown(m_path));
}
