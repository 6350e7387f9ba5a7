#pragma once

#include <QString>

#include <functional>

class QComboBox;
class QWidget;
struct QuickMenuValues;

// The openers of the quick menus, as the text view, the book view and the heading list call
// them. Each fills the shared values, shows its menu modally and returns the current index
// after it has closed: the chosen entry, or the given one when the menu was closed with "x".
namespace QuickMenus {

// Fills the values from a window's book selector: its texts, coloured by group below the colour
// limit and black from there on (the text view and the book view pass 10000, the heading list
// 66). The menu opens over the selector's window.
void fillBookValues(QComboBox *bookSelector, int currentIndex, int colourLimit,
                    QuickMenuValues *values);
int ShowBookQuickMenu(QComboBox *bookSelector, int currentIndex, int colourLimit);

// Fills the values from a window's heading selector and the book's verse index and headings in
// the data file at path: "[chapter,verse] heading". False when the selector is empty.
bool fillHeadingValues(QComboBox *headingSelector, const QString &path, int bookIndex,
                       int currentHeading, QuickMenuValues *values);
// The chosen heading, or -1 when the menu was closed with "x" or the selector is empty: a
// choice of the current heading is a choice too.
int chooseHeading(QComboBox *headingSelector, const QString &path, int bookIndex,
                  int currentHeading);
// Nothing and the given heading when the heading selector is empty.
int ShowHeadingQuickMenu(QComboBox *headingSelector, const QString &path, int bookIndex,
                         int currentHeading);

// Runs a menu dialog; tests replace it to answer for the user. The default runs it modally.
using MenuRunner = std::function<void(QWidget *menu)>;
void setMenuRunner(MenuRunner runner);

} // namespace QuickMenus
