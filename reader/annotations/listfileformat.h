#pragma once

#include "bookmarklist.h"
#include "markedtextlist.h"
#include "notelist.h"
#include "readinglist.h"

#include <QByteArray>
#include <QByteArrayView>

// The byte layout of the list files: fixed-length records without header or alignment gaps,
// numbers little-endian, texts Windows-1252 padded with spaces to the field width. Record n
// (from 1) holds list slot n - 1.
namespace ListFileFormat {

constexpr int MarkedTextRecordSize = 110; // translation, book, start, length, 100 characters
constexpr int BookmarkRecordSize = 106;   // translation, book, position, 100 characters
constexpr int NoteRecordSize = 518;       // translation, book, position, 512 characters
constexpr int ReadingListSize = ReadingList::Size; // one flag byte per chapter

// inline: clang gives explicit specializations external linkage, one copy per source file.
template <typename Entry> inline constexpr int RecordSize = 0;
template <> inline constexpr int RecordSize<MarkedTextEntry> = MarkedTextRecordSize;
template <> inline constexpr int RecordSize<BookmarkEntry> = BookmarkRecordSize;
template <> inline constexpr int RecordSize<NoteEntry> = NoteRecordSize;

// Exactly RecordSize bytes. Characters outside the code page become '?'.
QByteArray encode(const MarkedTextEntry &entry);
QByteArray encode(const BookmarkEntry &entry);
QByteArray encode(const NoteEntry &entry);

// record must hold RecordSize bytes; a shorter one is read as if padded with zero bytes.
// Zero bytes in a text read as spaces, so a record that was never written is a free slot.
void decode(QByteArrayView record, MarkedTextEntry *entry);
void decode(QByteArrayView record, BookmarkEntry *entry);
void decode(QByteArrayView record, NoteEntry *entry);

// The file of a list: every slot in use at its own record, the records of free slots before
// the last one in use as zero bytes; empty when no slot is in use.
template <typename List> QByteArray encodeList(const List &list)
{
    using Entry = std::decay_t<decltype(list.at(0))>;
    const QList<int> used = list.usedSlots();
    if (used.isEmpty())
        return {};
    QByteArray bytes(qsizetype(used.last() + 1) * RecordSize<Entry>, '\0');
    for (const int slot : used) {
        const QByteArray record = encode(list.at(slot));
        std::copy(record.cbegin(), record.cend(), bytes.begin() + qsizetype(slot) * record.size());
    }
    return bytes;
}

// The 1208 flags, 1 for read and 0 for unread, whatever non-zero value the list holds.
QByteArray encodeReadingList(const ReadingList &list);

} // namespace ListFileFormat
