#pragma once

#include "speechengine.h"

// The samples waiting to be heard and the words in them. Reading moves through the samples;
// a pause simply stops reading, so the next read goes on at the same sample.
class SpeechQueue
{
public:
    void append(const SpeechAudio &audio);
    void clear();

    // Copies up to count samples and returns how many were copied.
    int read(qint16 *samples, int count);
    qint64 readPosition() const { return m_read; }
    qint64 size() const { return m_samples.size(); }
    bool atEnd() const { return m_read >= m_samples.size(); }

    // The words that start at or before the sample and were not taken before, in order.
    QList<SpeechWord> takeWordsUpTo(qint64 sample);

private:
    QVector<qint16> m_samples;
    QList<SpeechWord> m_words;
    qint64 m_read = 0;
    qsizetype m_nextWord = 0;
};
