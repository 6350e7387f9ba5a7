#pragma once

#include "textfindstate.h"

#include <QString>

class QTextEdit;

// Find-next in a text control: the same search goes on after its previous match, any other
// search starts at the top, and at the end the user is asked whether to start again. The text
// view shows the match in its text; the book view asks first and shows its page.
class TextSearch
{
public:
    // The next match in plain: its position, or -1 when the user declined to start again at
    // the top. A match at position 0 (the book's title) counts as none; an empty needle finds
    // nothing and asks nothing.
    qsizetype findNextIn(const QString &plain, const QString &needle, bool matchCase,
                         bool wholeWord);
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
