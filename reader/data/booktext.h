#pragma once

#include <QString>

#include <optional>

class QTextDocument;

namespace BookText {

// Loads the rich text of a book (section 256) into the document. Unless keepSize is set, the
// whole text gets the point size of the page-table kind (10, 12 or 14; other kinds count as
// the small one). On failure shows "Keine Daten !" and leaves the document as it was.
bool load(const QString &path, int fileBookPosition, QTextDocument *document, int kind,
          bool keepSize);

void setPointSize(QTextDocument *document, int pointSize);

// The book's plain text with the positions the records use, without laying it out; after
// "Keine Daten !" nothing when the section cannot be read.
std::optional<QString> readPlainText(const QString &path, int fileBookPosition);

} // namespace BookText
