#pragma once

#include "textfindstate.h"

#include <QString>

class QTextEdit;

// Find-next in a text control: the same search goes on after its previous match, any other
// search starts at the top, and at the end the user is asked whether to start again.
class TextSearch
{
public:
    // True when a match was shown: on top, selected, with the focus in the text. A match at
    // position 0 (the book's title) counts as none; an empty text finds nothing.
    bool findNext(QTextEdit *text, const QString &needle, bool matchCase, bool wholeWord);

    const TextFindState &state() const { return m_state; }

    static QString notFoundQuestion()
    {
        return QStringLiteral("Text nicht gefunden ,vom Textanfang suchen ?");
    }

private:
    TextFindState m_state;
};
