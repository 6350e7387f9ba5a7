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
    m_sorted = std::is_sorted(m_records.cbegin(), m_records.cend(),
                              [](const VerseIndexRecord &a, const VerseIndexRecord &b) {
                                  return a.position < b.position;
                              });
}

qsizetype VerseLocator::recordAt(qint32 position) const
{
    const auto greater = [position](const VerseIndexRecord &r) { return r.position > position; };
    auto u = m_records.cend();
    if (m_sorted) {
        u = std::upper_bound(m_records.cbegin() + 1, m_records.cend(), position,
                             [](qint32 p, const VerseIndexRecord &r) { return p < r.position; });
    } else {
        // A damaged index out of order: only the scan from the front gives the same answer.
        u = std::find_if(m_records.cbegin() + 1, m_records.cend(), greater);
    }
    if (u == m_records.cend())
        return m_records.size() - 1;
    return (u - m_records.cbegin()) - 1;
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
    QString text = m_text.mid(start, length);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    return text;
}
