#pragma once

#include "result.h"

#include <QString>
#include <QStringList>

// The good words: Bible sayings taken from a translation by their references. Each line of
// "goodword.dat" is the verse text followed by its reference in brackets, "... (Joh 3,16)",
// so that a file can be made anew from another translation by its own references.
namespace GoodWords {

// One line: the text, without a quote mark whose partner lies in a verse not taken, and the
// reference.
QString line(const QString &verseText, const QString &reference);

// A verse cut out of direct speech keeps only quote marks that have their partner.
QString withoutStrayQuotes(const QString &text);

// The lines of goodwordFile made anew from translationFile and written in place (atomically,
// Windows-1252, CR LF). A verse the translation lacks is left out; when it has none of them,
// the file stays as it was. The number of lines.
Result<int> rebuild(const QString &goodwordFile, const QString &translationFile);

} // namespace GoodWords
