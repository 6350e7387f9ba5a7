#pragma once

#include <QString>

// The user lists keep their texts in fields of a fixed width, as the stored lists always have:
// cut to the width, padded with spaces. Only the space character counts as padding, so a note
// may begin or end with a line break.
namespace FixedText {

// The first width characters of text, padded with spaces to exactly width characters.
QString fit(const QString &text, int width);

// A field of width spaces: the text of a cleared slot.
QString blank(int width);

// text without its leading and trailing spaces.
QString trimSpaces(const QString &text);

// True when text holds nothing but spaces.
bool isBlank(const QString &text);

} // namespace FixedText
