/*
 * Fills a document by running the parser into a DocumentSink, with undo recording off meanwhile
 * and its previous setting restored afterwards.
 */
#include "rtfreader.h"

#include "rtfparser_p.h"
#include "rtfsinks_p.h"

#include <QTextCursor>
#include <QTextDocument>

using namespace RtfInternal;

bool RtfReader::read(const QByteArray &rtf, QTextDocument *document, qreal pointSize)
{
    if (!document)
        return false;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();

    const bool rtfInput = isRtf(rtf);
    Tables tables;
    {
        // The sink edits through its own cursor; this outer edit block groups all its insertions
        // into one change.
        QTextCursor editCursor(document);
        editCursor.beginEditBlock();
        DocumentSink sink(document, tables, pointSize);
        Parser<DocumentSink> parser(rtf, tables, sink);
        if (rtfInput)
            parser.runRtf();
        else
            parser.runPlain();
        editCursor.endEditBlock();
    }
    document->setUndoRedoEnabled(undo);
    return rtfInput;
}
