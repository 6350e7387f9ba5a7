#pragma once

#include "verseindex.h"

#include <QHash>
#include <QList>

#include <functional>

class TranslationTable;

// Chapter and verse of positions, reading each book's verse index from its data file once.
// A list window fills its lines with one cache and drops it: a book with many entries costs
// one read, and an unreadable file reports its failure once instead of once per entry.
class VerseIndexCache
{
public:
    // Gets the data reader's message when a book's verse index cannot be read.
    using FailureHandler = std::function<void(const QString &message)>;

    explicit VerseIndexCache(const TranslationTable &table, FailureHandler onFailure = {});

    // 1,1 for a translation slot or book that does not exist.
    ChapterVerse chapterAtPosition(int translation, int book, qint32 position);

private:
    const TranslationTable &m_table;
    FailureHandler m_onFailure;
    QHash<int, VerseIndex> m_indexes; // key: translation * 256 + book
};
