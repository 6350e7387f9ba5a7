/*
 * Converts single entries to and from fixed-size records, writing each field at an explicit offset
 * so that the alignment of the structs in memory plays no part. encode() fills a zeroed record;
 * decode() first brings its input to full length and then reads the same offsets, so the two must
 * change together. The list template in the header places these records by slot number, while the
 * reading list is written as plain flags.
 */
#include "listfileformat.h"

#include "windows1252.h"

#include <QtEndian>

namespace ListFileFormat {

namespace {

// Two single bytes and one 32-bit number come first: 1 + 1 + 4 = 6, and 6 + 100 gives the 106
// bytes of a bookmark.
constexpr int TextOffsetOfPlace = 6;  // bookmarks and notes
// A second number, the length, moves the text on by four: 6 + 4 = 10, and 10 + 100 = 110.
constexpr int TextOffsetOfRange = 10; // marked texts

void putInt32(QByteArray &bytes, int offset, qint32 value)
{
    // The numbers start at offset 2 or 6, which are not multiples of four, so they are copied as
    // bytes and not stored through an int pointer.
    qToLittleEndian<qint32>(value, bytes.data() + offset);
}

void putText(QByteArray &bytes, int offset, const QString &text, int width)
{
    QByteArray encoded = Windows1252::encode(text);
    // Cuts or pads after encoding, so width counts bytes of the file. The copy below then writes
    // exactly width bytes and cannot run past the field.
    encoded.resize(width, ' ');
    std::copy(encoded.cbegin(), encoded.cend(), bytes.begin() + offset);
}

// A zero-padded copy, so that a short record reads as its missing bytes being zero.
QByteArray padded(QByteArrayView record, int size)
{
    // first() must not ask for more than the view holds, hence the minimum; bytes beyond the
    // record size are ignored.
    QByteArray bytes = record.first(qMin<qsizetype>(record.size(), size)).toByteArray();
    bytes.resize(size, '\0');
    return bytes;
}

qint32 int32At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

QString textAt(const QByteArray &bytes, int offset, int width)
{
    QByteArray field = bytes.mid(offset, width);
    // FixedText counts only the space as padding, so zero bytes left in place would make an empty
    // record look like one with text.
    field.replace('\0', ' ');
    return Windows1252::decode(field);
}

} // namespace

QByteArray encode(const MarkedTextEntry &entry)
{
    QByteArray bytes(MarkedTextRecordSize, '\0');
    bytes[0] = char(entry.translation);
    bytes[1] = char(entry.book);
    putInt32(bytes, 2, entry.start);
    putInt32(bytes, 6, entry.length);
    putText(bytes, TextOffsetOfRange, entry.description, MarkedTextEntry::TextWidth);
    return bytes;
}

QByteArray encode(const BookmarkEntry &entry)
{
    QByteArray bytes(BookmarkRecordSize, '\0');
    bytes[0] = char(entry.translation);
    bytes[1] = char(entry.book);
    putInt32(bytes, 2, entry.position);
    putText(bytes, TextOffsetOfPlace, entry.description, BookmarkEntry::TextWidth);
    return bytes;
}

QByteArray encode(const NoteEntry &entry)
{
    QByteArray bytes(NoteRecordSize, '\0');
    bytes[0] = char(entry.translation);
    bytes[1] = char(entry.book);
    putInt32(bytes, 2, entry.position);
    putText(bytes, TextOffsetOfPlace, entry.note, NoteEntry::TextWidth);
    return bytes;
}

void decode(QByteArrayView record, MarkedTextEntry *entry)
{
    const QByteArray bytes = padded(record, MarkedTextRecordSize);
    entry->translation = quint8(bytes[0]);
    entry->book = quint8(bytes[1]);
    entry->start = int32At(bytes, 2);
    entry->length = int32At(bytes, 6);
    entry->description = textAt(bytes, TextOffsetOfRange, MarkedTextEntry::TextWidth);
}

void decode(QByteArrayView record, BookmarkEntry *entry)
{
    const QByteArray bytes = padded(record, BookmarkRecordSize);
    entry->translation = quint8(bytes[0]);
    entry->book = quint8(bytes[1]);
    entry->position = int32At(bytes, 2);
    entry->description = textAt(bytes, TextOffsetOfPlace, BookmarkEntry::TextWidth);
}

void decode(QByteArrayView record, NoteEntry *entry)
{
    const QByteArray bytes = padded(record, NoteRecordSize);
    entry->translation = quint8(bytes[0]);
    entry->book = quint8(bytes[1]);
    entry->position = int32At(bytes, 2);
    entry->note = textAt(bytes, TextOffsetOfPlace, NoteEntry::TextWidth);
}

QByteArray encodeReadingList(const ReadingList &list)
{
    QByteArray bytes(ReadingListSize, '\0');
    for (int number = 0; number < ReadingListSize; ++number)
        bytes[number] = list.isRead(number) ? 1 : 0;
    return bytes;
}

} // namespace ListFileFormat
