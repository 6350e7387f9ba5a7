/*
 * Turns a book set into a sorted list by marking each book in an array of flags and then
 * collecting the marked ones. Overlaps and any order are therefore harmless: "18,0-4,3" gives 0,
 * 1, 2, 3, 4, 18. One bad item rejects the whole text, and so does an empty one.
 */
#include "bookrange.h"

#include "bookcatalogue.h"

#include <algorithm>
#include <array>

namespace BookRange {
namespace {

std::optional<int> bookNumber(const QString &text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // toInt() would also take "+5"; a book set has digits only.
    if (trimmed.isEmpty() ||
        !std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const int n = trimmed.toInt(&ok);
    if (!ok || n < 0 || n >= BookCatalogue::BookCount)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<QList<int>> parse(const QString &text)
{
    std::array<bool, BookCatalogue::BookCount> chosen{};
    for (const QString &item : text.split(QLatin1Char(','))) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        const auto first = bookNumber(dash < 0 ? item : item.left(dash));
        // A single number is a range from itself to itself. "1-2-3" fails, because "2-3" is not
        // all digits.
        const auto last = dash < 0 ? first : bookNumber(item.mid(dash + 1));
        if (!first || !last || *first > *last)
            return std::nullopt;
        for (int b = *first; b <= *last; ++b)
            chosen[b] = true;
    }
    QList<int> books;
    for (int b = 0; b < BookCatalogue::BookCount; ++b) {
        if (chosen[b])
            books.append(b);
    }
    return books;
}

} // namespace BookRange
