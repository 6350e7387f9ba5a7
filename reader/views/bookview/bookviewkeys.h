#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The keyboard's way through the book view: Page Down, Right and Down leaf forward, Page Up,
// Left and Up back, with Ctrl twenty pages; Home and End go to the first and the last spread.
// Keys a focused selector or field uses itself never get here.
class BookViewKeys : public QObject
{
    Q_OBJECT

public:
    // The page buttons of the view, 0..5: first, 20 back, back, forward, 20 forward, last.
    using PressButton = std::function<void(int button)>;

    // Watches view's keys; press turns the pages. The view takes the focus on a click.
    BookViewKeys(QWidget *view, PressButton press);

    // The page button a key stands for; -1 for any other key.
    static int buttonFor(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PressButton m_press;
};
