/*
 * Words the two messages of a search in the book and returns them as values; showing them and
 * acting on the answer is left to the caller.
 */
#include "booksearch.h"

UserMessage BookSearch::showPageQuestion(const QString &plain, qsizetype at)
{
    QString excerpt = plain.mid(at, ExcerptLength);
    // Breaks go after the cut, so 100 characters with two line feeds leave an excerpt of 98.
    excerpt.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return UserMessage::question(QStringLiteral("Seite mit dem gefunden Text anzeigen ?\r\n\r\n") +
                                     excerpt + QStringLiteral(" ..."),
                                 QStringLiteral("Suchen"));
}

UserMessage BookSearch::notFound()
{
    return UserMessage::information(QStringLiteral("Text nicht gefunden !"),
                                    QStringLiteral("Suche"));
}
