#pragma once

#include "sourcebible.h"

#include "result.h"

#include <QString>

// Importers turn a source into a SourceBible. Only the 66 books of the catalogue are kept;
// chapters and verses are taken as the source numbers them.
namespace Importers {

Result<SourceBible> fromOsis(const QString &path, const ImportOptions &options);
Result<SourceBible> fromZefania(const QString &path, const ImportOptions &options);
// An installed SWORD module, by name (for example "engWEB2015eb").
Result<SourceBible> fromSword(const QString &moduleName, const ImportOptions &options);

// BookIndex 0..65 of an OSIS book code ("Gen", "1Sam", "Rev"), -1 for codes outside the
// 66 books (apocrypha and unknown codes).
int bookIndexOfOsisCode(const QString &code);

} // namespace Importers
