/*
 * Turns a QTextDocument into strings that tests can compare, and builds formats and RTF for them
 * to work on. describe() walks the blocks and joins blockProps() with the charProps() of each run,
 * while charPropsByPosition() gives one entry per character position, so a list index is also a
 * document position. Default values leave no trace in these strings, so an unformatted document
 * reads as empty brackets and braces. Nothing is shared between calls, and generateBookRtf()
 * depends only on its arguments, so equal arguments give equal bytes.
 */
#pragma once

// Shared by the rich text tests: a readable description of the formats RtfWriter writes, so a
// lost or changed property shows up as a text difference, and sample documents and RTF.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <functional>

namespace RtfTest {

// The character properties RtfWriter writes, as one string ("" when all are default).
inline QString charProps(const QTextCharFormat &f)
{
    QStringList p;
    // Any weight above Medium reads as "b", so DemiBold and Bold are not told apart.
    if (f.fontWeight() > QFont::Medium)
        p << QStringLiteral("b");
    if (f.fontItalic())
        p << QStringLiteral("i");
    // A spell check underline is a display mark and counts as none. Other styles carry their enum
    // number: a single line is ul1, a wave ul6.
    switch (f.underlineStyle()) {
    case QTextCharFormat::NoUnderline:
    case QTextCharFormat::SpellCheckUnderline:
        break;
    default:
        p << QStringLiteral("ul%1").arg(int(f.underlineStyle()));
        break;
    }
    if (f.fontStrikeOut())
        p << QStringLiteral("strike");
    // fontPointSize() is 0 when no size is set, so a run without a size gets no entry.
    if (f.fontPointSize() > 0)
        p << QStringLiteral("pt%1").arg(f.fontPointSize());
    // Only the first family is compared; a change in the fallback families after it does not show.
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        p << QStringLiteral("font=") + families.first();
    // name() gives #rrggbb, so a difference in alpha alone stays invisible.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        p << QStringLiteral("fg=") + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        p << QStringLiteral("bg=") + f.background().color().name();
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        p << QStringLiteral("super");
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        p << QStringLiteral("sub");
    return p.join(u',');
}

// Alignment is listed only when the block sets it, so an explicit "left" differs from a block with
// no alignment.
inline QString blockProps(const QTextBlockFormat &f)
{
    QStringList p;
    if (f.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            p << QStringLiteral("center");
        else if (a & Qt::AlignJustify)
            p << QStringLiteral("justify");
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            p << QStringLiteral("right");
        else
            p << QStringLiteral("left");
    }
    // An explicit zero reads the same as an unset margin. Two decimals hide rounding noise: 720
    // twips at 15 per pixel read as 48.00.
    auto num = [&](const char *name, double v) {
        if (v != 0)
            p << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(v, 0, 'f', 2);
    };
    num("left", f.leftMargin());
    num("right", f.rightMargin());
    num("indent", f.textIndent());
    num("top", f.topMargin());
    num("bottom", f.bottomMargin());
    return p.join(u',');
}

// One line per block: "[block props] {char props}text{char props}text ...". Adjacent runs
// with the same described properties are merged, so the description does not depend on how
// Qt splits fragments. An empty block shows its block character format.
inline QStringList describe(const QTextDocument &doc)
{
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = QStringLiteral("[") + blockProps(b.blockFormat()) + QStringLiteral("]");
        // length() counts the paragraph separator, so 1 means no text. Such a block has no
        // fragment to take a format from.
        if (b.length() <= 1) {
            line += QStringLiteral(" empty{") + charProps(b.charFormat()) + u'}';
        } else {
            QString lastProps;
            bool first = true;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QString props = charProps(it.fragment().charFormat());
                // lastProps starts out empty, so without the test of first an unformatted first
                // run would lose its "{}".
                if (first || props != lastProps)
                    line += u'{' + props + u'}';
                first = false;
                lastProps = props;
                line += it.fragment().text();
            }
        }
        lines << line;
    }
    return lines;
}

// The described character properties of every position; "|" for a paragraph break.
inline QStringList charPropsByPosition(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QString props = charProps(it.fragment().charFormat());
            for (int i = 0; i < it.fragment().length(); ++i)
                out << props;
        }
        // The last block gets no "|", as toPlainText() adds no newline after it. The list
        // therefore has characterCount() - 1 entries.
        if (b.next().isValid())
            out << QStringLiteral("|");
    }
    return out;
}

// Lets a format be built inside an argument list, without a named variable at the caller.
inline QTextCharFormat fmt(std::function<void(QTextCharFormat &)> f)
{
    QTextCharFormat c;
    f(c);
    return c;
}

// A book of the Bible as RTF like the data files carry: a heading, chapter lines and one
// paragraph per verse with a coloured bold verse number, umlauts as \'hh. About `bytes` long.
inline QByteArray generateBookRtf(int bytes, quint32 seed = 1)
{
    static const char *const words[] = {
        "und",
        "der",
        "Herr",
        "sprach",
        "zu",
        "Mose",
        "Gott",
        "sah",
        "da\\'df",
        "es",
        "gut",
        "war",
        "Himmel",
        "Erde",
        "\\'fcber",
        "alle",
        "V\\'f6lker",
        "K\\'f6nig",
        "H\\'e4nde",
        "Stra\\'dfe",
        "\\'c4gypten",
        "wird",
        "euch",
        "Gnade",
        "geben",
        "Friede",
        "sei",
        "mit",
        "dir",
        "denn",
        "siehe",
        "ich",
        "bin",
        "bei",
        "dem",
        "Volk",
        "Israel",
        "Wasser",
        "Licht",
        "\\'84Wort\\'93",
        "Gerechtigkeit",
        "Barmherzigkeit",
        "Jerusalem",
        "Tempel",
    };
    QRandomGenerator rng(seed);
    QByteArray out;
    // The spare room takes the header and the last verse, which may run past the requested size.
    out.reserve(bytes + 4096);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\froman\\fcharset0 "
           "Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}\n"
           "{\\colortbl ;\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
           "\\red160\\green40\\blue40;}\n"
           "{\\*\\generator Lesepult test;}\\viewkind4\\uc1\n"
           "\\pard\\qc\\plain\\f0\\fs32\\b\\cf1 Das erste Buch Mose\\par\n";
    int chapter = 0;
    int verse = 0;
    // The size is tested only before a verse, so the result ends with a whole verse and its
    // closing brace, somewhat over bytes.
    while (out.size() < bytes) {
        // verse is 0 only on the first pass, which forces a heading before any verse. Later verses
        // start a chapter with a chance of 1 in 30.
        if (verse == 0 || rng.bounded(30) == 0) {
            ++chapter;
            verse = 0;
            out += "\\pard\\qc\\sb150\\plain\\f0\\fs28\\b\\cf2 Kapitel " +
                   QByteArray::number(chapter) + "\\par\n";
            if (rng.bounded(3) == 0)
                out += "\\pard\\sb90\\plain\\f1\\fs24\\b\\cf3 Die \\'dcberschrift\\par\n";
        }
        ++verse;
        // The second \plain ends the bold and colour of the number, so they do not run on into the
        // verse text.
        out += "\\pard\\plain\\f0\\fs24\\b\\cf4 " + QByteArray::number(verse) +
               "\\plain\\f0\\fs24\\cf1 ";
        const int n = 15 + int(rng.bounded(30));
        for (int w = 0; w < n; ++w) {
            // The space after \cf1 is only a delimiter, so this one is the visible gap between
            // verse number and first word.
            out += ' ';
            out += words[rng.bounded(int(std::size(words)))];
            if (rng.bounded(12) == 0)
                out += rng.bounded(2) ? "," : ".";
            if (rng.bounded(40) == 0)
                out += " {\\i kursiv}";
        }
        out += "\\par\n";
    }
    out += "}";
    return out;
}

} // namespace RtfTest
