#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <optional>

// The layout of Bible text data files (".btd"): a 7876-byte header and per book up to six
// zlib-compressed, CRC-checked sections. All integers little-endian.
namespace BtdFormat {

constexpr int HeaderSize = 7876;
constexpr quint32 Magic = 0x46445442; // "BTDF"
constexpr int Revision = 363;         // newer format versions are refused
constexpr int BookSlots = 66;
constexpr int KindCount = 6;
constexpr int TitleOffset = 32;
constexpr int TitleLength = 96;
constexpr int TranslationNumberOffset = 176;
constexpr int SectionTableOffset = 1540;
constexpr int SectionArrayBytes = BookSlots * 4;

// Section kinds as they travel in a signed 32-bit integer: the medium page table is -32768.
enum SectionKind : int {
    RichText = 256,
    Headings = 4096,
    VerseIndex = 8192,
    PagesSmall = 16384,
    PagesMedium = -32768,
    PagesLarge = 65536,
};
constexpr std::array<int, KindCount> Kinds = {RichText,   Headings,    VerseIndex,
                                              PagesSmall, PagesMedium, PagesLarge};

// 0..5, or -1 for any other code (32768 included).
int kindIndex(int kind);

struct SectionEntry
{
    qint32 position = 0; // 1-based byte position
    qint32 storedLength = 0;
    qint32 uncompressedLength = 0;
    quint32 crc = 0;
    bool isPresent() const { return position > 0 && storedLength > 0 && uncompressedLength > 0; }
};

struct Header
{
    quint32 magic = 0;
    qint32 sizeA = 0;
    qint16 formatVersion = 0;
    qint16 compression = 0;
    qint32 sizeB = 0;
    quint32 checkWord = 0;
    QByteArray scrambledTitle; // 96 bytes
    qint32 translationNumber = 0;
    std::array<std::array<SectionEntry, BookSlots>, KindCount> sections{};

    static std::optional<Header> parse(const QByteArray &bytes); // needs HeaderSize bytes
    quint32 computedCheckWord() const;
};

// XOR with the 12-byte title key; the same call scrambles and unscrambles. An empty key
// selects the built-in key.
QByteArray scramble(const QByteArray &bytes, const QByteArray &key = {});
QByteArray builtInTitleKey();

// The fixed 16-character text whose CRC enters every file's check word.
QByteArray fixedText();

quint32 crc32(const QByteArray &bytes);

// zlib one-call decompression into a buffer of u + u*0.01 + 12 bytes (rounded half to even),
// keeping exactly what zlib produced. Empty optional on any zlib error.
std::optional<QByteArray> uncompress(const QByteArray &stored, qint64 uncompressedLength);
QByteArray compress(const QByteArray &bytes);

} // namespace BtdFormat
