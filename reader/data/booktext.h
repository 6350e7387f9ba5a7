#pragma once

#include "result.h"

#include <QSizeF>
#include <QString>

class QTextDocument;

namespace BookText {

// Loads the rich text of a book (section 256) into the document. Unless keepSize is set, the
// whole text gets the point size of the page-table kind (10, 12 or 14; other kinds count as
// the small one). A failure leaves the document as it was and carries the message the caller
// shows (UserMessage::dataError): "Keine Daten !" or the reader's unexpected error.
Result<bool> load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
                  bool keepSize);

void setPointSize(QTextDocument *document, int pointSize);

// While it lives, the document's layout ignores edits; when the last pause ends, the layout
// starts afresh and lazily: the first page at once, the rest while the program is idle.
// Without it a whole book is laid out line by line as it is read, and a view's caret, carried
// to the end of the text by the insertions, makes the view lay it all out once more when the
// caret is moved: a view places its caret while the pause lasts.
class LayoutPause
{
public:
    explicit LayoutPause(QTextDocument *document);
    ~LayoutPause();
    LayoutPause(const LayoutPause &) = delete;
    LayoutPause &operator=(const LayoutPause &) = delete;

private:
    QTextDocument *m_document;
};

// The book's rich text as stored (section 256), checked and decompressed; keep lets the
// section cache hold it. Fails as load does.
Result<QByteArray> readRichText(const QString &path, int fileBookPosition, bool keep = true);

// The book's plain text with the positions the records use, without laying it out; fails as
// load does.
Result<QString> readPlainText(const QString &path, int fileBookPosition);

} // namespace BookText
