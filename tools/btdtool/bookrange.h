#pragma once

#include <QList>
#include <QString>

#include <optional>

// Book sets on the command line: BookIndex numbers and ranges separated by commas, such as
// "0-65", "39-43", "5" or "0-4,18".
namespace BookRange {

// The books in ascending order without repeats; nothing when the text is not such a set or
// names a number outside 0..65.
std::optional<QList<int>> parse(const QString &text);

} // namespace BookRange
