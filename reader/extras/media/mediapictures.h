#pragma once

#include <QPixmap>
#include <QPoint>

class QPainter;

// The pictures of the music player and the speech window, painted by the program: the
// display's background, the digit strips (one row of equal cells, digit d in cell d + 1),
// the image buttons in their up and down state, and the voice and command pictures.
namespace MediaPictures {

inline constexpr int TrackStripCells = 26;
inline constexpr int TimeStripCells = 25;
inline constexpr QSize DisplaySize{160, 92};

QPixmap displayBackground();
QPixmap trackDigitStrip();
QPixmap timeDigitStrip();
// The image button of the player's index 0 to 18.
QPixmap playerButton(int index, bool down);
QSize playerButtonSize(int index);

enum class SpeechPicture { Start, Pause, Stop, FemaleVoice, MaleVoice };
QPixmap speechPicture(SpeechPicture picture, bool enabled = true);

// Copies cell n (1-based, row by row) of a picture of columns × rows equal cells to the
// point; nothing when n is outside 1 … columns·rows.
void blitCell(QPainter &painter, const QPixmap &picture, int columns, int rows, int n, QPoint to);

} // namespace MediaPictures
