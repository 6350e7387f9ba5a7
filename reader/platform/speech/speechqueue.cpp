/*
 * Keeps samples and words in two growing lists with a read mark for each; what was read stays
 * until clear(), so sample positions remain valid.
 */
#include "speechqueue.h"

#include <algorithm>

void SpeechQueue::append(const SpeechAudio &audio)
{
    // Taken before the samples are added: with 1000 queued, a word at 200 of the new audio moves
    // to 1200.
    const qint64 base = m_samples.size();
    m_samples += audio.samples;
    for (SpeechWord word : audio.words) {
        word.sample += base;
        m_words.append(word);
    }
}

void SpeechQueue::clear()
{
    m_samples.clear();
    m_words.clear();
    m_read = 0;
    m_nextWord = 0;
}

int SpeechQueue::read(qint16 *samples, int count)
{
    const int n = int(std::min<qint64>(count, m_samples.size() - m_read));
    if (n <= 0)
        return 0;
    std::copy_n(m_samples.constData() + m_read, n, samples);
    m_read += n;
    return n;
}

QList<SpeechWord> SpeechQueue::takeWordsUpTo(qint64 sample)
{
    QList<SpeechWord> reached;
    // Stops at the first later word, so words have to be appended in ascending sample order.
    while (m_nextWord < m_words.size() && m_words[m_nextWord].sample <= sample)
        reached.append(m_words[m_nextWord++]);
    return reached;
}
