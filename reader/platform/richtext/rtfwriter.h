#pragma once

#include <QByteArray>

class QTextDocument;
class QTextDocumentFragment;

// Writes RTF that RtfReader reads back to the same text and character and paragraph formats.
// Non-ASCII characters go out as \'hh (Windows-1252) or \uN with a '?' fallback.
//
// Written: per block \pard with alignment, \li (left margin plus indent levels) \ri \fi \sb
// \sa; \par between blocks, none after the last one, so a trailing empty block is a final
// \par. Per run, when it changes, \plain and bold, italic, underline kind, strike-out, size,
// family, foreground, background, super/subscript; an empty block's character format too.
// Text: \\ \{ \}, \tab, \line for U+2028, \~ \- \_ for U+00A0 U+00AD U+2011. An image or other
// object (U+FFFC) is written as U+FFFD, keeping positions; control characters other than tab
// are not written; tables and frames come out as their paragraphs. A fragment is written as the
// document it makes when inserted into an empty one (its first block's format only when the
// selection starts at a block's start, as in Qt).
class RtfWriter
{
public:
    static QByteArray write(const QTextDocument *document);
    static QByteArray write(const QTextDocumentFragment &fragment);
};
