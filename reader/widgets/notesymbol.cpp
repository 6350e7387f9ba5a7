/*
 * Builds the note indicator for a range of text and carries its state over to the symbol's
 * visibility, balloon and tooltip.
 */
#include "notesymbol.h"

#include "navigator.h"
#include "noteindicator.h"

#include <QWidget>

namespace NoteSymbol {

void update(QWidget *symbol, Navigator &navigator, const NoteList &notes, int translation, int book,
            qint32 first, qint32 last)
{
    const NoteIndicator indicator = NoteIndicator::build(notes, translation, book, first, last);
    symbol->setVisible(indicator.isShown());
    const bool balloon = navigator.setNoteTip(symbol, indicator.title, indicator.text);
    // An empty string clears a tooltip left from an earlier range.
    symbol->setToolTip(indicator.isShown() && !balloon ? indicator.toolTip() : QString());
}

} // namespace NoteSymbol
