#include "markedtextcolouring.h"

#include "markedtextlist.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace MarkedTextColouring {

void apply(QTextDocument *document, const MarkedTextList &marked, int translation, int book,
           const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    const int end = document->characterCount() - 1;
    for (const int slot : marked.slotsOf(translation, book)) {
        const MarkedTextEntry &entry = marked.at(slot);
        QTextCursor range(document);
        range.setPosition(std::clamp(entry.start, 0, end));
        range.setPosition(std::clamp(entry.start + entry.length, 0, end), QTextCursor::KeepAnchor);
        range.mergeCharFormat(format);
    }
}

} // namespace MarkedTextColouring
