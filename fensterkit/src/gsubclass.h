#pragma once

#include <QObject>

#include <memory>

namespace Fensterkit {

class GSubclassPrivate;

// Delivers chosen messages of any widget of the process to client objects that implement
// ISubclass (see fensterkit.h), before, after or instead of the widget's own handling. Every
// GSubclass serves the same subclassing; its bookkeeping lives in dynamic properties of the
// subclassed widget (w: its address in decimal): w (the dispatch), "C"+w (attachments),
// w#m#C (handlers of message m) and w#m#k (the k-th handler).
class GSubclass : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassId", "{5C188E34-7A04-11D8-991F-EE78EB432A52}")
    Q_CLASSINFO("InterfaceId", "{5C188E33-7A04-11D8-991F-EE78EB432A52}")
    Q_PROPERTY(int CurrentMessage READ currentMessage)
    Q_PROPERTY(int ErrorNumber READ errorNumber)
    Q_PROPERTY(QString ErrorDescription READ errorDescription)
    Q_PROPERTY(QString ErrorSource READ errorSource)

public:
    // How a handler answers a message: instead of the widget (consume), before it (the widget
    // runs after the last handler) or after it (the widget runs before the first handler).
    enum EMsgResponse { emrConsume = 0, emrPostProcess = 1, emrPreprocess = 2 };
    Q_ENUM(EMsgResponse)
    enum EErrorSubclass {
        eeCantSubclass = 13081,
        eeAlreadyAttached = 13082,
        eeInvalidWindow = 13083,
        eeNoExternalWindow = 13084,
    };
    Q_ENUM(EErrorSubclass)
    // The numbers of the messages a widget can deliver and the Qt event each stands for.
    enum WINDOW_MESSAGE {
        WM_MOVE = 3,            // Move
        WM_SIZE = 5,            // Resize; lParam width | height << 16
        WM_ACTIVATE = 6,        // WindowActivate (wParam 1) and WindowDeactivate (0)
        WM_SETFOCUS = 7,        // FocusIn
        WM_KILLFOCUS = 8,       // FocusOut
        WM_ENABLE = 10,         // EnabledChange; wParam whether enabled
        WM_PAINT = 15,          // Paint
        WM_CLOSE = 16,          // Close
        WM_SHOWWINDOW = 24,     // Show (wParam 1) and Hide (0)
        WM_SETFONT = 48,        // FontChange
        WM_CONTEXTMENU = 123,   // ContextMenu; lParam the global position
        WM_KEYDOWN = 256,       // KeyPress; wParam the Qt key, lParam the repeat count
        WM_KEYUP = 257,         // KeyRelease
        WM_TIMER = 275,         // Timer; wParam the timer id
        WM_MOUSEMOVE = 512,     // MouseMove (attaching it turns on mouse tracking)
        WM_LBUTTONDOWN = 513,   // MouseButtonPress, left; mouse messages: wParam the button
        WM_LBUTTONUP = 514,     // and key flags (1 left, 2 right, 4 shift, 8 control,
        WM_LBUTTONDBLCLK = 515, // 16 middle), lParam x | y << 16 in the widget
        WM_RBUTTONDOWN = 516,
        WM_RBUTTONUP = 517,
        WM_RBUTTONDBLCLK = 518,
        WM_MBUTTONDOWN = 519,
        WM_MBUTTONUP = 520,
        WM_MBUTTONDBLCLK = 521,
        WM_MOUSEWHEEL = 522, // Wheel; wParam the flags | the delta << 16
        WM_MOUSELEAVE = 675, // Leave
    };
    Q_ENUM(WINDOW_MESSAGE)

    explicit GSubclass(QObject *parent = nullptr);
    ~GSubclass() override;

    // Starts delivering message iMsg of widget hwnd to iwp; 0 or the raised error number.
    // A message without a Qt event is kept in the bookkeeping but never arrives.
    Q_INVOKABLE int AttachMessage(QObject *iwp, QObject *hwnd, int iMsg);
    // Stops it. Detaching a handler that is not attached for the message changes nothing.
    Q_INVOKABLE int DetachMessage(QObject *iwp, QObject *hwnd, int iMsg);
    // While a message is delivered: runs the widget's own handling of it (once per delivery);
    // returns 1 when the widget handled it. Else 0 and nothing happens.
    Q_INVOKABLE int CallOldWindowProc(QObject *hwnd, int iMsg, int wParam, int lParam);

    // The message being delivered now; 0 outside a delivery.
    int currentMessage() const;
    int errorNumber() const;
    QString errorDescription() const;
    QString errorSource() const;

private:
    std::unique_ptr<GSubclassPrivate> d;
};

} // namespace Fensterkit
