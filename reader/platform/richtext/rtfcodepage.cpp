/*
 * Maps bytes 0x80 to 0xFF to characters for the single-byte Windows code pages, and characters
 * back to Windows-1252 bytes. The 1252 table is built from constants, while the others are decoded
 * through Qt on first use and cached for the life of the program. Every path of highTable() ends
 * in a full table of 128 entries, so callers index it with byte - 0x80 and need no null check.
 */
#include "rtfcodepage_p.h"

#include <QByteArray>
#include <QStringDecoder>

#include <array>
#include <map>
#include <mutex>

namespace RtfCodepage {

namespace {

constexpr std::array<char16_t, 32> Cp1252C1 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

struct Table1252
{
    char16_t high[128];
    Table1252()
    {
        for (int i = 0; i < 32; ++i)
            high[i] = Cp1252C1[size_t(i)];
        // From 0xA0 on, 1252 equals Latin-1, so the byte value is the character.
        for (int i = 32; i < 128; ++i)
            high[i] = char16_t(0x80 + i);
    }
};

const Table1252 &table1252()
{
    static const Table1252 t;
    return t;
}

bool isSingleByteWindowsCodepage(int cp)
{
    return cp == 874 || (cp >= 1250 && cp <= 1258);
}

} // namespace

const char16_t *highTable1252()
{
    return table1252().high;
}

const char16_t *highTable(int codepage)
{
    if (codepage == 1252 || !isSingleByteWindowsCodepage(codepage))
        return highTable1252();

    static std::mutex mutex;
    static std::map<int, std::array<char16_t, 128>> tables; // node-based: pointers stay valid
    // Held while a table is built too, so two threads cannot build or insert at once.
    std::lock_guard lock(mutex);
    auto it = tables.find(codepage);
    if (it != tables.end())
        return it->second.data();

    const QByteArray name = "windows-" + QByteArray::number(codepage);
    std::array<char16_t, 128> t;
    bool ok = true;
    for (int b = 0x80; b <= 0xFF && ok; ++b) {
        // A new decoder for each byte keeps state left by one byte from changing the next.
        QStringDecoder decoder(name.constData());
        if (!decoder.isValid()) {
            ok = false;
            break;
        }
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        t[size_t(b - 0x80)] = s.size() == 1 ? char16_t(s.at(0).unicode()) : char16_t(0xFFFD);
    }
    // Nothing is cached in this case, so the next call tries the decoder again.
    if (!ok) // this Qt has no such decoder: fall back to 1252
        return highTable1252();
    return tables.emplace(codepage, t).first->second.data();
}

int codepageOfCharset(int charset)
{
    switch (charset) {
    case 161:
        return 1253; // Greek
    case 162:
        return 1254; // Turkish
    case 163:
        return 1258; // Vietnamese
    case 177:
        return 1255; // Hebrew
    case 178:
        return 1256; // Arabic
    case 186:
        return 1257; // Baltic
    case 204:
        return 1251; // Cyrillic
    case 222:
        return 874; // Thai
    case 238:
        return 1250; // Central European
    default:
        return 0;
    }
}

int encode1252(char16_t c)
{
    if (c < 0x80)
        return c;
    if (c >= 0xA0 && c <= 0xFF)
        return c;
    for (int i = 0; i < 32; ++i) {
        // 0x20AC sits at index 0 and gives 0x80. The undefined slots hold their own value, such as
        // 0x0081, and the test against 0xFF turns those into -1.
        if (Cp1252C1[size_t(i)] == c && c > 0xFF) // the defined ones only
            return 0x80 + i;
    }
    return -1;
}

} // namespace RtfCodepage
