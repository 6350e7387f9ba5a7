#pragma once

#include "result.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

// Prints a text the way readers want it on paper: a title line at the top of every page
// ("Psalm 23 – Lutherbibel 1912"), the text below it, and "Seite n von N" at the bottom.
// Honours the page range and the number of copies chosen in the print dialog.
namespace TextPrint {

// The title of a page from the first and last text positions printed on it.
using PageTitle = std::function<QString(int firstPosition, int lastPosition)>;

// How many pages the text takes on device's pages, below the title and above the number.
int pageCount(const QTextDocument &text, QPagedPaintDevice &device);

// Prints every page of the chosen range; returns how many pages went to the printer, or a
// German message when nothing could be printed (no printer, a file that cannot be written).
Result<int> print(const QTextDocument &text, QPrinter &printer, const PageTitle &titleOf);

} // namespace TextPrint
