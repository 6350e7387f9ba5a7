#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// The colour, font and print-setup dialogs of all windows.
namespace CommonDialogs {

constexpr int SmallestPoints = 8;
constexpr int LargestPoints = 48;

// The chosen colour as R + 256 G + 65536 B; 0 when cancelled (and for black). Custom
// colours start black on every call.
int ColourDialog(QWidget *owner);

// A font choice: the face and the size in whole points.
struct FontChoice
{
    QString face;
    int points = 0;
    // face + three spaces + points
    QString text() const;
    QFont font() const;
};
// A size in tenths of a point to whole points, a half going to the even neighbour.
int roundedPoints(int tenths);
// The font dialog starting on face and points, sizes 8 to 48; nothing when cancelled.
std::optional<FontChoice> FontDialog(QWidget *owner, const QString &face, qreal points);

// The print-setup dialog; the printer chosen, or null when cancelled.
std::shared_ptr<QPrinter> PrintSetupDialog(QWidget *owner);

} // namespace CommonDialogs
