#pragma once

#include "usermessage.h"

#include <QString>

// What the book view says around a search in its book: the book's text is hidden, so a match
// is offered as an excerpt before its page is shown.
namespace BookSearch {

constexpr int ExcerptLength = 100;

// Whether to show the page of the match at position at: the question quotes the 100
// characters from there, without line breaks.
UserMessage showPageQuestion(const QString &plain, qsizetype at);
UserMessage notFound();

} // namespace BookSearch
