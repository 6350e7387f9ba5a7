#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;

// The controls of a text view, each under its own object name: the selector bar on top, the
// text, and the status bar with the position, the note symbol and the automatic scroll.
struct TextViewControls
{
    static constexpr int ControlBarHeight = 60;
    static constexpr int TextMargin = 8;

    QWidget *ctlBox = nullptr;
    QComboBox *combo6 = nullptr; // translation
    QComboBox *combo1 = nullptr; // book
    QToolButton *quickmenu1 = nullptr;
    QComboBox *combo2 = nullptr; // chapter
    QComboBox *combo3 = nullptr; // verse
    QComboBox *combo4 = nullptr; // heading
    QToolButton *quickmenu2 = nullptr;
    QLabel *label1 = nullptr;
    QComboBox *combo5 = nullptr; // search text
    QToolButton *command1 = nullptr;
    std::array<QCheckBox *, 2> check1{}; // match case, whole word
    QToolButton *cmdGoto = nullptr;
    QToolButton *quickmenuText = nullptr;
    QTextEdit *fulltext = nullptr;
    QWidget *infoPic = nullptr;
    QLabel *infoLabel = nullptr;
    QToolButton *noteText = nullptr;
    QCheckBox *check2 = nullptr;
    QLineEdit *text1 = nullptr;
    QLabel *label2 = nullptr;
    QTimer *timer1 = nullptr; // scroll step
    QTimer *timer2 = nullptr; // countdown

    // Creates every control as a child of window and lays them out.
    void build(QWidget *window);
};
