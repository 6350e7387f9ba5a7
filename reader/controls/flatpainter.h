#pragma once

class QComboBox;
class QPainter;
class QWidget;

// How the flat look draws a control in each of its states. Colours come from the control's
// palette: its parent's window colour as the button face (so a resting control has no visible
// border), Dark as shadow and Light as highlight.
namespace FlatPainter {

enum class Look {
    Flat,    // resting: the border in the face colour
    Sunken,  // hovered or focused: a thin sunken frame and a raised drop-down button
    Dropped, // list open: the drop-down button sunken, its arrow moved by one pixel
};

// The whole combo: frame, text field with the current entry (highlighted while focused),
// drop-down button with its arrow.
void paintCombo(QPainter &painter, const QComboBox &combo, Look look, bool focused);
// Only the border lines of another control, over what it drew itself.
void paintFrame(QPainter &painter, const QWidget &control, Look look);
// The width of the drop-down button.
int buttonWidth(const QWidget &control);

} // namespace FlatPainter
