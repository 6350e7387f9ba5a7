#pragma once

#include <QString>

namespace SpeechPreparation {

// The selection as the speech output gets it: without digits and commas, and without every
// "mk" and "lk" in any letter case, since those abbreviations of book names are read out
// badly; the pairs go inside words too.
QString prepare(const QString &selection);

} // namespace SpeechPreparation
