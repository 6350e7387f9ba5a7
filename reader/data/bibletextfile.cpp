/*
 * Reads titles and sections from Bible text data files and checks them on the way. Each read goes
 * through readRange(), and readHeader() supplies the parsed header on which readTitle() and
 * readSection() base their checks. readSection() first asks SectionCache for bytes kept under the
 * file's present stamp; otherwise it checks version, size and check word, finds the section's
 * entry, reads, unpacks and compares the CRC. The order of the checks decides which message the
 * caller gets.
 */
#include "bibletextfile.h"

#include "errortext.h"
#include "programfolder.h"
#include "sectioncache.h"
#include "windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace BibleTextFile {
namespace {

// Reads [offset, offset + length) of the file. An open failure is unexpected: its failure
// is the system's description.
Result<QByteArray> readRange(const QString &path, qint64 offset, qint64 length)
{
    // Only a failed open is returned as a failure. A range outside the file, a failed seek or a
    // short read gives an empty array, which callers must detect by its size.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(ErrorText::ofFile(file));
    if (offset < 0 || length < 0 || offset + length > file.size())
        return QByteArray(); // does not lie inside the file
    if (!file.seek(offset))
        return QByteArray();
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return QByteArray();
    return bytes;
}

} // namespace

std::optional<BtdFormat::Header> readHeader(const QString &path)
{
    if (!ProgramFolder::fileExists(path))
        return std::nullopt;
    if (QFileInfo(path).size() < BtdFormat::HeaderSize)
        return std::nullopt;
    const auto bytes = readRange(path, 0, BtdFormat::HeaderSize);
    if (!bytes.ok() || bytes->isEmpty())
        return std::nullopt;
    return BtdFormat::Header::parse(*bytes);
}

QString titleFromScrambled(const QByteArray &scrambled)
{
    // scramble() undoes itself: the writer applies the same call to the plain title. Trimming
    // removes the blanks that pad the title to its fixed length.
    return Windows1252::decode(BtdFormat::scramble(scrambled)).trimmed();
}

std::optional<TitleInfo> readTitle(const QString &path)
{
    if (!ProgramFolder::fileExists(path))
        return std::nullopt;
    const qint64 length = QFileInfo(path).size();
    const auto header = readHeader(path);
    if (!header || header->formatVersion > BtdFormat::Revision)
        return std::nullopt;
    // Widened to 64 bits before adding, so the sum of two large sizes cannot overflow and match by
    // accident.
    if (qint64(header->sizeA) + header->sizeB != length)
        return std::nullopt;
    TitleInfo info{titleFromScrambled(header->scrambledTitle), header->translationNumber};
    if (info.title.isEmpty())
        return std::nullopt;
    return info;
}

Section readSection(const QString &path, int fileBookPosition, int kind, bool keep)
{
    auto fail = [](const char *message) { return Section{{}, QString::fromUtf8(message), false}; };
    const char *badData = "Falsche daten in Bibeltext-Datenfile !";

    if (fileBookPosition < 0 || fileBookPosition >= BtdFormat::BookSlots)
        return fail("BookID falsch");
    if (!ProgramFolder::fileExists(path))
        return fail("Bibeltext-Datenfile nicht gefunden!");
    // A section read before from the file in this very state passed every check below.
    const auto stamp = SectionCache::stampOf(path);
    if (stamp) {
        if (auto kept = SectionCache::section(*stamp, fileBookPosition, kind))
            return Section{std::move(*kept), {}, false};
    }
    const qint64 length = QFileInfo(path).size();
    const auto header = readHeader(path);
    if (!header)
        return fail("Keine Bibeltext-Datenfile !");
    if (header->formatVersion > BtdFormat::Revision)
        return fail("Bibeltext-DatenVersion, nicht benutzbar mit dieser Programversion !");
    if (qint64(header->sizeA) + header->sizeB != length)
        return fail("Grösse der Bibeltext-DatenFile stimmmt nicht !");
    // The check word is compared before any entry of the section table is used.
    if (header->computedCheckWord() != header->checkWord)
        return fail("Keine Orginal Bibeltext-Datenfile !");
    const int k = BtdFormat::kindIndex(kind);
    if (k < 0)
        return Section{{}, QStringLiteral("Falscher DataType !"), true};
    const BtdFormat::SectionEntry &entry = header->sections[k][fileBookPosition];
    if (!entry.isPresent())
        return fail("Keine Daten !");

    // Positions in the table count from 1, file offsets from 0: an entry at position 2001 starts
    // at offset 2000.
    const auto stored = readRange(path, qint64(entry.position) - 1, entry.storedLength);
    if (!stored.ok())
        return Section{{}, stored.error(), true};
    // Also catches the empty array that readRange() returns for an entry pointing outside the
    // file.
    if (stored->size() != entry.storedLength)
        return fail(badData);

    QByteArray bytes;
    if (header->compression == 1) {
        auto unpacked = BtdFormat::uncompress(*stored, entry.uncompressedLength);
        if (!unpacked)
            return fail(badData);
        bytes = std::move(*unpacked);
    } else if (header->compression > 1) {
        return fail(badData);
    } else {
        bytes = *stored;
    }
    // The CRC covers the uncompressed bytes, so it is tested after unpacking and vouches for both
    // the stored data and the unpacking.
    if (BtdFormat::crc32(bytes) != entry.crc)
        return fail(badData);
    // Kept only here, after the last check, because a later hit in the cache returns without
    // repeating any of them.
    if (stamp && keep)
        SectionCache::keepSection(*stamp, fileBookPosition, kind, bytes);
    return Section{bytes, {}, false};
}

} // namespace BibleTextFile
