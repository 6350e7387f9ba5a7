#pragma once

#include <QString>
#include <QStringView>

// Collects the plain text of one verse or heading while an importer walks its markup, and
// hands it back with whitespace collapsed to single spaces, trimmed, without line breaks.
//
// Besides text it records two kinds of boundary:
// - a space: a boundary that always separates (a line or paragraph break, <lb/>, </l>);
// - a gap: the place of something left out (a dropped footnote, a heading taken out of a
//   verse, the edge of a quotation). A gap becomes a space only where words would otherwise
//   touch: "God<note/>created" -> "God created", but "Hiddekel <note/>, das" -> "Hiddekel, das".
class TextBuilder
{
public:
    void append(QStringView text) { m_raw.append(text); }
    void appendSpace() { m_raw.append(QLatin1Char(' ')); }
    void appendGap();

    // A kept note: beginNote() appends " [" and returns a mark for endNote(), which closes it
    // with "]" and a gap, or removes it again when nothing was written in between. A note that
    // is one bracketed text already ("[1.Mose 10,3]") gets no second pair of brackets.
    qsizetype beginNote();
    void endNote(qsizetype mark);

    bool isEmpty() const { return m_raw.isEmpty(); }
    void clear() { m_raw.clear(); }

    // The normalized text; the builder is empty afterwards.
    QString take();

    // The normalization on its own: raw text with gap characters (see gapCharacter()).
    static QString normalized(QStringView raw);
    // U+FFFF stands for a gap: a non-character that XML text cannot contain.
    static constexpr char16_t gapCharacter() { return 0xFFFF; }

private:
    static bool isBracketed(QStringView text);

    QString m_raw;
};
