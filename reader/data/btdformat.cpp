/*
 * Decodes the header of a data file and provides the primitives for its contents: title
 * scrambling, checksums and zlib compression. Header::parse() turns raw bytes into the section
 * table, and computedCheckWord() derives a checksum from that table. Apart from a decompressor
 * kept per thread, the functions share no state. Failures come back as an empty optional, -1 or an
 * empty array.
 */
#include "btdformat.h"

#include <QtEndian>

#include <cmath>
#include <libdeflate.h>
#include <memory>
#include <zlib.h>

namespace BtdFormat {
namespace {

template <typename T> T readLE(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

int kindIndex(int kind)
{
    for (int i = 0; i < KindCount; ++i) {
        if (Kinds[i] == kind)
            return i;
    }
    return -1;
}

// Only the size and the magic number are checked; format version, compression and check word are
// handed on for the caller to judge.
std::optional<Header> Header::parse(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize)
        return std::nullopt;
    Header h;
    h.magic = readLE<quint32>(bytes, 0);
    if (h.magic != Magic)
        return std::nullopt;
    h.sizeA = readLE<qint32>(bytes, 4);
    h.formatVersion = readLE<qint16>(bytes, 8);
    h.compression = readLE<qint16>(bytes, 10);
    h.sizeB = readLE<qint32>(bytes, 16);
    h.checkWord = readLE<quint32>(bytes, 28);
    h.scrambledTitle = bytes.mid(TitleOffset, TitleLength);
    h.translationNumber = readLE<qint32>(bytes, TranslationNumberOffset);
    for (int k = 0; k < KindCount; ++k) {
        for (int b = 0; b < BookSlots; ++b) {
            // Each kind has four arrays of 66 integers, one array per field, rather than one
            // record per book. The CRC (f = 3) of book 2 in kind 1 is at 1540 + 7 * 264 + 8 =
            // 3396. The last array ends at 7876, exactly HeaderSize, so the size check above
            // covers every read.
            auto field = [&](int f) {
                return SectionTableOffset + (4 * k + f) * SectionArrayBytes + 4 * b;
            };
            SectionEntry &e = h.sections[k][b];
            e.position = readLE<qint32>(bytes, field(0));
            e.storedLength = readLE<qint32>(bytes, field(1));
            e.uncompressedLength = readLE<qint32>(bytes, field(2));
            e.crc = readLE<quint32>(bytes, field(3));
        }
    }
    return h;
}

// Takes in the CRC of every slot, present or not, and leaves the comparison with checkWord to the
// caller.
quint32 Header::computedCheckWord() const
{
    quint32 word = 0;
    for (const auto &kind : sections) {
        for (const SectionEntry &e : kind)
            word ^= e.crc;
    }
    return word ^ crc32(fixedText());
}

QByteArray builtInTitleKey()
{
    static const char bytes[12] = {0x4c, 0x65, 0x73, 0x65, 0x50, 0x75,
                                   0x6c, 0x74, 0x2d, 0x4b, 0x65, 0x79};
    // The length is given because the array has no terminating zero.
    return QByteArray(bytes, 12);
}

// The key restarts at the first byte passed in, so a text must be processed from its beginning,
// not from a slice in the middle.
QByteArray scramble(const QByteArray &bytes, const QByteArray &key)
{
    const QByteArray k = key.isEmpty() ? builtInTitleKey() : key;
    QByteArray out = bytes;
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = char(out[i] ^ k[i % k.size()]);
    return out;
}

QByteArray fixedText()
{
    return QByteArrayLiteral("Lesepult Bibel 1");
}

quint32 crc32(const QByteArray &bytes)
{
    return quint32(libdeflate_crc32(0, bytes.constData(), size_t(bytes.size())));
}

std::optional<QByteArray> uncompress(const QByteArray &stored, qint64 uncompressedLength)
{
    if (uncompressedLength < 0)
        return std::nullopt;
    // 1000 gives 1000 + 10 + 12 = 1022; 50 gives 62.5, which rounds to the even 62.
    double capacity =
        std::nearbyint(double(uncompressedLength) + double(uncompressedLength) * 0.01 +
                       12.0); // default rounding mode: half to even
    // Deflate cannot expand beyond about 1032:1, so a larger buffer would only waste memory
    // (and a hostile length could ask for gigabytes).
    capacity = std::min(capacity, double(stored.size()) * 1032.0 + 1024.0);
    QByteArray out(qsizetype(capacity), Qt::Uninitialized);
    // One per thread: a search decompresses books on two.
    thread_local const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor *)>
        decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!decompressor)
        return std::nullopt;
    // Like zlib's uncompress(): one zlib stream, its checksum checked, bytes after it ignored.
    size_t produced = 0;
    // Passing &produced lets a stream shorter than the buffer succeed; the result is not compared
    // with uncompressedLength.
    if (libdeflate_zlib_decompress(decompressor.get(), stored.constData(), size_t(stored.size()),
                                   out.data(), size_t(out.size()), &produced) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    out.truncate(qsizetype(produced));
    return out;
}

QByteArray compress(const QByteArray &bytes)
{
    // Goes in as the buffer's capacity and comes back as the length written.
    uLongf bound = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(bound), Qt::Uninitialized);
    // An empty result can only mean failure, since even empty input compresses to a few bytes.
    if (::compress2(reinterpret_cast<Bytef *>(out.data()), &bound,
                    reinterpret_cast<const Bytef *>(bytes.constData()), uLong(bytes.size()),
                    Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.truncate(qsizetype(bound));
    return out;
}

} // namespace BtdFormat
