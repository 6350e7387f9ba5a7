#include "rtfwriter.h"

#include "rtfcodepage_p.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>

#include <cmath>

// What is written
// ---------------
// {\rtf1\ansi\ansicpg1252\uc1{\fonttbl...}{\colortbl;...}
// \pard<paragraph properties> \plain<character properties> text ... \par
// ...                                                     (no \par after the last block)
// }
// Font 0 is the document's default family, so other programs show runs without a family in
// it; no \deff is written, so RtfReader leaves such runs without a family, as they were.
// Character properties are written after \plain whenever they change from one run to the next.
// An empty paragraph gets its block character format (its height depends on it).
// Not written: images and other objects (U+FFFC; a U+FFFD stands in their place, so positions
// stay), tables and frames (their cells come out as paragraphs, so the plain text and its
// positions stay the same), lists, links, line height.

namespace {

struct CharKey
{
    bool bold = false;
    bool italic = false;
    bool strike = false;
    int underline = 0; // RTF underline kind, 0 none
    int halfPoints = 0;
    int font = -1;
    int fg = 0; // colour table index, 0: none
    int bg = 0;
    int valign = 0; // 1 super, 2 sub
    bool operator==(const CharKey &) const = default;
};

class Writer
{
public:
    explicit Writer(const QTextDocument *document)
        : m_document(document)
    {
    }

    QByteArray write();

private:
    void collect();
    QString familyOf(const QTextCharFormat &f) const;
    int fontIndex(const QString &family);
    int colorIndex(const QBrush &brush);
    CharKey keyOf(const QTextCharFormat &f);
    void writeCharKey(const CharKey &k);
    void writeBlockFormat(const QTextBlock &block);
    void word(const char *w)
    {
        m_out += w;
        m_needDelimiter = true;
    }
    void word(const char *w, int n)
    {
        m_out += w;
        m_out += QByteArray::number(n);
        m_needDelimiter = true;
    }
    void literal(char c)
    {
        if (m_needDelimiter)
            m_out += ' ';
        m_out += c;
        m_needDelimiter = false;
    }
    void escapedText(const QString &text, bool inName = false);
    void escapedName(const QString &name);

    const QTextDocument *m_document;
    QByteArray m_out;
    bool m_needDelimiter = false;
    QStringList m_fonts;
    QHash<QString, int> m_fontIndex;
    QList<QRgb> m_colors; // colour table entries 1..n
    QHash<QRgb, int> m_colorIndex;
};

QString Writer::familyOf(const QTextCharFormat &f) const
{
    const QStringList families = f.property(QTextFormat::FontFamilies).toStringList();
    for (const QString &family : families) {
        if (!family.isEmpty())
            return family;
    }
    return f.property(QTextFormat::FontFamily).toString();
}

int Writer::fontIndex(const QString &family)
{
    auto it = m_fontIndex.constFind(family);
    if (it != m_fontIndex.constEnd())
        return *it;
    const int index = int(m_fonts.size());
    m_fonts.append(family);
    m_fontIndex.insert(family, index);
    return index;
}

int Writer::colorIndex(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0;
    const QRgb rgb = brush.color().rgb() | 0xff000000u;
    auto it = m_colorIndex.constFind(rgb);
    if (it != m_colorIndex.constEnd())
        return *it;
    m_colors.append(rgb);
    const int index = int(m_colors.size());
    m_colorIndex.insert(rgb, index);
    return index;
}

CharKey Writer::keyOf(const QTextCharFormat &f)
{
    CharKey k;
    k.bold = f.fontWeight() > QFont::Medium;
    k.italic = f.fontItalic();
    k.strike = f.fontStrikeOut();
    switch (f.underlineStyle()) {
    case QTextCharFormat::SingleUnderline:
        k.underline = 1;
        break;
    case QTextCharFormat::DotLine:
        k.underline = 2;
        break;
    case QTextCharFormat::DashUnderline:
        k.underline = 3;
        break;
    case QTextCharFormat::DashDotLine:
        k.underline = 4;
        break;
    case QTextCharFormat::DashDotDotLine:
        k.underline = 5;
        break;
    case QTextCharFormat::WaveUnderline:
        k.underline = 6;
        break;
    default: // NoUnderline, SpellCheckUnderline (a transient marking)
        k.underline = f.hasProperty(QTextFormat::FontUnderline) && f.fontUnderline() ? 1 : 0;
        break;
    }
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        k.halfPoints = int(std::lround(f.fontPointSize() * 2));
    else if (f.hasProperty(QTextFormat::FontPixelSize) &&
             f.intProperty(QTextFormat::FontPixelSize) > 0)
        k.halfPoints = int(std::lround(f.intProperty(QTextFormat::FontPixelSize) * 1.5)); // 96 dpi
    k.halfPoints = std::clamp(k.halfPoints, 0, 3276);
    const QString family = familyOf(f);
    k.font = family.isEmpty() ? -1 : fontIndex(family);
    k.fg = f.hasProperty(QTextFormat::ForegroundBrush) ? colorIndex(f.foreground()) : 0;
    k.bg = f.hasProperty(QTextFormat::BackgroundBrush) ? colorIndex(f.background()) : 0;
    switch (f.verticalAlignment()) {
    case QTextCharFormat::AlignSuperScript:
        k.valign = 1;
        break;
    case QTextCharFormat::AlignSubScript:
        k.valign = 2;
        break;
    default:
        break;
    }
    return k;
}

void Writer::collect()
{
    // Font 0: the document's default family (see above); then the families in use.
    fontIndex(m_document->defaultFont().family());
    for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
        if (b.length() <= 1) // empty: its block character format is written
            keyOf(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            keyOf(it.fragment().charFormat());
    }
}

void Writer::writeCharKey(const CharKey &k)
{
    word("\\plain");
    if (k.font >= 0)
        word("\\f", k.font);
    if (k.halfPoints > 0)
        word("\\fs", k.halfPoints);
    if (k.bold)
        word("\\b");
    if (k.italic)
        word("\\i");
    static const char *const underlines[] = {"",          "\\ul",       "\\uld",   "\\uldash",
                                             "\\uldashd", "\\uldashdd", "\\ulwave"};
    if (k.underline > 0 && k.underline <= 6)
        word(underlines[k.underline]);
    if (k.strike)
        word("\\strike");
    if (k.fg > 0)
        word("\\cf", k.fg);
    if (k.bg > 0)
        word("\\highlight", k.bg);
    if (k.valign == 1)
        word("\\super");
    else if (k.valign == 2)
        word("\\sub");
}

void Writer::writeBlockFormat(const QTextBlock &block)
{
    const QTextBlockFormat f = block.blockFormat();
    word("\\pard");
    if (f.hasProperty(QTextFormat::BlockAlignment)) {
        const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            word("\\qc");
        else if (a & Qt::AlignJustify)
            word("\\qj");
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            word("\\qr");
        else
            word("\\ql");
    }
    auto twips = [](double px) { return int(std::lround(std::clamp(px, -2112.0, 2112.0) * 15)); };
    const double left = f.leftMargin() + f.indent() * m_document->indentWidth();
    if (int t = twips(left))
        word("\\li", t);
    if (int t = twips(f.rightMargin()))
        word("\\ri", t);
    if (int t = twips(f.textIndent()))
        word("\\fi", t);
    if (int t = twips(f.topMargin()); t > 0)
        word("\\sb", t);
    if (int t = twips(f.bottomMargin()); t > 0)
        word("\\sa", t);
}

void Writer::escapedText(const QString &text, bool inName)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        // In a font name only characters count: no \tab or \line, no dropped characters.
        const bool plainUnicode = inName && (c < 0x20 || c == 0x2028 || c == 0xFFFC);
        switch (plainUnicode ? 0 : c) {
        case u'\\':
            m_out += "\\\\";
            m_needDelimiter = false;
            continue;
        case u'{':
            m_out += "\\{";
            m_needDelimiter = false;
            continue;
        case u'}':
            m_out += "\\}";
            m_needDelimiter = false;
            continue;
        case u'\t':
            word("\\tab");
            continue;
        case 0x2028:
            word("\\line");
            continue;
        case 0x00A0:
            m_out += "\\~";
            m_needDelimiter = false;
            continue;
        case 0x00AD:
            m_out += "\\-";
            m_needDelimiter = false;
            continue;
        case 0x2011:
            m_out += "\\_";
            m_needDelimiter = false;
            continue;
        case 0xFFFC: // an image or other object: U+FFFD in its place, so positions stay
            m_out += "\\u-3?";
            m_needDelimiter = false;
            continue;
        default:
            break;
        }
        if (c < 0x20 && !inName)
            continue; // control characters have no place in text
        if (c < 0x80 && c >= 0x20) {
            literal(char(c));
            continue;
        }
        const int byte = RtfCodepage::encode1252(c);
        if (byte >= 0x80) {
            static const char hex[] = "0123456789abcdef";
            m_out += "\\'";
            m_out += hex[byte >> 4];
            m_out += hex[byte & 15];
            m_needDelimiter = false;
            continue;
        }
        // Anything else as \uN with a '?' for readers without Unicode (\uc1); surrogate pairs
        // as two \uN.
        m_out += "\\u";
        m_out += QByteArray::number(int(qint16(c)));
        m_out += '?';
        m_needDelimiter = false;
    }
}

void Writer::escapedName(const QString &name)
{
    QString clean = name;
    clean.replace(u';', u' '); // RTF font names end at ';' and have no escape for it
    escapedText(clean, true);
}

QByteArray Writer::write()
{
    collect();

    m_out.reserve(1024 + m_document->characterCount() * 2);
    m_out += "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    m_out += "{\\fonttbl";
    for (int i = 0; i < m_fonts.size(); ++i) {
        m_out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0";
        m_needDelimiter = true;
        escapedName(m_fonts.at(i));
        m_out += ";}";
        m_needDelimiter = false;
    }
    m_out += "}";
    if (!m_colors.isEmpty()) {
        m_out += "{\\colortbl;";
        for (const QRgb rgb : std::as_const(m_colors)) {
            m_out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" +
                     QByteArray::number(qGreen(rgb)) + "\\blue" + QByteArray::number(qBlue(rgb)) +
                     ";";
        }
        m_out += "}";
    }
    m_out += '\n';

    CharKey current; // what \plain gives
    for (QTextBlock b = m_document->begin(); b.isValid(); b = b.next()) {
        writeBlockFormat(b);
        if (b.length() <= 1) {
            const CharKey k = keyOf(b.charFormat());
            if (!(k == current)) {
                writeCharKey(k);
                current = k;
            }
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const CharKey k = keyOf(fragment.charFormat());
            if (!(k == current)) {
                writeCharKey(k);
                current = k;
            }
            escapedText(fragment.text());
        }
        if (b.next().isValid()) {
            m_out += "\\par\n";
            m_needDelimiter = false;
        }
    }
    m_out += "}\n";
    return m_out;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument *document)
{
    if (!document)
        return QByteArray("{\\rtf1\\ansi\\ansicpg1252\\uc1}\n");
    return Writer(document).write();
}

QByteArray RtfWriter::write(const QTextDocumentFragment &fragment)
{
    QTextDocument document;
    if (!fragment.isEmpty())
        QTextCursor(&document).insertFragment(fragment);
    return Writer(&document).write();
}
