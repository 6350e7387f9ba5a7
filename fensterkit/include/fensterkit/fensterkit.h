#pragma once

// The four entry points of the library and the identities of its classes. A client loads the
// library at run time, finds the entry points by name and binds to the objects it hands out
// through their meta-objects; nothing else needs to be linked.

#if defined(FENSTERKIT_LIBRARY)
#define FENSTERKIT_EXPORT __attribute__((visibility("default")))
#else
#define FENSTERKIT_EXPORT
#endif

class QObject;

// The library's major version: a System answers with it as its "Version" class info (with the
// minor one: "1.0"). A client takes only a library whose System has FK_CLSID_SYSTEM as its
// "ClassId" class info and this major version.
#define FK_VERSION_MAJOR 1

// Results of the entry points, with the values of the component model they follow.
#define FK_S_OK 0
#define FK_S_FALSE 1
#define FK_E_FAIL (-2147467259)                    // 0x80004005
#define FK_E_NOINTERFACE (-2147467262)             // 0x80004002
#define FK_E_POINTER (-2147467261)                 // 0x80004003
#define FK_CLASS_E_CLASSNOTAVAILABLE (-2147221231) // 0x80040111
#define FK_SELFREG_E_CLASS (-2147220991)           // 0x80040201

// A member that fails raises its error: the object's "ErrorNumber" becomes n + the object-error
// base (0 after a member that succeeded), "ErrorDescription" and "ErrorSource" say what failed
// and where. Members that return a number return the same error number.
#define FK_OBJECT_ERROR_BASE (-2147221504) // 0x80040000

// Class and interface ids, braces included, as the registry file writes them.
#define FK_CLSID_SYSTEM "{5C188E26-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_SYSTEM "{5C188E25-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_WINDOW "{5C188E24-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_WINDOW "{5C188E23-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_MENU "{5C188E22-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_MENU "{5C188E21-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_USER "{5C188E1E-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_USER "{5C188E1D-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_OS "{5C188E1A-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_OS "{5C188E19-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_COMPUTER "{5C188E1C-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_COMPUTER "{5C188E1B-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_PROJECT "{5C188E28-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_PROJECT "{5C188E27-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_TOOLTIP "{5C188E12-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_TOOLTIP "{5C188E11-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_TOOLTIPS "{5C188E14-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_TOOLTIPS "{5C188E13-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_TRAY "{5C188E16-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_TRAY "{5C188E15-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_TRAYS "{5C188E18-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_TRAYS "{5C188E17-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_ISUBCLASS "{5C188E2C-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_ISUBCLASS "{5C188E2B-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_GSUBCLASS "{5C188E34-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_GSUBCLASS "{5C188E33-7A04-11D8-991F-EE78EB432A52}"
#define FK_CLSID_CTIMER "{5C188E30-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_CTIMER "{5C188E2F-7A04-11D8-991F-EE78EB432A52}"
#define FK_IID_CTIMER_EVENTS "{5C188E32-7A04-11D8-991F-EE78EB432A52}"

// Errors the members raise (ErrorNumber is the number + FK_OBJECT_ERROR_BASE).
#define FK_ERR_CANT_SUBCLASS 13081     // "Can't subclass window"
#define FK_ERR_ALREADY_ATTACHED 13082  // "Message already handled by another class"
#define FK_ERR_INVALID_WINDOW 13083    // "Invalid window"
#define FK_ERR_EXTERNAL_WINDOW 13084   // "Can't modify external window"
#define FK_ERR_BASE_TIMER 13650        // the base of the timer errors
#define FK_ERR_TOO_MANY_TIMERS 13651   // "No more than 10 timers allowed per class"
#define FK_ERR_CANT_CREATE_TIMER 13652 // "Can't create system timer"
// The collections (ToolTips, Trays) raise the platform's collection errors as they are, not
// offset by the base.
#define FK_ERR_COLLECTION_MISSING_ITEM 5 // "Invalid procedure call or argument": unknown key
#define FK_ERR_COLLECTION_OUT_OF_RANGE 9 // "Subscript out of range": no member at the position
#define FK_ERR_COLLECTION_KEY_IN_USE 457 // the key is already associated with a member

#ifdef __cplusplus
// The values of the enumerations, as the members take and return them (each is also a Q_ENUM
// of its class, readable through the meta-object).
namespace Fensterkit::Values {
enum MENU_THEME : int { MENU_THEME_AUTO = -1, MENU_THEME_WIN2K = 0, MENU_THEME_WINXP = 1 };
enum OPERATING_SYSTEM : int {
    WINDOWS95 = 0,
    WINDOWS98 = 1,
    WINDOWSME = 2,
    WINDOWSNT351 = 3,
    WINDOWSNT400 = 4,
    WINDOWS2000 = 5,
    WINDOWSXP = 6,
    WINDOWSNETSERVER = 7,
    UNKNOWN = 8,
};
enum SHUTDOWN_ACTION : int { LOGOFF = 0, SHUTDWN = 1, REBOOT = 2, POWEROFF = 8 };
enum ANIMATION : int {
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
// ToolTips
enum TOOLTIP_STYLE : int {
    TOOLTIP_SIMPLE = 1,
    TOOLTIP_NOANIMATION = 16,
    TOOLTIP_NOFADE = 32,
    TOOLTIP_BALLOON = 64,
};
enum BEHAVIOR : int {
    CENTER_POSITIONING = 2,
    RIGHT_TO_LEFT_READING = 4,
    NON_TRACKING = 16,
    TRACKING = 32,
    ABSOLUTE_POSITIONING = 128,
    TRANSPARENT = 256,
};
enum ICON : int { ICON_NONE = 0, ICON_INFO = 1, ICON_WARN = 2, ICON_CRITICAL = 3 };
enum DELAYTIME : int { AUTOMATIC = 0, RESHOW = 1, AUTOPOPUP = 2, INITIAL = 3 };
enum ACTIVATION_DIRECTION : int {
    ACTIVATION_LEFT = 0,
    ACTIVATION_RIGHT = 1,
    ACTIVATION_CENTER = 2,
    ACTIVATION_CUSTOM = 3,
};
// Trays
enum TRAY_STYLE : int { TRAY_SIMPLE = 0, TRAY_BALLOON = 1 };
enum TRAY_MESSAGEICON : int {
    TRAY_MESSAGEICON_NONE = 0,
    TRAY_MESSAGEICON_INFO = 1,
    TRAY_MESSAGEICON_WARN = 2,
    TRAY_MESSAGEICON_EXCL = 3,
};
enum MOUSEMESSAGES : int {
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
// GSubclass and CTimer
enum EMsgResponse : int { emrConsume = 0, emrPostProcess = 1, emrPreprocess = 2 };
// The messages a widget delivers, with the Qt event each stands for (GSubclass.WINDOW_MESSAGE).
enum WINDOW_MESSAGE : int {
    WM_MOVE = 3,          // Move
    WM_SIZE = 5,          // Resize; lParam width | height << 16
    WM_ACTIVATE = 6,      // WindowActivate (wParam 1) and WindowDeactivate (0)
    WM_SETFOCUS = 7,      // FocusIn
    WM_KILLFOCUS = 8,     // FocusOut
    WM_ENABLE = 10,       // EnabledChange
    WM_PAINT = 15,        // Paint
    WM_CLOSE = 16,        // Close; consuming it keeps the window open
    WM_SHOWWINDOW = 24,   // Show (wParam 1) and Hide (0)
    WM_SETFONT = 48,      // FontChange
    WM_CONTEXTMENU = 123, // ContextMenu; lParam the global position
    WM_KEYDOWN = 256,     // KeyPress; wParam the Qt key, lParam the repeat count
    WM_KEYUP = 257,       // KeyRelease
    WM_TIMER = 275,       // Timer; wParam the timer id
    WM_MOUSEMOVE = 512,   // MouseMove
    WM_LBUTTONDOWN = 513, // mouse messages: wParam the button and key flags (1 left,
    WM_LBUTTONUP = 514,   // 2 right, 4 shift, 8 control, 16 middle), lParam x | y << 16
    WM_LBUTTONDBLCLK = 515,
    WM_RBUTTONDOWN = 516,
    WM_RBUTTONUP = 517,
    WM_RBUTTONDBLCLK = 518,
    WM_MBUTTONDOWN = 519,
    WM_MBUTTONUP = 520,
    WM_MBUTTONDBLCLK = 521,
    WM_MOUSEWHEEL = 522, // Wheel; wParam the flags | the delta << 16
    WM_MOUSELEAVE = 675, // Leave
};
} // namespace Fensterkit::Values
#endif

// ISubclass is implemented by the client: any QObject with an int property "MsgResponse"
// (EMsgResponse, read while GSubclass.CurrentMessage names the message) and the invokable
// "int WindowProc(QObject *hwnd, int iMsg, int wParam, int lParam)". Windows are QWidgets and
// messages keep their numbers; GSubclass maps each to the Qt event it stands for.

// The registry file, relative to a generic data folder: the user's own
// ($XDG_DATA_HOME, ~/.local/share) and, below it, the system's ($XDG_DATA_DIRS, in order); the
// first file that names a class wins. An INI file with one group per class id, written as
// "[{5C188E26-...}]", holding "Name", "Library" (the library file's absolute path) and
// "Interface".
#define FK_REGISTRY_FILE "Fensterkit/classes.ini"

extern "C" {
// Writes this library's classes into the registry file.
FENSTERKIT_EXPORT int DllRegisterServer();
// Removes the entries that name this library from the registry file.
FENSTERKIT_EXPORT int DllUnregisterServer();
// Creates a new object of a class that clients create (`System`, `GSubclass`, `CTimer`), asked
// for by class id and interface id (either may be given without braces, in any case). The
// caller owns it. Every GSubclass serves the same process-wide subclassing.
FENSTERKIT_EXPORT int DllGetClassObject(const char *classId, const char *interfaceId,
                                        QObject **object);
// FK_S_OK when the library holds nothing any more (no object alive, no widget subclassed, no
// handler watched, no timer table, no event filter), else FK_S_FALSE. Unload it only after
// FK_S_OK.
FENSTERKIT_EXPORT int DllCanUnloadNow();
}

using DllRegisterServerFunction = int (*)();
using DllUnregisterServerFunction = int (*)();
using DllGetClassObjectFunction = int (*)(const char *, const char *, QObject **);
using DllCanUnloadNowFunction = int (*)();
