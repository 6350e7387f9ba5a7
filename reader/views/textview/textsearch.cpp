/*
 * Runs one find-next over the control's plain text and shows the hit there, with the remembered
 * search state deciding where the scan starts.
 */
#include "textsearch.h"

#include "textplacement.h"

#include "messagesink.h"
#include "textfinder.h"

#include <QTextEdit>

qsizetype TextSearch::findNextIn(const QString &plain, const QString &needle, bool matchCase,
                                 bool wholeWord)
{
    if (needle.isEmpty())
        return -1;
    m_state.begin(needle, matchCase, wholeWord);
    const TextFinder finder(needle, matchCase, wholeWord);
    for (;;) {
        const qsizetype at = finder.find(plain, m_state.nextStart);
        if (at > 0) {
            // Going on one character past the start of the match, at 41 after a match at 40, also
            // finds overlapping matches.
            m_state.nextStart = qint32(at + 1);
            return at;
        }
        // Reset before asking, so that after a refusal too the next search starts at the top.
        m_state.nextStart = 0;
        if (!Messages::ask(notFoundQuestion(), QStringLiteral("Suche"),
                           MessageSink::Icon::Question))
            return -1;
    }
}

bool TextSearch::findNext(QTextEdit *text, const QString &needle, bool matchCase, bool wholeWord)
{
    const qsizetype at = findNextIn(text->document()->toPlainText(), needle, matchCase, wholeWord);
    if (at < 0)
        return false;
    text->setFocus();
    TextPlacement::showAtTop(text, int(at));
    // Has to follow showAtTop(), which sets a bare caret and so drops any selection.
    TextPlacement::select(text, int(at), int(needle.size()));
    text->setFocus();
    return true;
}
