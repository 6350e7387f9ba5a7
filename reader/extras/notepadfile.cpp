/*
 * Reads and writes the notepad's single note as length-prefixed Windows-1252 records. read() loads
 * the bytes and lets decode() pick the note; write() encodes the text and replaces the whole file
 * with one record. lostCharacters() encodes in the same way, so it can tell beforehand what
 * write() would turn into "?".
 */
#include "notepadfile.h"

#include "atomicfile.h"
#include "errortext.h"
#include "windows1252.h"

#include <QFile>
#include <QtEndian>

Result<QString> NotepadFile::read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return Result<QString>::failure(
            QStringLiteral("Der Notizblock %1 kann nicht gelesen werden: %2")
                .arg(path, ErrorText::ofFile(file)));
    const std::optional<QString> note = decode(file.readAll());
    if (!note)
        return Result<QString>::failure(
            QStringLiteral("Der Notizblock %1 ist beschädigt und wird nicht überschrieben, "
                           "solange Sie ihn nicht ändern.")
                .arg(path));
    return *note;
}

std::optional<QString> NotepadFile::decode(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString();
    std::optional<QByteArrayView> last;
    qsizetype at = 0;
    // The bytes 02 00 41 42 01 00 43 hold two records: at goes 0, 4, 7 and the result is "C".
    while (at + 2 <= bytes.size()) {
        const quint16 length = qFromLittleEndian<quint16>(bytes.data() + at);
        // A record cut short ends the walk and leaves the last whole one as the note.
        if (at + 2 + length > bytes.size())
            break;
        last = bytes.sliced(at + 2, length);
        at += 2 + length;
    }
    if (!last)
        return std::nullopt;
    return Windows1252::decode(*last);
}

QString NotepadFile::lostCharacters(const QString &note)
{
    const QByteArray bytes = Windows1252::encode(note);
    QString lost;
    for (qsizetype i = 0; i < note.size(); ++i) {
        // Relies on encode() giving one byte for each UTF-16 unit, so that bytes[i] belongs to
        // note[i]; a "?" typed by the user is no loss.
        if (bytes[i] != '?' || note[i] == u'?')
            continue;
        // A character beyond the 16-bit range comes as two halves and is lost as one.
        const qsizetype length =
            note[i].isHighSurrogate() && i + 1 < note.size() && note[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QStringView character = QStringView(note).sliced(i, length);
        if (!lost.contains(character))
            lost.append(character);
        i += length - 1;
    }
    return lost;
}

Result<bool> NotepadFile::write(const QString &path, const QString &note)
{
    // The limit keeps the size within the 16-bit length field, which ends at 65535.
    if (note.size() > MaxCharacters)
        return Result<bool>::failure(
            QStringLiteral("Die Notiz ist länger als %1 Zeichen.").arg(MaxCharacters));
    const QByteArray text = Windows1252::encode(note);
    QByteArray record(2, '\0');
    qToLittleEndian<quint16>(quint16(text.size()), record.data());
    record += text;
    QString error;
    if (!AtomicFile::write(path, record, &error))
        return Result<bool>::failure(
            QStringLiteral("Der Notizblock %1 kann nicht gespeichert werden: %2").arg(path, error));
    return true;
}
