#pragma once

// The RTF parser both readers share: RtfReader::read() with DocumentSink (rtfreader.cpp) and
// RtfReader::plainText() with PlainSink (rtfplaintext.cpp). They live apart so that a program
// that only searches links no document code.

#include "rtfcodepage_p.h"
#include "rtfreaderstate_p.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <vector>

// How it works
// ------------
// One parser (Parser<Sink>) walks the bytes once, iteratively (no recursion), keeping the group
// state on a bounded stack. It hands "output events" to a sink: runs of characters with the
// character state they carry, paragraph breaks with the paragraph state in force, and the end.
// DocumentSink builds a QTextDocument from them; PlainSink appends to a QString. Because both
// see exactly the same event stream, and the parser already cleans every character that
// QTextDocument would treat specially (see Parser::emitChar), plainText() equals
// QTextDocument::toPlainText() after read() for every input, well-formed or not.
//
// Character rules shared by both sinks (they define the position rule):
// - every \par (and \row, a literal U+2029, ...) is one paragraph break: '\n' in the plain text;
// - \line is U+2028 in the document, '\n' in toPlainText() and so in plainText();
// - \~ is U+00A0 in the document, ' ' in toPlainText() and so in plainText();
// - \tab is '\t', \- is U+00AD, \_ is U+2011;
// - control characters other than tab, U+FDD0/U+FDD1 (Qt's frame markers) are dropped;
//   U+FFFC (Qt's object marker) and unpaired surrogates become U+FFFD.
// - The first paragraph is the document's first block (no empty block in front). A \par at the
//   very end makes a trailing empty paragraph: "{\rtf1 abc\par}" reads as "abc\n", two blocks.
//   RtfWriter writes no \par after the last block, so documents round-trip.

namespace RtfInternal {

inline int clampInt(qint64 v, int lo, int hi)
{
    return int(std::clamp<qint64>(v, lo, hi));
}

inline bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

inline int hexValue(uchar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline bool isLetter(uchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(uchar c)
{
    return c >= '0' && c <= '9';
}

// ---- the parser ----------------------------------------------------------------------------

// Sink interface:
//   void text(const char16_t *s, qsizetype n, const CharState &c); // clean characters, n > 0
//   void paragraph(const Group &g); // a paragraph break; g is the state in force
//   void finish(const Group &g);    // the end; g is the state in force for the last paragraph
//   bool paragraphEmpty() const;    // nothing since the last break
template <typename Sink> class Parser
{
public:
    Parser(const QByteArray &input, Tables &tables, Sink &sink)
        : m_p(reinterpret_cast<const uchar *>(input.constData()))
        , m_end(m_p + input.size())
        , m_tables(tables)
        , m_sink(sink)
    {
        m_stack.reserve(16);
    }

    void runRtf();
    void runPlain();

private:
    void openGroup();
    bool closeGroup(); // false when the document group closed: stop
    void controlWord();
    void controlSymbol();
    void plainTextBytes();
    void handleKeyword(const KeywordEntry *kw, bool hasParam, int param);
    void handleCharByte(uchar byte); // a literal byte or \'hh, by destination
    void emitChar(char32_t c);
    void emitClean(char16_t c) { m_sink.text(&c, 1, m_cur.chr); }
    void emitParagraph();
    void flushHighSurrogate();
    bool consumeSkip()
    {
        if (m_skip > 0) {
            --m_skip;
            return true;
        }
        return false;
    }
    const char16_t *highTable();
    int fontCodepage(int font) const;
    void commitFont();

    const uchar *m_p;
    const uchar *m_end;
    Tables &m_tables;
    Sink &m_sink;

    Group m_cur;
    std::vector<Group> m_stack;
    int m_overflowDepth = 0;
    int m_skip = 0;             // \uc fallback characters still to skip
    char16_t m_pendingHigh = 0; // a high surrogate waiting for its low half

    // \'hh decoding table for the current font
    const char16_t *m_table = nullptr;
    int m_tableFont = INT_MIN;
    int m_tableGeneration = -1;

    // font table entry being read
    int m_fontNumber = -1;
    int m_fontCodepage = 0;
    QString m_fontName;
    bool m_fontNameOpen = false;

    // colour table entry being read
    int m_red = -1, m_green = -1, m_blue = -1;
};

template <typename Sink> const char16_t *Parser<Sink>::highTable()
{
    if (m_tableFont != m_cur.chr.font || m_tableGeneration != m_tables.generation || !m_table) {
        m_tableFont = m_cur.chr.font;
        m_tableGeneration = m_tables.generation;
        int cp = fontCodepage(m_cur.chr.font);
        m_table = RtfCodepage::highTable(cp ? cp : m_tables.ansiCodepage);
    }
    return m_table;
}

template <typename Sink> int Parser<Sink>::fontCodepage(int font) const
{
    auto it = m_tables.fonts.constFind(font);
    return it == m_tables.fonts.constEnd() ? 0 : it->codepage;
}

template <typename Sink> void Parser<Sink>::commitFont()
{
    if (m_fontNameOpen && m_fontNumber >= 0 &&
        (m_tables.fonts.size() < MaxTableEntries || m_tables.fonts.contains(m_fontNumber))) {
        FontEntry e;
        e.name = m_fontName.trimmed();
        e.codepage = m_fontCodepage;
        m_tables.fonts.insert(m_fontNumber, e);
        ++m_tables.generation;
    }
    m_fontName.clear();
    m_fontNameOpen = false;
}

template <typename Sink> void Parser<Sink>::flushHighSurrogate()
{
    if (m_pendingHigh) {
        m_pendingHigh = 0;
        emitClean(0xFFFD);
    }
}

template <typename Sink> void Parser<Sink>::emitParagraph()
{
    flushHighSurrogate();
    m_sink.paragraph(m_cur);
}

// Every character from \uN, \'hh and the special control words comes through here.
template <typename Sink> void Parser<Sink>::emitChar(char32_t c)
{
    if (m_cur.dest == Dest::FontTable) {
        if (c >= 0x20 && c != ';' && !isHighSurrogate(c) && !isLowSurrogate(c) && c <= 0xFFFF &&
            m_fontName.size() < MaxFontNameLength) {
            m_fontName.append(QChar(char16_t(c)));
            m_fontNameOpen = true;
        }
        return;
    }
    if (m_cur.dest != Dest::Text || m_cur.chr.hidden)
        return;

    if (isHighSurrogate(c)) {
        flushHighSurrogate();
        m_pendingHigh = char16_t(c);
        return;
    }
    if (isLowSurrogate(c)) {
        if (m_pendingHigh) {
            const char16_t pair[2] = {m_pendingHigh, char16_t(c)};
            m_pendingHigh = 0;
            m_sink.text(pair, 2, m_cur.chr);
        } else {
            emitClean(0xFFFD);
        }
        return;
    }
    flushHighSurrogate();
    if (c < 0x20) {
        if (c == '\t')
            emitClean(u'\t');
        return; // other controls (including CR, LF) are dropped
    }
    if (c == 0x2029) { // QTextDocument would make this a block: make it one here too
        emitParagraph();
        return;
    }
    if (c == 0xFDD0 || c == 0xFDD1) // Qt's frame markers: would become blocks
        return;
    if (c == 0xFFFC) // Qt's object marker
        c = 0xFFFD;
    if (c > 0xFFFF) {
        if (c > 0x10FFFF) {
            emitClean(0xFFFD);
            return;
        }
        const char16_t pair[2] = {QChar::highSurrogate(c), QChar::lowSurrogate(c)};
        m_sink.text(pair, 2, m_cur.chr);
        return;
    }
    emitClean(char16_t(c));
}

template <typename Sink> void Parser<Sink>::handleCharByte(uchar byte)
{
    switch (m_cur.dest) {
    case Dest::Skip:
        return;
    case Dest::ColorTable:
        if (byte == ';') {
            if (m_tables.colors.size() < MaxTableEntries) {
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_tables.colors.append(QColor());
                else
                    m_tables.colors.append(
                        QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
                ++m_tables.generation;
            }
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::FontTable:
        if (byte == ';') {
            commitFont();
            return;
        }
        if (byte < 0x80) {
            emitChar(byte);
        } else {
            int cp = m_fontCodepage ? m_fontCodepage : m_tables.ansiCodepage;
            emitChar(RtfCodepage::highTable(cp)[byte - 0x80]);
        }
        return;
    case Dest::Text:
        if (byte < 0x80)
            emitChar(byte);
        else
            emitChar(highTable()[byte - 0x80]);
        return;
    }
}

template <typename Sink> void Parser<Sink>::openGroup()
{
    m_skip = 0;
    if (int(m_stack.size()) < MaxDepth)
        m_stack.push_back(m_cur);
    else
        ++m_overflowDepth;
}

template <typename Sink> bool Parser<Sink>::closeGroup()
{
    m_skip = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return true;
    }
    if (m_cur.dest == Dest::FontTable)
        commitFont();
    if (m_stack.size() <= 1) {
        // The document group ends here: the paragraph state in force now is the last one's.
        return false;
    }
    m_cur = m_stack.back();
    m_stack.pop_back();
    return true;
}

template <typename Sink> void Parser<Sink>::runRtf()
{
    while (m_p < m_end) {
        const uchar c = *m_p;
        switch (c) {
        case '{':
            ++m_p;
            openGroup();
            break;
        case '}':
            ++m_p;
            if (!closeGroup()) {
                flushHighSurrogate();
                m_sink.finish(m_cur);
                return;
            }
            break;
        case '\\':
            ++m_p;
            if (m_p >= m_end)
                break;
            if (isLetter(*m_p))
                controlWord();
            else
                controlSymbol();
            break;
        case '\r':
        case '\n':
            ++m_p;
            break;
        default:
            if (c < 0x20 && c != '\t') { // stray control bytes: not text
                ++m_p;
                break;
            }
            if (m_cur.dest == Dest::Skip) { // fast forward: picture data and the like
                while (m_p < m_end && *m_p != '\\' && *m_p != '{' && *m_p != '}')
                    ++m_p;
                break;
            }
            if (m_skip == 0 && m_cur.dest == Dest::Text && !m_cur.chr.hidden && c != '\t') {
                plainTextBytes();
                break;
            }
            ++m_p;
            if (consumeSkip())
                break;
            handleCharByte(c);
            break;
        }
    }
    flushHighSurrogate(); // truncated input: keep what was read
    m_sink.finish(m_cur);
}

// The fast path: a run of literal text bytes in the text destination, decoded in one go.
template <typename Sink> void Parser<Sink>::plainTextBytes()
{
    flushHighSurrogate();
    // Where the run ends first, then decoded in one go: with the position in a register and
    // no test per byte for what ends a run, the loops take a third of the instructions.
    static constexpr auto Ends = [] {
        std::array<bool, 256> ends{};
        for (int c = 0; c < 0x20; ++c)
            ends[c] = true;
        ends['\\'] = ends['{'] = ends['}'] = true;
        return ends;
    }();
    const uchar *const start = m_p;
    const uchar *end = start;
    while (end < m_end && !Ends[*end])
        ++end;
    m_p = end;
    const char16_t *table = highTable();
    if constexpr (requires(Sink & sink) { sink.bytes(start, qsizetype(1), table); }) {
        m_sink.bytes(start, end - start, table); // straight into the plain text
    } else {
        char16_t buffer[512];
        for (const uchar *p = start; p < end;) {
            const qsizetype n = std::min<qsizetype>(end - p, qsizetype(std::size(buffer)));
            for (qsizetype i = 0; i < n; ++i)
                buffer[i] = p[i] < 0x80 ? char16_t(p[i]) : table[p[i] - 0x80];
            m_sink.text(buffer, n, m_cur.chr);
            p += n;
        }
    }
}

template <typename Sink> void Parser<Sink>::controlSymbol()
{
    const uchar c = *m_p++;
    if (c == '\'') {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_p < m_end) {
            const int h = hexValue(*m_p);
            if (h < 0)
                break;
            value = value * 16 + h;
            ++digits;
            ++m_p;
        }
        if (digits != 2)
            return; // malformed: ignored
        if (consumeSkip())
            return;
        handleCharByte(uchar(value));
        return;
    }
    if (consumeSkip())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        handleCharByte(c);
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '-':
        emitChar(0x00AD);
        break;
    case '_':
        emitChar(0x2011);
        break;
    case '*':
        m_cur.dest = Dest::Skip;
        break;
    case '\r':
    case '\n':
        if (m_cur.dest == Dest::Text)
            emitParagraph();
        break;
    case '\t':
        emitChar('\t');
        break;
    default:
        break; // \| \: and others: nothing to show
    }
}

template <typename Sink> void Parser<Sink>::controlWord()
{
    // On a local position: the loops keep it in a register.
    const uchar *p = m_p;
    const uchar *const end = m_end;
    const uchar *const wordStart = p;
    while (p < end && isLetter(*p))
        ++p;
    const std::string_view word(reinterpret_cast<const char *>(wordStart), size_t(p - wordStart));
    bool hasParam = false;
    bool negative = false;
    qint64 value = 0;
    if (p < end && *p == '-' && p + 1 < end && isDigit(p[1])) {
        negative = true;
        ++p;
    }
    while (p < end && isDigit(*p)) {
        hasParam = true;
        if (value < NumberLimit)
            value = value * 10 + (*p - '0');
        ++p;
    }
    value = std::min(value, NumberLimit);
    if (negative)
        value = -value;
    if (p < end && *p == ' ')
        ++p;
    m_p = p;

    const KeywordEntry *kw = word.size() > size_t(MaxWordLength) ? nullptr : findKeyword(word);
    if (kw && kw->kw == Kw::Bin) { // binary data is skipped whatever the state
        const qint64 n = std::clamp<qint64>(hasParam ? value : 0, 0, m_end - m_p);
        m_p += n;
        consumeSkip();
        return;
    }
    if (consumeSkip())
        return;
    if (kw)
        handleKeyword(kw, hasParam, int(value));
}

template <typename Sink>
void Parser<Sink>::handleKeyword(const KeywordEntry *kw, bool hasParam, int param)
{
    Group &g = m_cur;
    const bool on = !hasParam || param != 0; // toggles: \b on, \b0 off

    // Work in every destination except Skip.
    switch (kw->kw) {
    case Kw::SkipDest:
        g.dest = Dest::Skip;
        return;
    case Kw::U: {
        if (g.dest == Dest::Skip)
            return;
        qint64 v = param;
        if (v < 0 && v >= -32768)
            v += 65536;
        const char32_t c = (v < 0 || v > 0x10FFFF) ? char32_t(0xFFFD) : char32_t(v);
        emitChar(c);
        m_skip = g.uc;
        return;
    }
    case Kw::Uc:
        g.uc = qint16(hasParam ? clampInt(param, 0, 255) : 1);
        return;
    default:
        break;
    }

    if (g.dest == Dest::Skip)
        return;

    if (g.dest == Dest::FontTable) {
        switch (kw->kw) {
        case Kw::F:
            commitFont();
            m_fontNumber = hasParam ? clampInt(param, 0, INT_MAX) : -1;
            m_fontCodepage = 0;
            return;
        case Kw::Fcharset:
            if (!m_fontCodepage)
                m_fontCodepage = RtfCodepage::codepageOfCharset(param);
            return;
        case Kw::Cpg:
            m_fontCodepage = param;
            return;
        default:
            return;
        }
    }
    if (g.dest == Dest::ColorTable) {
        const int v = clampInt(param, 0, 255);
        switch (kw->kw) {
        case Kw::Red:
            m_red = v;
            return;
        case Kw::Green:
            m_green = v;
            return;
        case Kw::Blue:
            m_blue = v;
            return;
        default:
            return;
        }
    }

    CharState &c = g.chr;
    ParaState &p = g.para;
    switch (kw->kw) {
    case Kw::FontTbl:
        g.dest = Dest::FontTable;
        m_fontNumber = -1;
        m_fontCodepage = 0;
        m_fontName.clear();
        m_fontNameOpen = false;
        return;
    case Kw::ColorTbl:
        g.dest = Dest::ColorTable;
        m_red = m_green = m_blue = -1;
        return;
    case Kw::Ansicpg:
        if (hasParam && param > 0) {
            m_tables.ansiCodepage = param;
            ++m_tables.generation;
        }
        return;
    case Kw::Deff:
        if (hasParam && param >= 0) {
            m_tables.defaultFont = param;
            c.font = param;
        }
        return;
    case Kw::Plain:
        c = CharState();
        c.font = m_tables.defaultFont;
        return;
    case Kw::B:
        c.bold = on;
        return;
    case Kw::I:
        c.italic = on;
        return;
    case Kw::Ul:
        c.underline = on ? UlSingle : UlNone;
        return;
    case Kw::UlNone:
        c.underline = UlNone;
        return;
    case Kw::UlDotted:
        c.underline = on ? UlDotted : UlNone;
        return;
    case Kw::UlDash:
        c.underline = on ? UlDash : UlNone;
        return;
    case Kw::UlDashDot:
        c.underline = on ? UlDashDot : UlNone;
        return;
    case Kw::UlDashDotDot:
        c.underline = on ? UlDashDotDot : UlNone;
        return;
    case Kw::UlWave:
        c.underline = on ? UlWave : UlNone;
        return;
    case Kw::Strike:
        c.strike = on;
        return;
    case Kw::V:
        c.hidden = on;
        return;
    case Kw::Fs:
        c.halfPoints = !hasParam ? 24 : (param <= 0 ? 0 : clampInt(param, 1, 3276));
        return;
    case Kw::F:
        c.font = hasParam ? clampInt(param, 0, INT_MAX) : -1;
        return;
    case Kw::Cf:
        c.fg = hasParam ? clampInt(param, -1, MaxTableEntries) : -1;
        return;
    case Kw::Bg:
        c.bg = hasParam ? clampInt(param, -1, MaxTableEntries) : -1;
        return;
    case Kw::Super:
        c.valign = on ? VSuper : VNormal;
        return;
    case Kw::Sub:
        c.valign = on ? VSub : VNormal;
        return;
    case Kw::NoSuperSub:
        c.valign = VNormal;
        return;
    case Kw::Up:
        c.valign = (!hasParam || param > 0) ? VSuper : VNormal;
        return;
    case Kw::Dn:
        c.valign = (!hasParam || param > 0) ? VSub : VNormal;
        return;
    case Kw::Pard:
        p = ParaState();
        return;
    case Kw::Ql:
        p.align = AlignL;
        return;
    case Kw::Qc:
        p.align = AlignC;
        return;
    case Kw::Qr:
        p.align = AlignR;
        return;
    case Kw::Qj:
        p.align = AlignJ;
        return;
    case Kw::Li:
        p.li = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Kw::Ri:
        p.ri = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Kw::Fi:
        p.fi = clampInt(param, -MaxTwips, MaxTwips);
        return;
    case Kw::Sb:
        p.sb = clampInt(param, 0, MaxTwips);
        return;
    case Kw::Sa:
        p.sa = clampInt(param, 0, MaxTwips);
        return;
    case Kw::Par:
        emitParagraph();
        return;
    case Kw::Line:
        emitChar(0x2028);
        return;
    case Kw::Tab:
    case Kw::Cell:
        emitChar('\t');
        return;
    case Kw::SoftBreak: // \page \sect \column: end a paragraph that has text, add none
        flushHighSurrogate();
        if (!m_sink.paragraphEmpty())
            emitParagraph();
        return;
    case Kw::Char:
        emitChar(kw->ch);
        return;
    default:
        return;
    }
}

// Text that is not RTF: Windows-1252, CR LF / CR / LF as paragraph breaks.
template <typename Sink> void Parser<Sink>::runPlain()
{
    m_cur = Group();
    const char16_t *table = RtfCodepage::highTable1252();
    char16_t buffer[512];
    qsizetype n = 0;
    auto flush = [&] {
        if (n)
            m_sink.text(buffer, n, m_cur.chr);
        n = 0;
    };
    while (m_p < m_end) {
        const uchar c = *m_p++;
        if (c == '\r' || c == '\n') {
            if (c == '\r' && m_p < m_end && *m_p == '\n')
                ++m_p;
            flush();
            m_sink.paragraph(m_cur);
            continue;
        }
        if (c < 0x20 && c != '\t')
            continue;
        buffer[n++] = c < 0x80 ? char16_t(c) : table[c - 0x80];
        if (n == qsizetype(std::size(buffer)))
            flush();
    }
    flush();
    m_sink.finish(m_cur);
}

inline bool isRtf(const QByteArray &input)
{
    return input.startsWith("{\\rtf");
}

} // namespace RtfInternal
