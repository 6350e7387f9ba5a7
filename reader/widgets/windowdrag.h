#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

// Moves a frameless window with a pressed left button on some of its parts: the child-window
// frame holding it moves, or the window itself when it has none.
class WindowDrag : public QObject
{
    Q_OBJECT

public:
    // handles: the parts that take the drag. The drag lives as long as window.
    static WindowDrag *install(QWidget *window, const QList<QWidget *> &handles);
    // What stands for window in the area: its child-window frame, else its top-level window.
    static QWidget *frameOf(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowDrag(QWidget *window, const QList<QWidget *> &handles);

    QWidget *m_window;
    QList<QWidget *> m_handles;
    QPoint m_offset;
};
