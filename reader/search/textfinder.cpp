/*
 * Searches forward with a prepared string matcher and, for whole words, drops every candidate that
 * touches a letter or digit. The neighbours are read as full code points, so letters stored as
 * surrogate pairs count too.
 */
#include "textfinder.h"

namespace {

bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

// The code point that ends just before position; a surrogate pair counts as one.
char32_t codePointBefore(QStringView text, qsizetype position)
{
    const QChar c = text[position - 1];
    // Needs a position of at least 1, which isWholeWord() checks first. A low surrogate without
    // its partner is judged on its own.
    if (c.isLowSurrogate() && position >= 2 && text[position - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[position - 2], c);
    return c.unicode();
}

char32_t codePointAt(QStringView text, qsizetype position)
{
    const QChar c = text[position];
    if (c.isHighSurrogate() && position + 1 < text.size() && text[position + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[position + 1]);
    return c.unicode();
}

} // namespace

TextFinder::TextFinder(const QString &needle, bool matchCase, bool wholeWords)
    : m_matcher(needle, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive)
    , m_length(needle.size())
    , m_wholeWords(wholeWords)
{
}

qsizetype TextFinder::find(QStringView text, qsizetype from) const
{
    if (m_length == 0 || from < 0)
        return -1;
    // Going on by one character keeps overlapping candidates: as a whole word, "a a" in "ba a a"
    // fails at 1 but matches at 3.
    for (qsizetype at = m_matcher.indexIn(text, from); at >= 0;
         at = m_matcher.indexIn(text, at + 1)) {
        if (!m_wholeWords || isWholeWord(text, at, m_length))
            return at;
    }
    return -1;
}

bool TextFinder::isWholeWord(QStringView text, qsizetype position, qsizetype length)
{
    if (position > 0 && isWordCharacter(codePointBefore(text, position)))
        return false;
    const qsizetype end = position + length;
    // The end of the text counts as a word boundary.
    return end >= text.size() || !isWordCharacter(codePointAt(text, end));
}
