#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

namespace Fensterkit {

class System;
class ToolTipsPrivate;

// The keyed collection of a System's ToolTips; it owns its members.
class ToolTips : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E14-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E13-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(QObject *System READ system CONSTANT)
    Q_PROPERTY(int Count READ count)
    // After Item, remove or add: 5 for an unknown key, 9 for a position outside the members,
    // 457 for a key in use; 0 after a member that succeeded.
    Q_PROPERTY(int ErrorNumber READ errorNumber)
    Q_PROPERTY(QString ErrorDescription READ errorDescription)
    Q_PROPERTY(QString ErrorSource READ errorSource)

public:
    // Window styles of the tip.
    enum TOOLTIP_STYLE { SIMPLE = 1, NOANIMATION = 16, NOFADE = 32, BALLOON = 64 };
    Q_ENUM(TOOLTIP_STYLE)
    // Flags of the tool.
    enum BEHAVIOR {
        CENTER_POSITIONING = 2,
        RIGHT_TO_LEFT_READING = 4,
        NON_TRACKING = 16,
        TRACKING = 32,
        ABSOLUTE_POSITIONING = 128,
        TRANSPARENT = 256,
    };
    Q_ENUM(BEHAVIOR)
    enum ICON { NONE = 0, INFO = 1, WARN = 2, CRITICAL = 3 };
    Q_ENUM(ICON)
    enum DELAYTIME { AUTOMATIC = 0, RESHOW = 1, AUTOPOPUP = 2, INITIAL = 3 };
    Q_ENUM(DELAYTIME)
    enum ACTIVATION_DIRECTION {
        ACTIVATION_LEFT = 0,
        ACTIVATION_RIGHT = 1,
        ACTIVATION_CENTER = 2,
        ACTIVATION_CUSTOM = 3,
    };
    Q_ENUM(ACTIVATION_DIRECTION)

    explicit ToolTips(System *system);
    ~ToolTips() override;

    // A new ToolTip on Control of Form (both QWidgets); an empty text shows the control's
    // object name. Added under Key unless it is empty.
    Q_INVOKABLE QObject *add(QObject *Form, QObject *Control, const QString &ToolTipText,
                             const QString &Key, const QString &ToolTipTitle, int toolTipStyle,
                             int ToolTipIcon, int ToolTipBehavior);
    // The members in order, each a QObject * in a QVariant.
    Q_INVOKABLE QVariantList NewEnum() const;
    // By key, or by 1-based position when Key is a number; null when there is none.
    Q_INVOKABLE QObject *Item(const QVariant &Key);
    Q_INVOKABLE void remove(const QVariant &Key);
    Q_INVOKABLE bool exists(const QVariant &Key) const;

    QObject *system() const;
    int count() const;
    int errorNumber() const;
    QString errorDescription() const;
    QString errorSource() const;

private:
    std::unique_ptr<ToolTipsPrivate> d;
};

} // namespace Fensterkit
