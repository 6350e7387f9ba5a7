/*
 * Turns a wanted passage, which may be incomplete, into a full place in a book. An explicit
 * position counts first, then the passage's own, then that of its heading; failing these, chapter
 * and verse decide through the selector entries.
 */
#include "passageplace.h"

#include "selectorentries.h"

#include "passageselection.h"
#include "verseindex.h"

#include <algorithm>

namespace PassagePlace {

int headingAt(const VerseIndex &index, qint32 position)
{
    if (index.headings().isEmpty())
        return Passage::None;
    // Text before the first heading is counted under heading 1.
    return std::max(index.headingNumberAt(position), 1);
}

Passage resolve(const VerseIndex &index, const Passage &wanted, qint32 position)
{
    Passage place = Passage::at(wanted.translation, wanted.book);
    if (position < 0)
        position = wanted.position;
    if (position < 0 && wanted.hasHeading() && !index.headings().isEmpty()) {
        const int entry =
            PassageSelection::keptEntry(wanted.headingEntry(), int(index.headings().size()));
        place.heading = Passage::numberOf(entry);
        position = index.headings().at(entry).position;
    }
    if (position >= 0) {
        const ChapterVerse within = index.containingVerse(position);
        place.chapter = wanted.hasChapter() ? wanted.chapter : within.chapter;
        // A wanted chapter without a verse means its verse 1, even if the position lies in verse
        // 9; without a wanted chapter the verse at the position is taken.
        place.verse = wanted.hasVerse() ? wanted.verse : wanted.hasChapter() ? 1 : within.verse;
        if (!place.hasHeading())
            place.heading = wanted.hasHeading() ? wanted.heading : headingAt(index, position);
        place.position = position;
        return place;
    }
    const QList<SelectorEntry> chapters = SelectorEntries::chapters(index.verses());
    if (chapters.isEmpty()) {
        place.position = 0;
        return place;
    }
    // A negative entry, as for no choice, becomes the first chapter; keptEntry() then fits it to
    // this book's number of chapters.
    const int chapterEntry =
        PassageSelection::keptEntry(std::max(wanted.chapterEntry(), 0), int(chapters.size()));
    place.chapter = Passage::numberOf(chapterEntry);
    const QList<SelectorEntry> verses =
        SelectorEntries::verses(index.verses(), chapters.at(chapterEntry).text.toInt());
    // A chapter without verses leads to its own start, and the verse stays unset.
    if (verses.isEmpty()) {
        place.position = chapters.at(chapterEntry).position;
    } else {
        const int verseEntry =
            PassageSelection::keptEntry(std::max(wanted.verseEntry(), 0), int(verses.size()));
        place.verse = Passage::numberOf(verseEntry);
        place.position = verses.at(verseEntry).position;
    }
    place.heading = headingAt(index, place.position);
    return place;
}

} // namespace PassagePlace
