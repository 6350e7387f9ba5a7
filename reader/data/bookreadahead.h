#pragma once

#include <QString>

class TranslationTable;

// Reads the books of the first translation in use ahead, one book a step, into the section
// cache: plain text and verse index, what a search needs. Start-up runs the steps while its
// splash pauses, so that the first search finds every book decoded.
class BookReadAhead
{
public:
    explicit BookReadAhead(const TranslationTable &table);

    // Reads the next book; false once every book was read (or there is no translation).
    bool step();
    bool isDone() const { return m_next >= BookCount; }

private:
    static constexpr int BookCount = 66;
    QString m_path;
    int m_next = 0;
};
