#pragma once

#include "livecount.h"
#include "ownerdrawnmenu.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QStyleOptionMenuItem;
class QWidget;

namespace Fensterkit {

class Menu;
class Window;

namespace Internal {
class CloseGuard;
class MenuHooks;
class MenuStyle;
} // namespace Internal
using Internal::OwnerDrawnMenu;

class MenuPrivate
{
public:
    MenuPrivate(Menu *q, Window *window);
    ~MenuPrivate();

    enum class Mode { Matching, Automatic };
    struct Conversion
    {
        QIcon picture;
        bool separator = false;
        bool sideBar = false;
    };

    // Finds the form's item named by the client's menu object and converts it; installs the
    // menu service first. False when nothing was converted.
    bool convertNamed(QObject *formMenu, const Conversion &conversion);
    // Converts every item of a pop-up about to open.
    void convertPopup(QMenu *popup);
    // Converts one item; false when it is already converted or does not qualify.
    bool convertItem(QMenu *popup, QAction *item, Mode mode, const Conversion &conversion,
                     QAction *control);

    // The form's window menu (the system menu of its child window), or null.
    QMenu *windowMenu() const;
    bool isWindowMenu(const QMenu *popup) const;

    // The menu service: every pop-up of the form styled and watched.
    void installHooks();
    void removeHooks();

    OwnerDrawnMenu *record(const QAction *item);
    OwnerDrawnMenu *recordFor(const QMenu *popup, const QStyleOptionMenuItem *option);
    int resolvedTheme();

    Internal::LiveToken token;
    Menu *q;
    QPointer<Window> window;
    int theme = -1;
    bool monochromeDisable = false;
    bool keyboardNavigation = false;
    bool mouseMoved = false;
    std::vector<std::unique_ptr<OwnerDrawnMenu>> records;
    std::unique_ptr<Internal::MenuStyle> style;
    std::unique_ptr<Internal::MenuHooks> hooks;
    // While the close item of a form without a window menu of its own is disabled.
    std::unique_ptr<Internal::CloseGuard> closeGuard;
};

} // namespace Fensterkit
