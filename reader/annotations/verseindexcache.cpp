/*
 * Answers chapter lookups from one cached index per translation and book. The first lookup reads
 * the verse index from the data file; the book's text is loaded only when the index asks for it at
 * a position, and the cached index is then replaced by one built with the text.
 */
#include "verseindexcache.h"

#include "bibletextfile.h"
#include "bookcatalogue.h"
#include "btdformat.h"
#include "rtfreader.h"
#include "translationtable.h"

// The table is kept by reference and must outlive the cache.
VerseIndexCache::VerseIndexCache(const TranslationTable &table, FailureHandler onFailure)
    : m_table(table)
    , m_onFailure(std::move(onFailure))
{
}

ChapterVerse VerseIndexCache::chapterAtPosition(int translation, int book, qint32 position)
{
    if (translation < 0 || translation >= TranslationTable::SlotCount || book < 0 ||
        book >= BookCatalogue::BookCount)
        return {};
    // Books stay below 256, so keys cannot collide: translation 2, book 39 gives 551.
    const int key = translation * 256 + book;
    const QString path = m_table.path(translation);
    const int fileBookPosition = BookCatalogue::fileBookNumber(book) - 1;
    auto it = m_indexes.find(key);
    if (it == m_indexes.end()) {
        const auto records = SectionRecords::readVerseIndex(path, fileBookPosition);
        if (!records && m_onFailure)
            m_onFailure(records.error());
        // A failed read is cached as an empty index, so the next lookup neither reads the verse
        // index nor reports again.
        it = m_indexes.insert(key, VerseIndex(records.valueOr({})));
    }
    if (it->needsTextAt(position)) {
        // Only the text tells a chapter's last verse from the next chapter's title. Without
        // it the records alone decide, and nobody needs to hear about it.
        const auto text = BibleTextFile::readSection(path, fileBookPosition, BtdFormat::RichText);
        if (text.ok() && !text.bytes.isEmpty())
            *it = VerseIndex(it->verses(), it->headings(), RtfReader::plainText(text.bytes));
    }
    return it->chapterAtPosition(position);
}
