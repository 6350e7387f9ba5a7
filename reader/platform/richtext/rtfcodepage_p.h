#pragma once

// Internal to the RTF reader and writer: single-byte Windows code pages for \'hh.

namespace RtfCodepage {

// The characters of bytes 0x80..0xFF (128 entries) in Windows-1252. The five bytes 1252 leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 control of the same value, as Windows does.
const char16_t *highTable1252();

// The same table for a single-byte Windows code page (874, 1250..1258); Windows-1252 for any
// other value, including the multi-byte Asian code pages, which this reader does not decode.
// Thread-safe; the returned table lives as long as the program.
const char16_t *highTable(int codepage);

// The code page an RTF \fcharsetN stands for, 0 when the charset means "the document's code
// page" (ANSI, default, symbol and anything unknown).
int codepageOfCharset(int charset);

// The Windows-1252 byte of a character, or -1 when 1252 has none. Bytes below 0x80 are ASCII.
int encode1252(char16_t c);

} // namespace RtfCodepage
