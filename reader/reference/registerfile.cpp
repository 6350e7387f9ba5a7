/*
 * Converts between the bytes of the register file and lists of RegisterRecord. load() reads the
 * file and hands it to decode(), which gives each line that is not blank to parseRecord() until
 * one fails; splitFields() and toByte() do the work there. encode() goes the other way and checks
 * both texts of a record before it writes the line.
 */
#include "registerfile.h"

#include "linefile.h"
#include "windows1252.h"

#include <QFile>
#include <QStringList>

namespace RegisterFile {
namespace {

// Splits a line into its fields. False when a quoted text is not closed or something other
// than a comma follows it; the fields before the fault are kept.
bool splitFields(QStringView line, QStringList *fields)
{
    qsizetype pos = 0;
    while (true) {
        while (pos < line.size() && line.at(pos) == QLatin1Char(' '))
            ++pos;
        if (pos < line.size() && line.at(pos) == QLatin1Char('"')) {
            // There is no escape for a quote inside: the next one closes the text. What stands
            // between is kept as it is, while an unquoted field is trimmed.
            const qsizetype close = line.indexOf(QLatin1Char('"'), pos + 1);
            if (close < 0)
                return false;
            fields->append(line.mid(pos + 1, close - pos - 1).toString());
            pos = close + 1;
            while (pos < line.size() && line.at(pos) == QLatin1Char(' '))
                ++pos;
            if (pos < line.size() && line.at(pos) != QLatin1Char(','))
                return false;
        } else {
            qsizetype comma = line.indexOf(QLatin1Char(','), pos);
            if (comma < 0)
                comma = line.size();
            fields->append(line.mid(pos, comma - pos).trimmed().toString());
            pos = comma;
        }
        if (pos >= line.size())
            return true;
        ++pos; // the comma; a comma at the end opens one more, empty field
    }
}

bool toByte(const QString &field, quint8 *number)
{
    bool ok = false;
    // An empty field or 256 fails and leaves *number as it was.
    const uint value = field.toUInt(&ok, 10);
    if (!ok || value > 255)
        return false;
    *number = quint8(value);
    return true;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

} // namespace

bool parseRecord(QStringView line, RegisterRecord *record)
{
    QStringList fields;
    // The result is kept for the end, so the fields before a fault still reach the record: for
    // "Liebe",43,"Joh the keyword and 43 are stored, then the lack of a fourth field returns
    // false.
    const bool split = splitFields(line, &fields);
    if (fields.size() > 0)
        record->keyword = fields[0];
    if (fields.size() < 2 || !toByte(fields[1], &record->book))
        return false;
    if (fields.size() > 2)
        record->referenceText = fields[2];
    if (fields.size() < 4 || !toByte(fields[3], &record->chapter))
        return false;
    if (fields.size() < 5 || !toByte(fields[4], &record->verse))
        return false;
    // A sixth field would belong to no record.
    return split && fields.size() == 5;
}

Contents decode(const QByteArray &bytes)
{
    Contents contents;
    const QStringList lines = LineFile::decode(bytes);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        RegisterRecord record;
        if (!parseRecord(lines[i], &record)) {
            // Blank lines count too: after a good line and a blank one, a faulty third line gives
            // 3, and one record stays.
            contents.failedLine = int(i + 1);
            break;
        }
        contents.records.append(record);
    }
    return contents;
}

Contents load(const QString &path)
{
    QFile file(path);
    // Only a blank path or a file that cannot be opened gives the one empty record; an empty file
    // goes through decode() and gives none.
    if (path.trimmed().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Contents missing;
        missing.records.append(RegisterRecord{});
        return missing;
    }
    return decode(file.readAll());
}

bool encode(const QList<RegisterRecord> &records, QByteArray *bytes, QString *error)
{
    // On failure bytes keeps the lines of the records before the faulty one, so it is complete
    // only when the result is true.
    bytes->clear();
    for (const RegisterRecord &r : records) {
        for (const QString &text : {r.keyword, r.referenceText}) {
            if (text.contains(QLatin1Char('"')) || hasLineBreak(text)) {
                *error = QStringLiteral("Anführungszeichen oder Zeilenumbruch im Text: ") + text;
                return false;
            }
            // Encoding and decoding again reveals a character the code page lacks, because the
            // text comes back changed.
            if (Windows1252::decode(Windows1252::encode(text)) != text) {
                *error = QStringLiteral("Zeichen außerhalb von Windows-1252: ") + text;
                return false;
            }
        }
        const QString line = QStringLiteral("\"%1\",%2,\"%3\",%4,%5")
                                 .arg(r.keyword)
                                 .arg(r.book)
                                 .arg(r.referenceText)
                                 .arg(r.chapter)
                                 .arg(r.verse);
        *bytes += Windows1252::encode(line);
        *bytes += "\r\n";
    }
    return true;
}

} // namespace RegisterFile
