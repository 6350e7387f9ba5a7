#pragma once

// The four entry points of the library and the identities of its classes. A client loads the
// library at run time, finds the entry points by name and binds to the objects it hands out
// through their meta-objects; nothing else needs to be linked.

#include "fensterkit_global.h"

class QObject;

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

// ISubclass is implemented by the client: any QObject with an int property "MsgResponse"
// (EMsgResponse, read while GSubclass.CurrentMessage names the message) and the invokable
// "int WindowProc(QObject *hwnd, int iMsg, int wParam, int lParam)". Windows are QWidgets and
// messages keep their numbers; GSubclass maps each to the Qt event it stands for.

// The registry file, relative to the user's generic data folder (an INI file with one group
// per class id holding "Name", "Library" and "Interface").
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
// FK_S_OK when no object of the library is alive, else FK_S_FALSE.
FENSTERKIT_EXPORT int DllCanUnloadNow();
}

using DllRegisterServerFunction = int (*)();
using DllUnregisterServerFunction = int (*)();
using DllGetClassObjectFunction = int (*)(const char *, const char *, QObject **);
using DllCanUnloadNowFunction = int (*)();
