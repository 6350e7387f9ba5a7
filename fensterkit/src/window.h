#pragma once

#include <QObject>

#include <memory>

namespace Fensterkit {

class System;
class WindowPrivate;

// Wraps one form of the client (a QWidget): its animation, opacity and stacking, and the Menu
// that themes its menus. Init binds it; everything before does nothing.
class Window : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E24-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E23-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("DefaultMember", "Handle")
    Q_PROPERTY(int Handle READ handle)
    Q_PROPERTY(QObject *Menu READ menu)
    Q_PROPERTY(bool IsMDI READ isMdi)
    Q_PROPERTY(QObject *System READ system CONSTANT)
    // Written as an opacity 0..255; a read gives back the form's current opacity.
    Q_PROPERTY(int Translucency READ translucency WRITE setTranslucency)
    Q_PROPERTY(bool AlwaysOnTop READ alwaysOnTop WRITE setAlwaysOnTop)

public:
    // Flag words of Animate: low word the direction, high word slide or blend and show or hide.
    enum ANIMATION {
        ACTIVATE_SLIDE_FROM_LEFT = 0x60001,
        ACTIVATE_SLIDE_FROM_RIGHT = 0x60002,
        ACTIVATE_SLIDE_FROM_TOP = 0x60004,
        ACTIVATE_SLIDE_EXPAND_FROM_TOP_LEFT = 0x60005,
        ACTIVATE_SLIDE_EXPAND_FROM_TOP_RIGHT = 0x60006,
        ACTIVATE_SLIDE_FROM_BOTTOM = 0x60008,
        ACTIVATE_SLIDE_EXPAND_FROM_BOTTOM_LEFT = 0x60009,
        ACTIVATE_SLIDE_EXPAND_FROM_BOTTOM_RIGHT = 0x6000A,
        ACTIVATE_SLIDE_EXPAND_FROM_CENTER = 0x60010,
        ACTIVATE_SLIDE_FADE_TRANSITION = 0xA0000,
        DEACTIVATE_SLIDE_TO_RIGHT = 0x50001,
        DEACTIVATE_SLIDE_TO_LEFT = 0x50002,
        DEACTIVATE_SLIDE_TO_BOTTOM = 0x50004,
        DEACTIVATE_SLIDE_SHRINK_TO_BOTTOM_RIGHT = 0x50005,
        DEACTIVATE_SLIDE_SHRINK_TO_BOTTOM_LEFT = 0x50006,
        DEACTIVATE_SLIDE_TO_TOP = 0x50008,
        DEACTIVATE_SLIDE_SHRINK_TO_TOP_RIGHT = 0x50009,
        DEACTIVATE_SLIDE_SHRINK_TO_TOP_LEFT = 0x5000A,
        DEACTIVATE_SLIDE_SHRINK_TO_CENTER = 0x50010,
        DEACTIVATE_SLIDE_FADE_TRANSITION = 0x90000,
    };
    Q_ENUM(ANIMATION)

    explicit Window(System *system);
    ~Window() override;

    // Shows or hides the form animated, for delay milliseconds, and returns when done.
    // Nothing on an unbound wrapper or a multiple-document frame.
    Q_INVOKABLE void Animate(int animationStyle, int animationDelay);
    // Binds to a QWidget form; null or a non-widget changes nothing. A second Init first
    // removes what the first binding installed.
    Q_INVOKABLE void Init(QObject *WindowObject);
    // Removes everything installed on the form, forgets it and releases the Menu.
    Q_INVOKABLE void UnInit();

    // The form's native window id; for a child inside a multiple-document frame the frame's.
    int handle() const;
    QObject *menu();
    bool isMdi() const;
    QObject *system() const;
    int translucency() const;
    void setTranslucency(int alpha);
    bool alwaysOnTop() const;
    void setAlwaysOnTop(bool on);

    // The bound form, or null.
    QWidget *form() const;

private:
    friend class WindowPrivate;
    friend class MenuPrivate;
    std::unique_ptr<WindowPrivate> d;
};

} // namespace Fensterkit
