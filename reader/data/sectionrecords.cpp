/*
 * Translates between the packed bytes of a book's tables and lists of records, and cuts single
 * verses out of the plain text. Each reader names a section kind and a decoder and leaves the rest
 * to readRecords, which turns a failed read or a wrong length into a message. The encoders write
 * the same fixed-width layouts that the decoders step through. The verse index supplies the
 * offsets by which verseText finds its piece of text.
 */
#include "sectionrecords.h"

#include "bibletextfile.h"
#include "btdformat.h"
#include "windows1252.h"

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace SectionRecords {
namespace {

qint32 threeByteNumber(const char *p)
{
    // Read as unsigned, since a plain char above 127 could be negative and spoil the higher bits.
    // The lowest byte comes first: 0x70, 0x11, 0x01 gives 70000.
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return qint32(u[0]) | (qint32(u[1]) << 8) | (qint32(u[2]) << 16);
}

int twoByteNumber(const char *p)
{
    const int v = qFromLittleEndian<quint16>(p);
    // Values with the top bit set, negative as signed 16-bit numbers, count as 0.
    return v >= 32768 ? 0 : v;
}

void putThreeByteNumber(QByteArray &out, qint32 value)
{
    // Clamped rather than masked: a negative position becomes 0 and one too large the maximum,
    // instead of wrapping to an unrelated offset.
    const quint32 v = quint32(std::clamp<qint32>(value, 0, MaxThreeByteNumber));
    out.append(char(v & 0xff)).append(char((v >> 8) & 0xff)).append(char((v >> 16) & 0xff));
    // The fourth byte fills the field to the width that the record sizes count; threeByteNumber
    // does not read it.
    out.append('\0');
}

void putTwoByteNumber(QByteArray &out, int value)
{
    // The upper bound matches twoByteNumber, which would read anything larger back as 0.
    const quint16 v = quint16(std::clamp(value, 0, 32767));
    out.append(char(v & 0xff)).append(char(v >> 8));
}

// Reads a section and decodes it with the given decoder.
template <typename Record, typename Decoder>
Result<QList<Record>> readRecords(const QString &path, int fileBookPosition, int kind,
                                  Decoder decode)
{
    const auto section = BibleTextFile::readSection(path, fileBookPosition, kind);
    // Tested first, so that an unexpected error keeps its own message and is not reported as
    // missing data.
    if (section.unexpected)
        return Result<QList<Record>>::failure(section.message);
    if (!section.ok() || section.bytes.isEmpty())
        return Result<QList<Record>>::failure(QStringLiteral("Keine Daten !"));
    QList<Record> records;
    if (!decode(section.bytes, &records))
        return Result<QList<Record>>::failure(QStringLiteral("Datenfelder stimmen nicht überein!"));
    return records;
}

} // namespace

int normalizePageKind(int kind)
{
    // Callers may pass any number; both the point size and the page table read depend on this
    // fallback, so they agree on the small kind.
    if (kind == BtdFormat::PagesSmall || kind == BtdFormat::PagesMedium ||
        kind == BtdFormat::PagesLarge)
        return kind;
    return BtdFormat::PagesSmall;
}

int pointSizeOfKind(int kind)
{
    switch (normalizePageKind(kind)) {
    case BtdFormat::PagesMedium:
        return 12;
    case BtdFormat::PagesLarge:
        return 14;
    default:
        return 10;
    }
}

bool decodeHeadings(const QByteArray &bytes, QList<HeadingRecord> *records)
{
    // Two spare bytes at the end are accepted and ignored: 422 bytes are two records of 210 and a
    // rest of 2. A section of just those two bytes decodes to an empty list. On refusal the
    // caller's list stays untouched.
    const qsizetype rest = bytes.size() % HeadingRecordSize;
    if (rest != 0 && rest != 2)
        return false;
    const qsizetype count = bytes.size() / HeadingRecordSize;
    records->clear();
    records->reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char *p = bytes.constData() + i * HeadingRecordSize;
        records->append({Windows1252::decode(QByteArrayView(p, HeadingTextWidth)),
                         threeByteNumber(p + HeadingTextWidth)});
    }
    return true;
}

bool decodeVerseIndex(const QByteArray &bytes, QList<VerseIndexRecord> *records)
{
    // The same spare two bytes are allowed here: 20 bytes give three records.
    const qsizetype rest = bytes.size() % VerseRecordSize;
    if (rest != 0 && rest != 2)
        return false;
    const qsizetype count = bytes.size() / VerseRecordSize;
    records->clear();
    records->reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char *p = bytes.constData() + i * VerseRecordSize;
        records->append({quint8(p[0]), quint8(p[1]), threeByteNumber(p + 2)});
    }
    return true;
}

bool decodePageTable(const QByteArray &bytes, QList<PageBreakRecord> *records)
{
    // Unlike the other two tables, this one must divide evenly.
    if (bytes.size() % PageRecordSize != 0)
        return false;
    const qsizetype count = bytes.size() / PageRecordSize;
    records->clear();
    records->reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const char *p = bytes.constData() + i * PageRecordSize;
        // Page number at byte 0, position at 2 to 4 with byte 5 skipped, length at 6.
        records->append({twoByteNumber(p), threeByteNumber(p + 2), twoByteNumber(p + 6)});
    }
    return true;
}

QByteArray encodeHeadings(const QList<HeadingRecord> &records)
{
    QByteArray out;
    out.reserve(records.size() * HeadingRecordSize);
    for (const HeadingRecord &r : records) {
        // Cut first, then padded with spaces, because the decoder finds the position at a fixed
        // distance from the record's start.
        QByteArray text = Windows1252::encode(r.text.left(HeadingTextWidth));
        text.append(QByteArray(HeadingTextWidth - text.size(), ' '));
        out.append(text);
        putThreeByteNumber(out, r.position);
    }
    return out;
}

QByteArray encodeVerseIndex(const QList<VerseIndexRecord> &records)
{
    QByteArray out;
    out.reserve(records.size() * VerseRecordSize);
    for (const VerseIndexRecord &r : records) {
        out.append(char(r.chapter)).append(char(r.verse));
        putThreeByteNumber(out, r.position);
    }
    return out;
}

QByteArray encodePageTable(const QList<PageBreakRecord> &records)
{
    QByteArray out;
    out.reserve(records.size() * PageRecordSize);
    for (const PageBreakRecord &r : records) {
        putTwoByteNumber(out, r.page);
        putThreeByteNumber(out, r.position);
        putTwoByteNumber(out, r.length);
    }
    return out;
}

Result<QList<HeadingRecord>> readHeadings(const QString &path, int fileBookPosition)
{
    return readRecords<HeadingRecord>(path, fileBookPosition, BtdFormat::Headings, decodeHeadings);
}

Result<QList<VerseIndexRecord>> readVerseIndex(const QString &path, int fileBookPosition)
{
    return readRecords<VerseIndexRecord>(path, fileBookPosition, BtdFormat::VerseIndex,
                                         decodeVerseIndex);
}

Result<QList<PageBreakRecord>> readPageTable(const QString &path, int fileBookPosition, int kind)
{
    return readRecords<PageBreakRecord>(path, fileBookPosition, normalizePageKind(kind),
                                        decodePageTable);
}

} // namespace SectionRecords

QString SectionRecords::verseText(const QString &plainText, const QList<VerseIndexRecord> &records,
                                  qsizetype index)
{
    if (index < 0 || index >= records.size())
        return {};
    // Offsets come from the file and may lie outside the text, so they are clamped to it.
    const qsizetype start = std::clamp<qsizetype>(records[index].position, 0, plainText.size());
    qsizetype end = index + 1 < records.size() ? records[index + 1].position : plainText.size();
    // The lower bound is start: a next record that lies before this one yields an empty text, not
    // a negative length.
    end = std::clamp<qsizetype>(end, start, plainText.size());
    QString text = plainText.mid(start, end - start);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (lineEnd >= 0)
        text.truncate(lineEnd);
    // The space belongs to the label, so verse 1 does not strip the first digit from a text
    // starting with "16 ". For verse 16, "16 Also" becomes "Also".
    const QString label = QString::number(records[index].verse) + QLatin1Char(' ');
    if (text.startsWith(label))
        text.remove(0, label.size());
    else if (text == QString::number(records[index].verse))
        text.clear();
    return text.trimmed();
}
