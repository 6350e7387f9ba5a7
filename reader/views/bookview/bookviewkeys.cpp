#include "bookviewkeys.h"

#include <QKeyEvent>
#include <QWidget>

BookViewKeys::BookViewKeys(QWidget *view, PressButton press)
    : QObject(view)
    , m_press(std::move(press))
{
    if (view->focusPolicy() == Qt::NoFocus)
        view->setFocusPolicy(Qt::ClickFocus);
    view->installEventFilter(this);
}

int BookViewKeys::buttonFor(int key, Qt::KeyboardModifiers modifiers)
{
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
        const int button = buttonFor(key->key(), key->modifiers());
        if (button >= 0 && m_press) {
            m_press(button);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
