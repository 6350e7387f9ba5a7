#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

// The keyboard's way through the book view: Page Down, Right and Down leaf forward, Page Up,
// Left and Up back, with Ctrl twenty pages; Home and End go to the first and the last spread.
// Keys a focused field uses itself never get here. The view's selectors keep the arrow keys
// for their own entries, but the page keys, Home and End leaf there too: a reader who has just
// chosen a book reads on with Page Down.
class BookViewKeys : public QObject
{
    Q_OBJECT

public:
    // The page buttons of the view, 0..5: first, 20 back, back, forward, 20 forward, last.
    using PressButton = std::function<void(int button)>;

    // Watches view's keys; press turns the pages. The view takes the focus on a click.
    BookViewKeys(QWidget *view, PressButton press);

    // The selectors whose page keys leave the list alone and leaf the book.
    void watchSelectors(const QList<QWidget *> &selectors);

    // The page button a key stands for; -1 for any other key.
    static int buttonFor(int key, Qt::KeyboardModifiers modifiers);
    // Page Up, Page Down, Home and End.
    static bool isPageKey(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PressButton m_press;
    QList<QObject *> m_selectors;
};
