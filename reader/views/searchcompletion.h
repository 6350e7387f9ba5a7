#pragma once

#include <QString>
#include <QStringList>

// Completion of a search field from its list while the user types.
namespace SearchCompletion {

struct Match
{
    int index = -1;             // the list entry that completes the field, -1 for none
    qsizetype prefixLength = 0; // what the user typed so far; the rest of the entry is selected
};

// The prefix is the field's text before the selection (when there is one, else the whole
// text) plus the typed character; the first entry beginning with it, ignoring case, wins.
Match complete(const QStringList &entries, const QString &fieldText, qsizetype selectionStart,
               qsizetype selectionLength, QChar typed);

} // namespace SearchCompletion
