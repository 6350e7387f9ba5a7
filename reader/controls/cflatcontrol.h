#pragma once

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

// The flat look of a combo box (or another control): no 3D border while the control rests, a
// thin sunken frame while the mouse is over it, while it has the focus or while its list is
// open, and a sunken drop-down button while the list is open. It hooks the control's messages
// through Fensterkit's GSubclass, implementing ISubclass by name; without GSubclass it does
// nothing and the control keeps its plain look.
class cFlatControl : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("InterfaceId", "{5C188E2B-7A04-11D8-991F-EE78EB432A52}")
    Q_PROPERTY(int MsgResponse READ msgResponse WRITE setMsgResponse)

public:
    enum class State { Normal, Hot, Active, DroppedDown };

    // The error Attach raises for an object that is not a control with a window.
    static constexpr int IncorrectControlError = -2147220455; // 0x80040419

    // subclass: Fensterkit's GSubclass, or null.
    explicit cFlatControl(QObject *subclass, QObject *parent = nullptr);
    ~cFlatControl() override;

    // Detaches a previous control, then takes this one; 0 or IncorrectControlError. A control
    // other than a combo box (a text box) moves 2 pixels right and down and becomes 4 pixels
    // narrower and lower, so that the frame drawn around it fits.
    int Attach(QObject *control);
    // Gives a text box its room back: its geometry from before Attach, or, when it was placed
    // anew since, its present geometry grown by the frame again.
    void Detach();
    // Whether the combo's list is open; false for other controls.
    bool DroppedDown() const;

    QWidget *control() const { return m_control; }
    bool isAttached() const { return m_attached; }
    // Whether the hover timer runs.
    bool isTracking() const { return m_tracking; }
    State state() const;
    QString errorSource() const;
    static QString errorDescription();

    int msgResponse() const;
    void setMsgResponse(int) {}
    Q_INVOKABLE int WindowProc(QObject *hwnd, int iMsg, int wParam, int lParam);

private:
    bool attachMessage(QWidget *window, int message);
    bool hasFocus() const;
    void startTracking();
    void stopTracking();
    void paint();
    void makeRoomForFrame();
    void giveRoomBack();

    QPointer<QObject> m_subclass;
    QPointer<QWidget> m_control;
    QPointer<QComboBox> m_combo;
    QPointer<QWidget> m_edit;
    QPointer<QWidget> m_list;
    QList<QPair<QPointer<QWidget>, int>> m_attachedMessages;
    bool m_attached = false;
    bool m_tracking = false;
    int m_timerId = 0;
    // A text box's geometry before Attach and the one it got then.
    bool m_roomTaken = false;
    QRect m_unshifted;
    QRect m_shifted;
};
