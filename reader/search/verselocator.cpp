#include "verselocator.h"

#include <algorithm>

VerseLocator::VerseLocator(const QString &plainText, const QList<VerseIndexRecord> &verseIndex)
    : m_text(plainText)
{
    m_records.reserve(verseIndex.size() + 2);
    m_records.append({0, 0, 0});
    m_records.append(verseIndex);
    // The end counts the closing paragraph mark as the document does (characterCount()), so
    // that the last verse keeps its last character.
    m_records.append({0, 0, qint32(plainText.size() + 1)});
    m_highest.reserve(m_records.size());
    qint32 highest = m_records.constFirst().position;
    for (const VerseIndexRecord &r : std::as_const(m_records)) {
        highest = std::max(highest, r.position);
        m_highest.append(highest);
    }
}

qsizetype VerseLocator::recordAt(qint32 position) const
{
    // The first record greater than the position is the first whose running highest is.
    const auto u = std::upper_bound(m_highest.cbegin() + 1, m_highest.cend(), position);
    if (u == m_highest.cend())
        return m_records.size() - 1;
    return (u - m_highest.cbegin()) - 1;
}

QString VerseLocator::verseText(qsizetype w) const
{
    if (w < 0 || w + 1 >= m_records.size())
        return {};
    const qint32 from = m_records[w].position;
    const qint32 length = m_records[w + 1].position - from;
    if (length <= 0 || from < 0)
        return {};
    const qsizetype start = from < 2 ? from : from - 1;
    // Only what a result line can show is copied, not the rest of a damaged book.
    const qsizetype max = SearchMatch::MaxVerseTextLength;
    QString text = m_text.mid(start, std::min<qsizetype>(length, max));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    if (length > max)
        text = text.first(std::min(text.size(), max - 1)) + QChar(0x2026);
    return text;
}
