#pragma once

#include "sectionrecords.h"
#include "verseindex.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocument;

// A book of a translation as the book view reads it: the formatted text goes into a document;
// the verse and heading records and the page table of the font size come back.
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

// fontKind is the book font size, which picks the text's point size and the page table.
LoadedBook load(const QString &path, int bookIndex, int fontKind, QTextDocument *text);

} // namespace BookLoad
