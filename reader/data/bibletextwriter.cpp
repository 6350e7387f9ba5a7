/*
 * Collects sections by kind and book and lays them out as one data file in memory, which write()
 * passes to AtomicFile. toBytes() starts with a zeroed header, appends the sections in key order,
 * kind before book, and enters each one's table fields as it goes. The check word and size B are
 * written last because they depend on all sections.
 */
#include "bibletextwriter.h"

#include "atomicfile.h"
#include "windows1252.h"

#include <QtEndian>

namespace {

template <typename T> void putLE(QByteArray &bytes, int offset, T value)
{
    qToLittleEndian<T>(value, bytes.data() + offset);
}

} // namespace

void BibleTextWriter::setSection(int fileBookPosition, int kind, const QByteArray &bytes)
{
    const int k = BtdFormat::kindIndex(kind);
    Q_ASSERT(k >= 0 && fileBookPosition >= 0 && fileBookPosition < BtdFormat::BookSlots);
    if (k < 0 || fileBookPosition < 0 || fileBookPosition >= BtdFormat::BookSlots)
        return;
    // A second call for the same kind and book replaces the earlier bytes.
    m_sections.insert({k, fileBookPosition}, bytes);
}

QByteArray BibleTextWriter::toBytes() const
{
    using namespace BtdFormat;
    QByteArray file(HeaderSize, '\0');
    putLE<quint32>(file, 0, Magic);
    putLE<qint16>(file, 8, qint16(m_formatVersion));
    putLE<qint16>(file, 10, qint16(m_compression));

    QByteArray title = Windows1252::encode(m_title.left(TitleLength));
    title.append(QByteArray(TitleLength - title.size(), ' '));
    file.replace(TitleOffset, TitleLength, scramble(title));
    putLE<qint32>(file, TranslationNumberOffset, m_translationNumber);

    // Starts from the CRC of the fixed text and takes in each section's CRC by XOR, so the order
    // of the sections does not affect it.
    quint32 checkWord = crc32(fixedText());
    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        const int k = it.key().first;
        const int book = it.key().second;
        const QByteArray &plain = it.value();
        const QByteArray stored = m_compression == 1 ? compress(plain) : plain;
        const quint32 crc = crc32(plain);
        auto field = [&](int f) {
            // Each kind has four arrays in a row, with 4 bytes per book: kind index 1, field 2 and
            // book 3 mean array 6, byte 12.
            return SectionTableOffset + (4 * k + f) * SectionArrayBytes + 4 * book;
        };
        // Must be taken before the append below: the present size plus 1 is the section's position
        // counted from 1.
        putLE<qint32>(file, field(0), qint32(file.size() + 1));
        putLE<qint32>(file, field(1), qint32(stored.size()));
        putLE<qint32>(file, field(2), qint32(plain.size()));
        putLE<quint32>(file, field(3), crc);
        checkWord ^= crc;
        file.append(stored);
    }
    putLE<quint32>(file, 28, checkWord);
    // Size A counts the header, size B the section area.
    putLE<qint32>(file, 4, HeaderSize);
    putLE<qint32>(file, 16, qint32(file.size() - HeaderSize));
    return file;
}

bool BibleTextWriter::write(const QString &path, QString *error) const
{
    return AtomicFile::write(path, toBytes(), error);
}
