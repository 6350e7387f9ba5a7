#pragma once

#include <QDialog>

#include <array>

class LogoSurface;
class MultiButton;
class QScrollBar;
class QuickMenuButton;
class WheelRouter;
struct QuickMenuValues;

// The book quick menu ("Quickmenu Bibelbücher"): the entries of a book selector as 30 coloured
// buttons in rows of three, scrolled by rows. A click on a button chooses its entry and closes
// the menu; "x" closes it without a choice.
class frmAXMenu : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 1815 / 15; // twips at 96 dpi
    static constexpr int ButtonHeight = 375 / 15;

    // The values are read on opening and receive the choice; they must outlive the menu.
    explicit frmAXMenu(QuickMenuValues &values, QWidget *parent = nullptr);

    // The steps of opening up to the placement: banner, scroll range and position, buttons.
    void prepare();
    // Fills the buttons for scroll position v (row v at the top).
    void fillButtons(int position);

    QuickMenuButton *button(int i) const { return m_buttons[i]; }
    QScrollBar *scrollBar() const { return m_scroll; }
    MultiButton *closeButton() const { return m_close; }
    LogoSurface *logo() const { return m_logo; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(int button);

    QuickMenuValues &m_values;
    WheelRouter *m_wheel = nullptr;
    std::array<QuickMenuButton *, 30> m_buttons{};
    QScrollBar *m_scroll = nullptr;
    MultiButton *m_close = nullptr;
    LogoSurface *m_logo = nullptr;
    bool m_placed = false;
};

// Routes every wheel turn over a menu to its scroll bar while the menu is shown.
class WheelRouter : public QObject
{
public:
    WheelRouter(QWidget *menu, QScrollBar *scroll);
    ~WheelRouter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_menu;
    QScrollBar *m_scroll;
};

namespace QuickMenuLayout {
// The banner and its separators on the left edge of both menus; returns the x where the
// content begins.
int buildBanner(QWidget *window, LogoSurface *logo, int height);
// Centres the window on the pointer and keeps it on its screen.
void placeOnPointer(QWidget *window);
// Turns a wheel event into steps of the scroll bar (one step per notch).
void scrollByWheel(QScrollBar *scroll, QWheelEvent *event);
// The router for a menu that is being shown; nullptr to remove it again.
void routeWheel(QWidget *menu, QScrollBar *scroll, WheelRouter **router, bool on);
// The window flags of both menus: a fixed dialog border, no buttons in the caption.
Qt::WindowFlags windowFlags();
} // namespace QuickMenuLayout
