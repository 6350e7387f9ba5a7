#pragma once

#include "livecount.h"

#include <QHash>
#include <QImage>
#include <QMargins>
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QStyle;
class QWidget;

namespace Fensterkit {
class MenuPrivate;
}

namespace Fensterkit::Internal {

// Stands in for the thread hooks and pop-up subclassing of the menus: gives every pop-up of
// the form (and the system menus of its child windows, and pop-ups made later, when they are
// about to show) the menu style, converts a pop-up's items when it is about to open, follows
// keyboard and mouse navigation, and keeps what the screen showed under a pop-up for its shadow.
// Destruction restores every pop-up.
class MenuHooks : public QObject
{
public:
    MenuHooks(MenuPrivate *menu, QWidget *form, QStyle *style);
    ~MenuHooks() override;

    void hookPopup(QMenu *popup);
    // Reserves the left strip of the pop-up for the side bar of item.
    void setSideBar(QMenu *popup, QAction *item);
    // Margins for border, shadow and side bar by the current theme; relayout.
    void refresh(QMenu *popup);
    void refreshAll();

    // What the screen showed under the pop-up when it opened, darkened at its edges.
    QImage shadowOf(const QMenu *popup) const { return m_shadows.value(popup); }
    // The side-bar item of the pop-up, or null.
    QAction *sideBarOf(const QMenu *popup) const;

    static constexpr int ShadowWidth = 5;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void unhookPopup(QMenu *popup);
    void setShownProperties(QMenu *popup, bool shown);
    void grabShadow(QMenu *popup);

    LiveToken m_token;
    MenuPrivate *m_menu;
    QPointer<QWidget> m_form;
    QStyle *m_style;
    QList<QPointer<QMenu>> m_popups;
    QHash<const QMenu *, QMargins> m_oldMargins;
    QHash<const QMenu *, QPointer<QAction>> m_sideBars;
    QHash<const QMenu *, QImage> m_shadows;
};

} // namespace Fensterkit::Internal
