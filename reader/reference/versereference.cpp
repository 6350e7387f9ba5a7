/*
 * Converts between references such as "1.Kor 13,4" and book index, chapter and verse. Parsing
 * checks the abbreviation against the catalogue but not whether the book has that chapter or
 * verse.
 */
#include "versereference.h"

#include "bookcatalogue.h"

#include <QStringList>

std::optional<VerseReference> VerseReference::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The last space divides the text, so an abbreviation may itself hold spaces. "13, 4" with a
    // space after the comma fails, since only "4" is left for the numbers.
    const qsizetype space = trimmed.lastIndexOf(QLatin1Char(' '));
    if (space <= 0)
        return std::nullopt;
    const QString abbreviation = trimmed.left(space).trimmed();
    const QStringList numbers = trimmed.mid(space + 1).split(QLatin1Char(','));
    if (numbers.size() != 2)
        return std::nullopt;
    VerseReference reference;
    bool chapterOk = false, verseOk = false;
    reference.chapter = numbers[0].toInt(&chapterOk);
    reference.verse = numbers[1].toInt(&verseOk);
    if (!chapterOk || !verseOk || reference.chapter < 1 || reference.verse < 1)
        return std::nullopt;
    for (int book = 0; book < BookCatalogue::BookCount; ++book) {
        if (BookCatalogue::abbreviation(book) == abbreviation) {
            reference.book = book;
            return reference;
        }
    }
    return std::nullopt;
}

QString VerseReference::toString() const
{
    // Writes the form that parse reads back.
    return BookCatalogue::abbreviation(book) + QLatin1Char(' ') + QString::number(chapter) +
           QLatin1Char(',') + QString::number(verse);
}
