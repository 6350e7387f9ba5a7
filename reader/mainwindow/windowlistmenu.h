#pragma once

#include <QList>
#include <QObject>

class QAction;
class QMdiArea;
class QMenu;

// Lists the open child windows at the end of a menu, after the menu's own items; the active
// one carries the check mark and choosing one activates it.
class WindowListMenu : public QObject
{
    Q_OBJECT

public:
    WindowListMenu(QMenu *menu, QMdiArea *area);

    QList<QAction *> windowItems() const { return m_items; }
    // Rebuilt whenever the menu opens or another window becomes active.
    void update();

private:
    QMenu *m_menu;
    QMdiArea *m_area;
    QAction *m_separator = nullptr;
    QList<QAction *> m_items;
};
