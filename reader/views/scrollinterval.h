#pragma once

#include <QString>

// The seconds box of the automatic scroll: at most three digits.
namespace ScrollInterval {

constexpr int DefaultSeconds = 60;
constexpr int MaxDigits = 3;

// What the box holds once the scroll is switched on: "60" for blanks or only zeros.
QString normalized(const QString &text);

// Whether a typed character may go into the box: the digits and backspace.
bool acceptsCharacter(QChar c);

// One second of the countdown: a number above 0 goes down by one, anything else stays.
QString countedDown(const QString &text);

} // namespace ScrollInterval
