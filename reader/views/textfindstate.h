#pragma once

#include <QString>

// What a text view remembers of its previous search, so that the same search goes on after
// its last match and any other search starts again at the beginning.
struct TextFindState
{
    qint32 nextStart = 0;
    QString lastText;
    bool lastMatchCase = false;
    bool lastWholeWord = false;

    // Starts again at 0 when text or an option differs from the previous search.
    void begin(const QString &text, bool matchCase, bool wholeWord)
    {
        if (text == lastText && matchCase == lastMatchCase && wholeWord == lastWholeWord)
            return;
        nextStart = 0;
        lastText = text;
        lastMatchCase = matchCase;
        lastWholeWord = wholeWord;
    }
};
