#pragma once

#include <QIcon>
#include <QObject>

#include <memory>

namespace Fensterkit {

class TrayPrivate;
class Trays;

// One icon in the desktop's notification area, identified by the client window it was added
// for: one window carries one icon, whichever Tray changes it.
class Tray : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E16-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E15-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "modify")
    // The client window the icon belongs to.
    Q_PROPERTY(QObject *Identifier READ identifier)

public:
    Tray(QObject *window, Trays *owner);
    ~Tray() override;

    // Changes the icon: SIMPLE shows message as its tip (and closes a balloon), BALLOON shows
    // message in a balloon with title and messageIcon for Delay milliseconds.
    Q_INVOKABLE void modify(const QIcon &ICON, int style, const QString &message,
                            const QString &title, int messageIcon, int trayCallbackMessage,
                            int Delay);

    QObject *identifier() const;
    // Puts the icon into the notification area (false when the window already has one) or
    // takes it out.
    bool addIcon(const QIcon &icon, int style, const QString &message, const QString &title,
                 int messageIcon, int trayCallbackMessage, int delay);
    void deleteIcon();

Q_SIGNALS:
    // The user's mouse on the icon, delivered as the callback message the icon was given:
    // mouseMessage is one of MOUSEMESSAGES.
    void TrayMessage(int trayCallbackMessage, int mouseMessage);

private:
    std::unique_ptr<TrayPrivate> d;
};

} // namespace Fensterkit
