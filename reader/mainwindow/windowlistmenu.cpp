/*
 * Rebuilds the tail of a menu from the area's current child windows. The old entries and their
 * separator go first, then new ones are appended in the order of subWindowList, so titles, numbers
 * and the check mark are read afresh on each run.
 */
#include "windowlistmenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

WindowListMenu::WindowListMenu(QMenu *menu, QMdiArea *area)
    : QObject(menu)
    , m_menu(menu)
    , m_area(area)
{
    connect(menu, &QMenu::aboutToShow, this, &WindowListMenu::update);
    connect(area, &QMdiArea::subWindowActivated, this, &WindowListMenu::update);
}

void WindowListMenu::update()
{
    // Later, not now: the item being chosen may be the one that activated a window.
    for (QAction *item : std::as_const(m_items)) {
        m_menu->removeAction(item);
        item->deleteLater();
    }
    m_items.clear();
    if (m_separator) {
        m_menu->removeAction(m_separator);
        m_separator->deleteLater();
        m_separator = nullptr;
    }

    const QList<QMdiSubWindow *> windows = m_area->subWindowList();
    // With no child windows the separator is left out as well.
    if (windows.isEmpty())
        return;
    m_separator = m_menu->addSeparator();
    QMdiSubWindow *active = m_area->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows[i];
        // The first nine windows get a digit as keyboard mnemonic: i = 0 gives "&1 ", i = 9 gives
        // a plain "10 ".
        const QString number =
            i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("%1 ").arg(i + 1);
        QAction *item = m_menu->addAction(number + window->windowTitle());
        item->setCheckable(true);
        item->setChecked(window == active);
        // The guarded pointer turns null when the window is destroyed, so an item that outlives
        // its window does nothing.
        connect(item, &QAction::triggered, m_area, [area = m_area, window = QPointer(window)] {
            if (!window)
                return;
            if (window->isMinimized())
                window->showNormal();
            area->setActiveSubWindow(window);
        });
        m_items.append(item);
    }
}
