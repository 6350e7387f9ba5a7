#pragma once

#include <QImage>

// The 28 built-in background patterns, painted by the program: quiet paper (0 to 9), linen
// (10 to 18) and wood (19 to 27) in light tones that keep text in front of them readable.
// Every pattern tiles without a visible seam.
namespace BackgroundPatterns {

constexpr int Count = 28;
constexpr int TileSize = 128;

// The pattern of number; a null image outside 0..27.
QImage pattern(int number);

} // namespace BackgroundPatterns
