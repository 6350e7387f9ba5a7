/*
 * Finds the first list entry that continues what the user has typed.
 */
#include "searchcompletion.h"

namespace SearchCompletion {

Match complete(const QStringList &entries, const QString &fieldText, qsizetype selectionStart,
               qsizetype selectionLength, QChar typed)
{
    // Typing replaces the selection: "Genesis" with "esis" selected and "e" typed looks for
    // "Gene".
    const QString before = selectionLength > 0 ? fieldText.left(selectionStart) : fieldText;
    const QString prefix = before + typed;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].startsWith(prefix, Qt::CaseInsensitive))
            return {i, prefix.size()};
    }
    return {};
}

} // namespace SearchCompletion
