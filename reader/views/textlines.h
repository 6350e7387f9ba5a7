#pragma once

class QTextDocument;

// Line and column of a position as the reader sees them on screen: lines are the laid-out
// lines of the whole document, wrapped lines counted.
namespace TextLines {

struct LineColumn
{
    int line = 0;   // 0-based
    int column = 1; // 1-based within its line
};

// Lays the document out as far as the position when it has not been yet.
LineColumn at(QTextDocument *document, int position);

} // namespace TextLines
