#pragma once

// The four entry points of the library and the identities of its classes. A client loads the
// library at run time, finds the entry points by name and binds to the objects it hands out
// through their meta-objects; nothing else needs to be linked.

#include "fensterkit_global.h"

class QObject;

// Results of the entry points, with the values of the component model they follow.
#define FK_S_OK 0
#define FK_S_FALSE 1
#define FK_E_FAIL (-2147467259)                 // 0x80004005
#define FK_E_NOINTERFACE (-2147467262)          // 0x80004002
#define FK_E_POINTER (-2147467261)              // 0x80004003
#define FK_CLASS_E_CLASSNOTAVAILABLE (-2147221231) // 0x80040111
#define FK_SELFREG_E_CLASS (-2147220991)        // 0x80040201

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

// The registry file, relative to the user's generic data folder (an INI file with one group
// per class id holding "Name", "Library" and "Interface").
#define FK_REGISTRY_FILE "Fensterkit/classes.ini"

extern "C" {
// Writes this library's classes into the registry file.
FENSTERKIT_EXPORT int DllRegisterServer();
// Removes the entries that name this library from the registry file.
FENSTERKIT_EXPORT int DllUnregisterServer();
// Creates a new object of a class that clients create (only `System`), asked for by class id
// and interface id (either may be given without braces, in any case). The caller owns it.
FENSTERKIT_EXPORT int DllGetClassObject(const char *classId, const char *interfaceId,
                                        QObject **object);
// FK_S_OK when no object of the library is alive, else FK_S_FALSE.
FENSTERKIT_EXPORT int DllCanUnloadNow();
}

using DllRegisterServerFunction = int (*)();
using DllUnregisterServerFunction = int (*)();
using DllGetClassObjectFunction = int (*)(const char *, const char *, QObject **);
using DllCanUnloadNowFunction = int (*)();
