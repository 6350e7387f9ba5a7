/*
 * Opens an XML source, moves the reader to the root element and checks that element's name. The
 * path and the format name are remembered from open(), because the two message methods put them
 * into their texts; open() therefore has to come first.
 */
#include "xmlinput.h"

#include <QFileInfo>

QString XmlInput::open(const QString &path, const QString &formatName, const QStringList &rootNames,
                       Qt::CaseSensitivity caseSensitivity)
{
    m_path = path;
    m_formatName = formatName;
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("File not found: %1").arg(path);
    if (info.isDir())
        return QStringLiteral("Not a file but a folder: %1").arg(path);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open %1: %2").arg(path, m_file.errorString());
    m_reader.setDevice(&m_file);
    // Skips what may precede the root, such as the XML declaration and comments. atEnd() is also
    // true after an error, so a broken file ends the loop too.
    while (!m_reader.atEnd()) {
        if (m_reader.readNext() == QXmlStreamReader::StartElement)
            break;
    }
    if (m_reader.hasError() || m_reader.tokenType() != QXmlStreamReader::StartElement) {
        return QStringLiteral("%1 is not an XML file (line %2, column %3: %4)")
            .arg(path)
            .arg(m_reader.lineNumber())
            .arg(m_reader.columnNumber())
            .arg(m_reader.hasError() ? m_reader.errorString() : QStringLiteral("no root element"));
    }
    // name() leaves out a namespace prefix, so <x:osis> is compared as "osis"; the message below
    // shows the name with its prefix.
    const QString root = m_reader.name().toString();
    for (const QString &name : rootNames) {
        if (root.compare(name, caseSensitivity) == 0)
            return QString();
    }
    // The names are joined inside the brackets: "a" and "b" give "<a> or <b>".
    return QStringLiteral("%1 is not in %2 format: its root element is <%3>, expected <%4>")
        .arg(path, formatName, m_reader.qualifiedName().toString(), rootNames.join(u"> or <"));
}

// The position is where the reader stands now, so ask right after it has stopped.
QString XmlInput::errorMessage() const
{
    return QStringLiteral("XML error in %1 at line %2, column %3: %4")
        .arg(m_path)
        .arg(m_reader.lineNumber())
        .arg(m_reader.columnNumber())
        .arg(m_reader.errorString());
}

QString XmlInput::noBookMessage() const
{
    return QStringLiteral("No book of the 66 books of the Bible found in %1 file %2")
        .arg(m_formatName, m_path);
}
