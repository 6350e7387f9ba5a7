#pragma once

#include "sectionrecords.h"

#include <QList>

class QTextDocument;

// How the book view lays out a page: a text box of 253 x 405 pixels without margins, text
// laid out with design metrics on a 96-dpi device so that page tables made by the builder fit
// the pages on every screen. The book view prepares its page boxes the same way.
namespace BookPageLayout {

constexpr int PageWidth = 253;
constexpr int PageHeight = 405;

void prepare(QTextDocument *document);

// The page table of a prepared document at its current point size: pages break between
// lines, and every character belongs to exactly one page.
QList<PageBreakRecord> paginate(QTextDocument *document);

} // namespace BookPageLayout
