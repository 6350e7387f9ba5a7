/*
 * Two interchangeable receivers for the parser's output, one building a string and the other a
 * QTextDocument. The parser is a template over the sink, so both take text() for characters,
 * paragraph() for a break and finish() for the last paragraph, which has no break after it. The
 * string grows at once, while the document sink gathers characters of equal format into a run and
 * inserts it when the format changes or the paragraph ends. Without finish() its last run would be
 * lost.
 */
#pragma once

#include "rtfreaderstate_p.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

// The two ends of the parser: PlainSink makes the plain text, DocumentSink the document.

namespace RtfInternal {

// ---- sinks ---------------------------------------------------------------------------------

class PlainSink
{
public:
    explicit PlainSink(qsizetype capacity) { m_out.reserve(capacity); }

    void text(const char16_t *s, qsizetype n, const CharState &)
    {
        // Each UTF-16 unit in gives exactly one unit out, which keeps positions equal to the
        // document's.
        const qsizetype old = m_out.size();
        m_out.resize(old + n);
        char16_t *d = reinterpret_cast<char16_t *>(m_out.data()) + old;
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = s[i];
            // As QTextDocument::toPlainText() maps them.
            d[i] = c == 0x00A0 ? u' ' : (c == 0x2028 ? u'\n' : c);
        }
        m_empty = false;
    }
    // A run of literal bytes (none below 0x20), decoded by the code page's upper half.
    void bytes(const uchar *s, qsizetype n, const char16_t *highTable)
    {
        const qsizetype old = m_out.size();
        m_out.resize(old + n);
        char16_t *d = reinterpret_cast<char16_t *>(m_out.data()) + old;
        for (qsizetype i = 0; i < n; ++i) {
            const uchar c = s[i];
            // Bytes below 0x80 equal their UTF-16 value; the table starts at 0x80, so byte 0xA0
            // reads highTable[0x20].
            if (c < 0x80) {
                d[i] = c;
            } else {
                const char16_t u = highTable[c - 0x80];
                d[i] = u == 0x00A0 ? u' ' : (u == 0x2028 ? u'\n' : u);
            }
        }
        m_empty = false;
    }
    void paragraph(const Group &)
    {
        m_out.append(u'\n');
        m_empty = true;
    }
    // The last paragraph has no break after it, so nothing is added.
    void finish(const Group &) {}
    bool paragraphEmpty() const { return m_empty; }

    QString take() { return std::move(m_out); }

private:
    QString m_out;
    bool m_empty = true;
};

class DocumentSink
{
public:
    DocumentSink(QTextDocument *document, const Tables &tables, qreal pointSize)
        : m_cursor(document)
        , m_tables(tables)
        , m_pointSize(pointSize)
    {
    }

    // Characters collect until the format differs, so that a run costs one insertText(). The old
    // run must be flushed before m_runState changes, or it would get the new format.
    void text(const char16_t *s, qsizetype n, const CharState &c)
    {
        if (!(c == m_runState)) {
            flush();
            m_runState = c;
        }
        m_run.append(reinterpret_cast<const QChar *>(s), n);
        m_empty = false;
    }

    // endBlock() comes first because it formats the block the cursor is in, and insertBlock()
    // moves the cursor to the next one. m_empty describes the ended paragraph until it is reset at
    // the end.
    void paragraph(const Group &g)
    {
        endBlock(g);
        if (m_pointSize > 0 && m_empty && m_cursor.blockNumber() == 0) {
            // The break itself is sized, though the empty first paragraph keeps its own.
            QTextCharFormat sized = m_cursor.charFormat();
            sized.setFontPointSize(m_pointSize);
            m_cursor.insertBlock(m_cursor.blockFormat(), sized);
        } else {
            m_cursor.insertBlock(); // takes over the block format just set: usually the next one's
        }
        m_empty = true;
    }

    void finish(const Group &g) { endBlock(g); }
    bool paragraphEmpty() const { return m_empty; }

private:
    void flush()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, charFormat(m_runState));
        // Unlike clear(), this keeps the buffer for the next run.
        m_run.resize(0);
    }

    // The block format is replaced whole and only on a change: centred paragraphs in a row set it
    // once, and a return to the default state writes an empty format that removes the centring.
    void endBlock(const Group &g)
    {
        flush();
        if (!(g.para == m_blockState)) {
            m_cursor.setBlockFormat(blockFormat(g.para));
            m_blockState = g.para;
        }
        // An empty paragraph keeps its mark's character format: its height depends on it.
        if (m_empty)
            m_cursor.setBlockCharFormat(emptyBlockFormat(g.chr));
    }

    // With a point size of 14, an empty first paragraph under \fs24 gets 24 / 2 = 12 pt, while
    // later empty ones get 14.
    QTextCharFormat emptyBlockFormat(const CharState &c)
    {
        QTextCharFormat f = charFormat(c);
        // A size merged over the text afterwards misses the first paragraph's own format.
        if (m_pointSize > 0 && m_cursor.blockNumber() == 0) {
            f.clearProperty(QTextFormat::FontPointSize);
            if (c.halfPoints > 0)
                f.setFontPointSize(c.halfPoints / 2.0);
        }
        return f;
    }

    // Formats are cached by character state. A new table generation drops them, as font and colour
    // numbers may then mean something else. The returned reference lasts only until the next call,
    // which may clear or grow the vector.
    const QTextCharFormat &charFormat(const CharState &c)
    {
        if (m_cacheGeneration != m_tables.generation) {
            m_cache.clear();
            m_cacheGeneration = m_tables.generation;
        }
        for (const auto &entry : m_cache) {
            if (entry.first == c)
                return entry.second;
        }
        if (m_cache.size() > 256)
            m_cache.clear();
        m_cache.emplace_back(c, makeCharFormat(c));
        return m_cache.back().second;
    }

    // An index of -1 or beyond the table gives an invalid colour, just like an "auto" entry, and
    // makeCharFormat() then leaves the property unset.
    QColor color(int index) const
    {
        return index >= 0 && index < m_tables.colors.size() ? m_tables.colors.at(index) : QColor();
    }

    // Sets only what the state turns on, so the rest falls back to the document's defaults.
    QTextCharFormat makeCharFormat(const CharState &c) const
    {
        QTextCharFormat f;
        if (c.bold)
            f.setFontWeight(QFont::Bold);
        if (c.italic)
            f.setFontItalic(true);
        switch (c.underline) {
        case UlSingle:
            f.setUnderlineStyle(QTextCharFormat::SingleUnderline);
            break;
        case UlDotted:
            f.setUnderlineStyle(QTextCharFormat::DotLine);
            break;
        case UlDash:
            f.setUnderlineStyle(QTextCharFormat::DashUnderline);
            break;
        case UlDashDot:
            f.setUnderlineStyle(QTextCharFormat::DashDotLine);
            break;
        case UlDashDotDot:
            f.setUnderlineStyle(QTextCharFormat::DashDotDotLine);
            break;
        case UlWave:
            f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            break;
        default:
            break;
        }
        if (c.strike)
            f.setFontStrikeOut(true);
        if (m_pointSize > 0)
            f.setFontPointSize(m_pointSize);
        else if (c.halfPoints > 0)
            f.setFontPointSize(c.halfPoints / 2.0);
        if (c.font >= 0) {
            // An unknown font number or a nameless entry leaves the family unset.
            auto it = m_tables.fonts.constFind(c.font);
            if (it != m_tables.fonts.constEnd() && !it->name.isEmpty())
                f.setFontFamilies({it->name});
        }
        if (const QColor fg = color(c.fg); fg.isValid())
            f.setForeground(fg);
        if (const QColor bg = color(c.bg); bg.isValid())
            f.setBackground(bg);
        if (c.valign == VSuper)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (c.valign == VSub)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    // Zero values and an unset alignment add no property. As examples, \li720 gives a left margin
    // of 720 / 15 = 48 px, and \fi-360 a hanging indent of -24 px.
    static QTextBlockFormat blockFormat(const ParaState &p)
    {
        QTextBlockFormat f;
        switch (p.align) {
        case AlignL:
            f.setAlignment(Qt::AlignLeft);
            break;
        case AlignC:
            f.setAlignment(Qt::AlignHCenter);
            break;
        case AlignR:
            f.setAlignment(Qt::AlignRight);
            break;
        case AlignJ:
            f.setAlignment(Qt::AlignJustify);
            break;
        default:
            break;
        }
        // twips to pixels at 96 dpi: 1440 twips = 1 inch = 96 px
        if (p.li)
            f.setLeftMargin(p.li / 15.0);
        if (p.ri)
            f.setRightMargin(p.ri / 15.0);
        if (p.fi)
            f.setTextIndent(p.fi / 15.0);
        if (p.sb)
            f.setTopMargin(p.sb / 15.0);
        if (p.sa)
            f.setBottomMargin(p.sa / 15.0);
        return f;
    }

    QTextCursor m_cursor;
    // The parser fills these tables while the sink reads them, so they must outlive the sink.
    const Tables &m_tables;
    const qreal m_pointSize; // > 0: every character's size, whatever the text says
    QString m_run;
    CharState m_runState;
    ParaState m_blockState; // what the current block has: a new block starts with default
    bool m_empty = true;
    std::vector<std::pair<CharState, QTextCharFormat>> m_cache;
    int m_cacheGeneration = -1;
};

} // namespace RtfInternal
