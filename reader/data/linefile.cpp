/*
 * Turns Windows-1252 bytes into a list of lines and back; read() hands the whole content of a file
 * to decode(), and encode() ends each line with a break that decode() takes off again.
 */
#include "linefile.h"

#include "windows1252.h"

#include <QFile>

namespace LineFile {

QStringList decode(const QByteArray &bytes)
{
    QStringList lines;
    const QString text = Windows1252::decode(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one break: "a\r\nb" gives "a" and "b"; without this step the LF would add an
        // empty entry between them.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QByteArray encode(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += Windows1252::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QStringList> read(const QString &path)
{
    QFile file(path);
    if (path.trimmed().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A read error ends the reading: what came before it is kept.
    return decode(file.readAll());
}

} // namespace LineFile
