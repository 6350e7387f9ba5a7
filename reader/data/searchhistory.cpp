/*
 * Holds a fixed number of search texts, newest first as remember adds them; set writes a slot
 * directly, without trimming or a check for duplicates.
 */
#include "searchhistory.h"

#include "fixedtext.h"

#include <algorithm>

QString SearchHistory::at(int index) const
{
    return index >= 0 && index < Size ? m_texts[index] : QString();
}

void SearchHistory::set(int index, const QString &text)
{
    if (index < 0 || index >= Size) {
        qWarning("SearchHistory: index %d outside 0..%d", index, Size - 1);
        return;
    }
    m_texts[index] = text;
}

QStringList SearchHistory::texts() const
{
    return QStringList(m_texts.begin(), m_texts.end());
}

bool SearchHistory::remember(const QString &text)
{
    const QString entry = FixedText::trimSpaces(text);
    if (entry.isEmpty())
        return false;
    const bool known = std::any_of(m_texts.begin(), m_texts.end(), [&](const QString &t) {
        return FixedText::trimSpaces(t) == entry;
    });
    // A known text keeps its place and does not move to the front.
    if (known)
        return false;
    // Moving from the back keeps overlapping slots from being overwritten early; the oldest text
    // drops out.
    std::move_backward(m_texts.begin(), m_texts.end() - 1, m_texts.end());
    m_texts.front() = entry;
    return true;
}
