#include "textsearch.h"

#include "textplacement.h"

#include "messagesink.h"
#include "textfinder.h"

#include <QTextEdit>

bool TextSearch::findNext(QTextEdit *text, const QString &needle, bool matchCase, bool wholeWord)
{
    if (needle.isEmpty())
        return false;
    m_state.begin(needle, matchCase, wholeWord);
    const QString plain = text->document()->toPlainText();
    const TextFinder finder(needle, matchCase, wholeWord);
    for (;;) {
        const qsizetype at = finder.find(plain, m_state.nextStart);
        if (at > 0) {
            text->setFocus();
            TextPlacement::showAtTop(text, int(at));
            TextPlacement::select(text, int(at), int(needle.size()));
            text->setFocus();
            m_state.nextStart = qint32(at + 1);
            return true;
        }
        m_state.nextStart = 0;
        if (!Messages::ask(notFoundQuestion(), QStringLiteral("Suche"),
                           MessageSink::Icon::Question))
            return false;
    }
}
