#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Reads rich text format (RTF) as the book sections of a Bible text data file carry it.
//
// Position rule used by the whole program: every character counts one and every paragraph
// break counts one, exactly as QTextDocument counts cursor positions. plainText() yields the
// same text as QTextDocument::toPlainText() of the document read() fills, so positions taken
// from either agree.
//
// Malformed input (unbalanced braces, truncated data, absurd numbers) never crashes or hangs:
// the reader keeps what it could read.
//
// What the text is, character by character (both read() and plainText() follow it):
// - The first paragraph is the document's first block: no empty block in front of it.
// - Every \par is one paragraph break, the last one too: "{\rtf1 abc\par}" is "abc\n", the
//   paragraph "abc" and an empty one after it. RtfWriter writes no \par after the last block,
//   so a document round-trips. \row is a break; \page \sect \column end a paragraph only
//   when it has text. A U+2029 from \uN is a break as well.
// - \line is U+2028 in the document; QTextDocument::toPlainText() (Qt 6.4) gives '\n' for it,
//   and so does plainText(). \~ is U+00A0 in the document, ' ' in both plain texts (Qt maps
//   it so). \tab and \cell are '\t', \- is U+00AD, \_ is U+2011.
// - Dropped: control characters other than tab, U+FDD0/U+FDD1; hidden text (\v). Unpaired
//   surrogates and U+FFFC become U+FFFD. \uN takes -32768..-1 as N + 65536 and, leniently,
//   0..0x10FFFF as a code point; anything else is U+FFFD. Then \ucN (0..255) fallback
//   characters are skipped (a control word, \'hh or character counts one; a brace ends it).
// - \'hh and 8-bit bytes are Windows-1252, unless \ansicpgN or the current font's
//   \fcharsetN / \cpgN names another single-byte Windows code page (874, 1250..1258), as Word
//   does; multi-byte Asian code pages are read as 1252.
// - Not text: \fonttbl, \colortbl, \stylesheet, \info, \pict, headers, footers, footnotes,
//   annotations, objects, \fldinst (a field shows its \fldrslt), any {\* ...} group, \binN
//   data. Unknown control words are ignored.
//
// Formats: character properties are set only where the RTF turns them on (\b: weight Bold,
// \i, \ul and its dotted/dash/wave kinds, \strike, \fsN: N/2 points, \fN: the family of the
// font table entry, \cfN: foreground, \highlightN \cbN \chcbpatN: background, \super \sub
// \upN \dnN). \plain clears them all (no size: the document's default, not 12 pt) and sets the
// \deffN font if the RTF names one. Paragraph properties (\ql \qc \qr \qj, \liN \riN \fiN
// \sbN \saN in twips, as pixels at 96 dpi: twips / 15) are those in force at the paragraph's
// \par; the last paragraph takes those in force when the document's group closes. An empty
// paragraph gets the character format in force at its \par as its block character format.
// Group nesting is kept to 1024 levels; deeper braces are only counted.
class RtfReader
{
public:
    // Replaces the document's contents with the RTF (the undo stack is cleared). Returns false
    // when the input is not RTF at all (does not start with "{\rtf"); the document then holds
    // the bytes as plain Windows-1252 text, with CR LF, CR and LF as paragraph breaks.
    // A pointSize above 0 gives every character that size instead of the text's own \fsN,
    // the same formats as merging the size over the whole document afterwards.
    static bool read(const QByteArray &rtf, QTextDocument *document, qreal pointSize = 0);

    // The plain text of the RTF without building a document: fast, for searching.
    // Paragraph breaks and \line come out as '\n'.
    static QString plainText(const QByteArray &rtf);
};
