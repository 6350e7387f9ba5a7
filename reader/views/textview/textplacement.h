#pragma once

class QTextEdit;

// Where the caret of a text control goes and what the control shows of it.
namespace TextPlacement {

// The caret goes to position and the line holding it becomes the first visible line (as far
// as the text reaches below it).
void showAtTop(QTextEdit *text, int position);

// The position of the text at the top of the control's view.
int topPosition(const QTextEdit *text);

// The line holding position becomes the first visible line again (after the control changed
// its width, say); the caret stays where it is.
void scrollToTop(QTextEdit *text, int position);

// The caret goes to position (at most the end) with no selection; the control scrolls as
// little as it must.
void putCaret(QTextEdit *text, int position);

// Selects length characters from start, both limited to the text.
void select(QTextEdit *text, int start, int length);

} // namespace TextPlacement
