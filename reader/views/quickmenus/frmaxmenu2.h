#pragma once

#include <QDialog>

#include <array>

class LogoSurface;
class QLabel;
class MultiButton;
class QScrollBar;
class QuickMenuButton;
class WheelRouter;
struct QuickMenuValues;

// The heading quick menu ("Quickmenu Überschriften"): the headings of a book, one per button,
// ten at a time. A click on a button chooses its heading and closes the menu; "x" closes it
// without a choice.
class frmAXMenu2 : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 6075 / 15; // twips at 96 dpi
    static constexpr int ButtonHeight = 315 / 15;
    static constexpr int ButtonPitch = 360 / 15;

    // The values are read on opening and receive the choice; they must outlive the menu.
    explicit frmAXMenu2(QuickMenuValues &values, QWidget *parent = nullptr);

    void prepare();
    void fillButtons(int position);

    QuickMenuButton *button(int i) const { return m_buttons[i]; }
    QScrollBar *scrollBar() const { return m_scroll; }
    MultiButton *closeButton() const { return m_close; }

protected:
    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(int button);

    QuickMenuValues &m_values;
    std::array<QuickMenuButton *, 10> m_buttons{};
    QScrollBar *m_scroll = nullptr;
    MultiButton *m_close = nullptr;
    LogoSurface *m_logo = nullptr;
    QLabel *m_measure = nullptr;
    WheelRouter *m_wheel = nullptr;
    bool m_placed = false;
};
