#pragma once

#include <QString>

// The sentence around a selection: from just after the previous ".", "?", "!" or ":" to the
// next one, that mark included.
namespace SentenceRange {

struct Range
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The length may reach one past the end of the text when no mark follows; the text control
// clips it.
Range around(const QString &text, qsizetype selectionStart, qsizetype selectionLength);

bool isSentenceEnd(QChar c);

} // namespace SentenceRange
