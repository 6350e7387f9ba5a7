/*
 * Puts icons into the notification area and turns clicks on them into TrayMessage. A window's icon
 * is found through one table shared by the Tray objects, so a Tray stores only the window and
 * looks the icon up when it needs it. addIcon creates the icon, enters it in the table and
 * connects its clicks; addIcon and modify both shape it through apply; deleteIcon takes back the
 * entry and the icon.
 */
#include "tray.h"

#include "livecount.h"
#include "trays.h"

#include <QHash>
#include <QPointer>
#include <QSystemTrayIcon>

namespace Fensterkit {

namespace {

// These lengths count UTF-16 units, as QString::left does: a balloon text of 300 units keeps its
// first 256 and loses the rest without notice.
constexpr int TipLength = 128;
constexpr int BalloonLength = 256;
constexpr int BalloonTitleLength = 64;
constexpr int DefaultBalloonTime = 10000;
constexpr const char *CallbackProperty = "TrayCallbackMessage";

// The notification area's icons, one per client window, as the shell keeps them.
QHash<QObject *, QPointer<QSystemTrayIcon>> &shellIcons()
{
    // Built on the first call and then shared by the whole process, which is what lets a second
    // Tray for the same window reach the same icon.
    static QHash<QObject *, QPointer<QSystemTrayIcon>> icons;
    return icons;
}

QSystemTrayIcon::MessageIcon messageIconOf(int messageIcon)
{
    switch (messageIcon) {
    case Trays::INFO:
        return QSystemTrayIcon::Information;
    case Trays::WARN:
        return QSystemTrayIcon::Warning;
    case Trays::EXCL:
        return QSystemTrayIcon::Critical;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}

int mouseMessageOf(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return Trays::LEFTBUTTONDOUBLECLICK;
    case QSystemTrayIcon::Context:
        return Trays::RIGHTBUTTONUP;
    case QSystemTrayIcon::MiddleClick:
        return Trays::MIDDLEBUTTONUP;
    default:
        return Trays::LEFTBUTTONUP;
    }
}

void apply(QSystemTrayIcon *icon, const QIcon &picture, int style, const QString &message,
           const QString &title, int messageIcon, int callback, int delay)
{
    if (!picture.isNull())
        icon->setIcon(picture);
    // The number is stored on the icon and not in a Tray: whichever Tray changed it last, the
    // click handler reads the current value.
    icon->setProperty(CallbackProperty, callback);
    if (style == Trays::BALLOON) {
        // Only the low 16 bits of delay count: 70000 becomes 4464, and 65536 becomes 0, which
        // falls back to 10000.
        const int time = delay & 0xFFFF;
        icon->showMessage(title.left(BalloonTitleLength), message.left(BalloonLength),
                          messageIconOf(messageIcon), time > 0 ? time : DefaultBalloonTime);
    } else {
        icon->setToolTip(message.left(TipLength));
        // An empty message closes the balloon the icon may still show.
        icon->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 0);
    }
}

} // namespace

class TrayPrivate
{
public:
    // The QPointer reads null once the icon has been destroyed along with its window. Such a dead
    // entry is dropped on the next lookup, and the caller sees a window without an icon.
    QSystemTrayIcon *icon() const
    {
        QSystemTrayIcon *shellIcon = shellIcons().value(window);
        if (!shellIcon)
            shellIcons().remove(window);
        return shellIcon;
    }

    Internal::LiveToken token;
    QObject *window = nullptr;
};

Tray::Tray(QObject *window, Trays *owner)
    : QObject(owner)
    , d(std::make_unique<TrayPrivate>())
{
    d->window = window;
}

Tray::~Tray() = default;

QObject *Tray::identifier() const
{
    return d->window;
}

bool Tray::addIcon(const QIcon &icon, int style, const QString &message, const QString &title,
                   int messageIcon, int trayCallbackMessage, int delay)
{
    if (!d->window || d->icon())
        return false;
    // A child of the window, so it goes with the window.
    auto *shellIcon = new QSystemTrayIcon(d->window);
    shellIcons().insert(d->window, shellIcon);
    shellIcon->setIcon(icon);
    // The icon has to be visible before apply runs, because showMessage does nothing for a hidden
    // one.
    shellIcon->show();
    apply(shellIcon, icon, style, message, title, messageIcon, trayCallbackMessage, delay);
    // With this as context the connection ends when the Tray does. Clicks go to the Tray that
    // added the icon, even after another Tray has modified it.
    connect(shellIcon, &QSystemTrayIcon::activated, this,
            [this, shellIcon](QSystemTrayIcon::ActivationReason reason) {
                Q_EMIT TrayMessage(shellIcon->property(CallbackProperty).toInt(),
                                   mouseMessageOf(reason));
            });
    return true;
}

void Tray::modify(const QIcon &ICON, int style, const QString &message, const QString &title,
                  int messageIcon, int trayCallbackMessage, int Delay)
{
    if (QSystemTrayIcon *icon = d->icon())
        apply(icon, ICON, style, message, title, messageIcon, trayCallbackMessage, Delay);
}

void Tray::deleteIcon()
{
    if (QSystemTrayIcon *icon = d->icon()) {
        shellIcons().remove(d->window);
        delete icon;
    }
}

} // namespace Fensterkit
