#include "textbuilder.h"

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2013' || c == u'\u2014';
}

// Quotation marks whose direction depends on the language: decided from their neighbours.
bool isAmbiguousQuote(QChar c)
{
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u'\u2018': // ‘
    case u'\u2019': // ’
    case u'\u201C': // “
    case u'\u201D': // ”
    case u'\u00AB': // «
    case u'\u00BB': // »
        return true;
    default:
        return false;
    }
}

// n follows the gap, nn follows n (null at the end). True: no space before n.
bool closesAfterGap(QChar previous, QChar n, QChar nn)
{
    switch (n.unicode()) {
    case u'.':
    case u',':
    case u';':
    case u':':
    case u'!':
    case u'?':
    case u')':
    case u']':
    case u'}':
    case u'\u2026': // …
        return true;
    default:
        break;
    }
    if (!isAmbiguousQuote(n))
        return false;
    if ((n == u'\u2019' || n == u'\'') && isWordChar(previous))
        return true; // an apostrophe: God's
    // An opening quotation mark is followed by a word; a closing one by a space or punctuation.
    return nn.isNull() || !isWordChar(nn);
}

// p ends the text before the gap, p2 precedes p (null at the start). True: no space after p.
bool opensBeforeGap(QChar p, QChar p2)
{
    switch (p.unicode()) {
    case u'(':
    case u'[':
    case u'{':
    case u'\u201E': // „
    case u'\u201A': // ‚
    case u'\u00BF': // ¿
    case u'\u00A1': // ¡
        return true;
    default:
        break;
    }
    if (!isAmbiguousQuote(p))
        return false;
    return p2.isNull() || p2 == u' ' || p2 == u'(' || p2 == u'[' || isDash(p2);
}

} // namespace

void TextBuilder::appendGap()
{
    m_raw.append(QChar(gapCharacter()));
}

qsizetype TextBuilder::beginNote()
{
    const qsizetype mark = m_raw.size();
    m_raw.append(u" [");
    return mark;
}

void TextBuilder::endNote(qsizetype mark)
{
    if (mark < 0 || mark + 2 > m_raw.size()) {
        appendGap();
        return;
    }
    const auto isBlank = [](QChar c) { return c.unicode() == gapCharacter() || c.isSpace(); };
    // The note's text without the blanks at its edges: "[ Assur ]" -> "[Assur]".
    while (m_raw.size() > mark + 2 && isBlank(m_raw.back()))
        m_raw.chop(1);
    qsizetype start = mark + 2;
    while (start < m_raw.size() && isBlank(m_raw.at(start)))
        ++start;
    m_raw.remove(mark + 2, start - (mark + 2));
    if (m_raw.size() == mark + 2) {
        m_raw.truncate(mark); // an empty note leaves nothing
    } else if (isBracketed(QStringView(m_raw).mid(mark + 2))) {
        m_raw.remove(mark + 1, 1); // "[1.Mose 10,3]" stays as it is, not "[[1.Mose 10,3]]"
    } else {
        m_raw.append(QLatin1Char(']'));
    }
    appendGap();
}

bool TextBuilder::isBracketed(QStringView text)
{
    if (!text.startsWith(u'[') || !text.endsWith(u']'))
        return false;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'[')
            ++depth;
        else if (text[i] == u']' && --depth == 0)
            return i == text.size() - 1;
    }
    return false;
}

QString TextBuilder::take()
{
    QString text = normalized(m_raw);
    m_raw.clear();
    return text;
}

QString TextBuilder::normalized(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    bool pendingSpace = false;
    bool pendingGap = false;
    const qsizetype size = raw.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = raw[i];
        if (c.unicode() == gapCharacter()) {
            pendingGap = true;
            continue;
        }
        if (c.isSpace()) {
            pendingSpace = true;
            continue;
        }
        if (!out.isEmpty() && (pendingSpace || pendingGap)) {
            bool space = true;
            if (pendingGap) {
                const QChar p = out.back();
                const QChar p2 = out.size() > 1 ? out.at(out.size() - 2) : QChar();
                QChar nn;
                if (i + 1 < size && raw[i + 1].unicode() != gapCharacter() && !raw[i + 1].isSpace())
                    nn = raw[i + 1];
                if (closesAfterGap(p, c, nn) || opensBeforeGap(p, p2))
                    space = false;
                else if (pendingSpace)
                    space = true;
                else if (isDash(p) || isDash(c))
                    space = false;
            }
            if (space)
                out.append(QLatin1Char(' '));
        }
        pendingSpace = false;
        pendingGap = false;
        out.append(c);
    }
    return out;
}
