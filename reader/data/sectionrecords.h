#pragma once

#include "result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The packed records of a book's heading table, chapter and verse index and page tables.
// Positions are character offsets into the book's plain text (see RtfReader).

struct HeadingRecord
{
    QString text; // as stored: 206 characters padded with spaces; trim before showing
    qint32 position = 0;
};

struct VerseIndexRecord
{
    quint8 chapter = 0; // 1-based
    quint8 verse = 0;   // 1-based
    qint32 position = 0;
};

struct PageBreakRecord
{
    int page = 0;
    qint32 position = 0;
    int length = 0;
};

struct ChapterVerse
{
    int chapter = 1;
    int verse = 1;
    bool operator==(const ChapterVerse &) const = default;
};

namespace SectionRecords {

constexpr int HeadingRecordSize = 210;
constexpr int HeadingTextWidth = 206;
constexpr int VerseRecordSize = 6;
constexpr int PageRecordSize = 8;
constexpr int MaxThreeByteNumber = 0xFFFFFF;

// Kinds other than the three page-table kinds count as the small one.
int normalizePageKind(int kind);
// 10, 12 or 14 points for the (normalised) page-table kind.
int pointSizeOfKind(int kind);

// Pure decoders: false when the length does not fit the record size.
bool decodeHeadings(const QByteArray &bytes, QList<HeadingRecord> *records);
bool decodeVerseIndex(const QByteArray &bytes, QList<VerseIndexRecord> *records);
bool decodePageTable(const QByteArray &bytes, QList<PageBreakRecord> *records);

// Encoders for the builder. Positions above 16 777 215 and page numbers or lengths above
// 32767 cannot be stored; the builder checks before it encodes.
QByteArray encodeHeadings(const QList<HeadingRecord> &records);
QByteArray encodeVerseIndex(const QList<VerseIndexRecord> &records);
QByteArray encodePageTable(const QList<PageBreakRecord> &records);

// Readers: read the section from the data file and decode it. A failure carries the one
// message the caller shows (UserMessage::dataError): "Keine Daten !" when the section cannot
// be read, "Datenfelder stimmen nicht überein!" when its length does not fit the records, or
// the reader's own message of an unexpected error. A valid section of no records is no failure.
Result<QList<HeadingRecord>> readHeadings(const QString &path, int fileBookPosition);
Result<QList<VerseIndexRecord>> readVerseIndex(const QString &path, int fileBookPosition);
Result<QList<PageBreakRecord>> readPageTable(const QString &path, int fileBookPosition, int kind);

} // namespace SectionRecords

namespace SectionRecords {
// The text of verse record `index` in a book's plain text: its paragraph (one verse is one
// paragraph in our data files), cut at the next record, without the leading verse number.
QString verseText(const QString &plainText, const QList<VerseIndexRecord> &records,
                  qsizetype index);
} // namespace SectionRecords
