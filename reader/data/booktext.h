#pragma once

#include "result.h"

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

// The book's plain text with the positions the records use, without laying it out; fails as
// load does.
Result<QString> readPlainText(const QString &path, int fileBookPosition);

} // namespace BookText
