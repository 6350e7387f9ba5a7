#pragma once

#include <QString>

// Whether a translation is German, read from a few well-known verses: a data file's header
// names no language.
namespace TranslationLanguage {

bool isGerman(const QString &dataFile);

} // namespace TranslationLanguage
