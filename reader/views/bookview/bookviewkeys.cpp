/*
 * Filters key presses of the widgets it is installed on, translates them into page button numbers
 * from 0 to 5 and passes these to a callback. Selectors are remembered separately, because only
 * four of the keys may turn pages from there.
 */
#include "bookviewkeys.h"

#include <QKeyEvent>
#include <QWidget>

BookViewKeys::BookViewKeys(QWidget *view, PressButton press)
    : QObject(view)
    , m_press(std::move(press))
{
    // Without a focus policy the view could not take focus by a click; a policy already set is
    // kept.
    if (view->focusPolicy() == Qt::NoFocus)
        view->setFocusPolicy(Qt::ClickFocus);
    view->installEventFilter(this);
}

void BookViewKeys::watchSelectors(const QList<QWidget *> &selectors)
{
    for (QWidget *selector : selectors) {
        m_selectors.append(selector);
        selector->installEventFilter(this);
    }
}

bool BookViewKeys::isPageKey(int key)
{
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
           key == Qt::Key_End;
}

int BookViewKeys::buttonFor(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl changes only the step keys: Page Down gives 3, with Ctrl 4. Home and End ignore it.
    const bool far = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return far ? 4 : 3;
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
        return far ? 1 : 2;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return 5;
    default:
        return -1;
    }
}

bool BookViewKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_selectors.contains(watched) && !isPageKey(key->key()))
            return QObject::eventFilter(watched, event);
        const int button = buttonFor(key->key(), key->modifiers());
        if (button >= 0 && m_press) {
            m_press(button);
            // Consumes the key, so the focused widget does not scroll or move its selection as
            // well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
