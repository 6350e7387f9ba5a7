#pragma once

#include <QString>

#include <functional>

class QWidget;
struct QuickMenuValues;

// The openers of the quick menus, as the text view, the book view and the heading list call
// them. Each fills the shared values, shows its menu modally and returns the current index
// after it has closed: the chosen entry, or the given one when the menu was closed with "x".
namespace QuickMenus {

// Fills the values from the window's book selector `Combo1`: its texts, coloured by group below
// the colour limit and black from there on (the text view and the book view pass 10000, the
// heading list 66).
void fillBookValues(QWidget *window, int currentIndex, int colourLimit, QuickMenuValues *values);
int ShowBookQuickMenu(QWidget *window, int currentIndex, int colourLimit);

// Fills the values from the window's heading selector `Combo4` and the book's verse index and
// headings in the data file at path: "[chapter,verse] heading". False when `Combo4` is empty.
bool fillHeadingValues(QWidget *window, const QString &path, int bookIndex, int currentHeading,
                       QuickMenuValues *values);
// Nothing and the given heading when the window's heading selector is empty.
int ShowHeadingQuickMenu(QWidget *window, const QString &path, int bookIndex,
                         int currentHeading);

// Runs a menu dialog; tests replace it to answer for the user. The default runs it modally.
using MenuRunner = std::function<void(QWidget *menu)>;
void setMenuRunner(MenuRunner runner);

} // namespace QuickMenus
