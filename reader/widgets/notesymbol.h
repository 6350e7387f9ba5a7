#pragma once

#include <QtGlobal>

class Navigator;
class NoteList;
class QWidget;

// The note symbol of a reading view: shown while notes of the view's translation and book lie
// in a range of text, with their text as a balloon, or as a plain tooltip where the program
// has no balloons. Both views show it the same way.
namespace NoteSymbol {

void update(QWidget *symbol, Navigator &navigator, const NoteList &notes, int translation, int book,
            qint32 first, qint32 last);

} // namespace NoteSymbol
