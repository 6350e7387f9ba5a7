#include "bookreadahead.h"

#include "bookcatalogue.h"
#include "booktext.h"
#include "sectionrecords.h"
#include "translationtable.h"

BookReadAhead::BookReadAhead(const TranslationTable &table)
{
    // The translation every selector shows first: the one a first search goes through.
    const auto items = table.selectorItems();
    if (items.isEmpty())
        m_next = BookCount;
    else
        m_path = table.path(items.constFirst().slot);
}

bool BookReadAhead::step()
{
    if (isDone())
        return false;
    const int position = BookCatalogue::fileBookNumber(m_next) - 1;
    ++m_next;
    // A book that cannot be read is left to the reader who asks for it: it shows the message.
    BookText::readPlainText(m_path, position);
    SectionRecords::readVerseIndex(m_path, position);
    return !isDone();
}
