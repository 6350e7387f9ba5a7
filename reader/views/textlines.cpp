#include "textlines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace TextLines {

LineColumn at(QTextDocument *document, int position)
{
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid())
        return {};
    // Asking for the block's rectangle makes the layout reach it.
    document->documentLayout()->blockBoundingRect(block);
    int line = 0;
    // Adds up the wrapped lines of the blocks before this one; the line within the block is added
    // below.
    for (QTextBlock b = document->begin(); b.isValid() && b != block; b = b.next())
        line += b.layout() ? b.layout()->lineCount() : 0;
    const QTextLayout *layout = block.layout();
    const int inBlock = position - block.position();
    int lineStart = block.position();
    if (layout && layout->lineCount() > 0) {
        const QTextLine textLine = layout->lineForTextPosition(inBlock);
        if (textLine.isValid()) {
            line += textLine.lineNumber();
            lineStart = block.position() + textLine.textStart();
        }
    }
    // Position 145 in a block at 100 whose wrapped line starts at offset 40 gives column 6.
    // Without a laid-out line the column counts from the block's start.
    return {line, position - lineStart + 1};
}

} // namespace TextLines
