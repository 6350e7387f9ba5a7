#pragma once

#include <QIcon>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Fensterkit {

class System;
class TraysPrivate;

// The keyed collection of a System's tray icons; it owns its members and takes their icons
// away when it ends.
class Trays : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E18-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E17-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(QObject *System READ system CONSTANT)
    Q_PROPERTY(int Count READ count)
    // After Item, remove or add: 5 for an unknown key, 9 for a position outside the members,
    // 457 for a key in use; 0 after a member that succeeded.
    Q_PROPERTY(int ErrorNumber READ errorNumber)
    Q_PROPERTY(QString ErrorDescription READ errorDescription)
    Q_PROPERTY(QString ErrorSource READ errorSource)
    // Whether the desktop has a notification area to show icons in.
    Q_PROPERTY(bool Available READ isAvailable)

public:
    enum TRAY_STYLE { SIMPLE = 0, BALLOON = 1 };
    Q_ENUM(TRAY_STYLE)
    enum TRAY_MESSAGEICON { NONE = 0, INFO = 1, WARN = 2, EXCL = 3 };
    Q_ENUM(TRAY_MESSAGEICON)
    enum MOUSEMESSAGES {
        MOUSEOVER = 512,
        LEFTBUTTONDOWN = 513,
        LEFTBUTTONUP = 514,
        LEFTBUTTONDOUBLECLICK = 515,
        RIGHTBUTTONDOWN = 516,
        RIGHTBUTTONUP = 517,
        RIGHTBUTTONDOUBLECLICK = 518,
        MIDDLEBUTTONDOWN = 519,
        MIDDLEBUTTONUP = 520,
        MIDDLEBUTTONDOUBLECLICK = 521,
    };
    Q_ENUM(MOUSEMESSAGES)

    explicit Trays(System *system);
    ~Trays() override;

    // A new Tray for the client window hwnd (a QWidget or any QObject), its icon shown.
    Q_INVOKABLE QObject *add(QObject *hwnd, const QIcon &ICON, int style, const QString &message,
                             const QString &title, int messageIcon, const QString &Key,
                             int trayCallbackMessage, int Delay);
    // The members in order, each a QObject * in a QVariant.
    Q_INVOKABLE QVariantList NewEnum() const;
    Q_INVOKABLE QObject *Item(const QVariant &Key);
    Q_INVOKABLE void remove(const QVariant &Key);
    Q_INVOKABLE bool exists(const QVariant &Key) const;

    QObject *system() const;
    int count() const;
    int errorNumber() const;
    QString errorDescription() const;
    QString errorSource() const;
    bool isAvailable() const;

private:
    std::unique_ptr<TraysPrivate> d;
};

} // namespace Fensterkit
