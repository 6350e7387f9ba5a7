#include "verseindexcache.h"

#include "bookcatalogue.h"
#include "translationtable.h"

VerseIndexCache::VerseIndexCache(const TranslationTable &table)
    : m_table(table)
{
}

ChapterVerse VerseIndexCache::chapterAtPosition(int translation, int book, qint32 position)
{
    if (translation < 0 || translation >= TranslationTable::SlotCount || book < 0 ||
        book >= BookCatalogue::BookCount)
        return {};
    const int key = translation * 256 + book;
    auto it = m_indexes.constFind(key);
    if (it == m_indexes.cend()) {
        it = m_indexes.insert(
            key, SectionRecords::readVerseIndex(m_table.path(translation),
                                                BookCatalogue::fileBookNumber(book) - 1));
    }
    return SectionRecords::chapterAtPosition(*it, position);
}
