#pragma once

#include <array>

class MultiButton;
class Navigator;
class PassageSelectorBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class QWidget;
class SelectorSyncGuard;

// The controls of a text view, each under its own object name: the selector bar on top, the
// text, and the status bar with the position, the note symbol and the automatic scroll.
struct TextViewControls
{
    static constexpr int ControlBarHeight = 60;
    static constexpr int TextMargin = 8;

    QWidget *ctlBox = nullptr;
    PassageSelectorBar *selectorBar = nullptr; // Combo6, Combo1, Quickmenu1, Combo2 … Quickmenu2
    QLabel *label1 = nullptr;
    QComboBox *combo5 = nullptr; // search text
    MultiButton *command1 = nullptr;
    std::array<QCheckBox *, 2> check1{}; // match case, whole word
    MultiButton *cmdGoto = nullptr;
    MultiButton *quickmenuText = nullptr;
    QTextEdit *fulltext = nullptr;
    QWidget *infoPic = nullptr;
    QLabel *infoLabel = nullptr;
    MultiButton *noteText = nullptr;
    QCheckBox *check2 = nullptr;
    QLineEdit *text1 = nullptr;
    QLabel *label2 = nullptr;
    QTimer *timer1 = nullptr; // scroll step
    QTimer *timer2 = nullptr; // countdown

    // Creates every control as a child of window and lays them out. The selector bar asks the
    // navigator for its quick menus and shares the guard.
    void build(QWidget *window, Navigator &navigator, SelectorSyncGuard &guard);
};
