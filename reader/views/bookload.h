#pragma once

#include "sectionrecords.h"
#include "verseindex.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// A book of a translation as a reading view reads it: the formatted text goes into a document;
// the verse and heading records and, for the book view, the page table of its font size come
// back.
struct LoadedBook
{
    VerseIndex index;
    // Empty when the text or the table could not be read: pages without their text show
    // nothing.
    QList<PageBreakRecord> pages;
    // What could not be read, each message once (a missing file fails every part alike).
    // The parts that were read are still shown.
    QStringList problems;
};

namespace BookLoad {

// The text view's kind: the text keeps the sizes the file gives it, no page table is read.
constexpr int OwnSizes = 0;

// fontKind is the book font size, which picks the text's point size and the page table, or
// OwnSizes.
LoadedBook load(const QString &path, int bookIndex, int fontKind, QTextDocument *text);

} // namespace BookLoad
