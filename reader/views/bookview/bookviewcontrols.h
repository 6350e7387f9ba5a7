#pragma once

#include <QList>

#include <array>

class Navigator;
class PassageSelectorBar;
class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QTimer;
class QToolButton;
class QString;
class QWidget;
class SelectorSyncGuard;

// A text colour for widget alone, by its object name: a bare "color:" would reach the
// widget's tooltip too and draw it in the same colour.
QString ownColourSheet(const QWidget *widget, const QColor &colour);

// The controls of the book view, each under its own object name, placed on the book picture.
struct BookViewControls
{
    QLabel *bookPic = nullptr;
    QWidget *leftPage = nullptr;
    QTextEdit *leftText = nullptr;
    QLabel *leftLabel = nullptr;
    QToolButton *leftPageClick = nullptr;
    QToolButton *lblFontSize = nullptr;
    QToolButton *noteText = nullptr;
    QWidget *leftDir = nullptr;
    QWidget *rightPage = nullptr;
    QTextEdit *rightText = nullptr;
    QLabel *rightLabel = nullptr;
    QToolButton *rightPageClick = nullptr;
    QCheckBox *check2 = nullptr;
    QLineEdit *text1 = nullptr;
    QWidget *rightDir = nullptr;
    QLabel *frontPage = nullptr;
    QLabel *firstLabel = nullptr;
    QToolButton *frontRightPageClick = nullptr;
    QWidget *frame1 = nullptr;
    PassageSelectorBar *selectorBar = nullptr; // Combo6, Combo1, Quickmenu1, Combo2 … Quickmenu2
    std::array<QToolButton *, 6> command{};    // first, -20, -2, +2, +20, last
    QComboBox *combo5 = nullptr;               // search text
    QToolButton *command2 = nullptr;
    std::array<QCheckBox *, 2> check1{}; // match case, whole word
    QToolButton *cmdGoto = nullptr;
    QToolButton *minimizeForm = nullptr;
    QToolButton *closeFrom = nullptr;
    QTextEdit *fulltext = nullptr; // the whole book, never shown
    QTimer *timer1 = nullptr;      // page-turn step
    QTimer *timer2 = nullptr;      // countdown

    // The selector bar asks the navigator for its quick menus and shares the guard.
    void build(QWidget *window, Navigator &navigator, SelectorSyncGuard &guard);
    // The closed book's title page, or the open book's right page; never both, so that Tab
    // cannot reach the right page's controls under the title page. The focus the view gets
    // goes to the book selector or to the right page.
    void showFrontPage(bool shown) const;
    // The controls a load or a leafing disables.
    QList<QWidget *> busyControls() const;
};
