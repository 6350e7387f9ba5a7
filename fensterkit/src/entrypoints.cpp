/*
 * Gives clients the C entry points that register the library, create its objects and tell whether
 * it can be unloaded. Results are FK_ codes. Objects made by DllGetClassObject count as live
 * through their LiveToken, and DllCanUnloadNow answers FK_S_OK once that count is back at zero.
 */
#include "fensterkit.h"

#include "classregistry.h"
#include "livecount.h"
#include "modulepath.h"
#include "ctimer.h"
#include "gsubclass.h"
#include "system.h"

using namespace Fensterkit;
using namespace Fensterkit::Internal;

extern "C" {

int DllRegisterServer()
{
    const QString path = modulePath();
    if (path.isEmpty() || !ClassRegistry::registerLibrary(path))
        return FK_SELFREG_E_CLASS;
    return FK_S_OK;
}

int DllUnregisterServer()
{
    const QString path = modulePath();
    if (path.isEmpty() || !ClassRegistry::unregisterLibrary(path))
        return FK_SELFREG_E_CLASS;
    return FK_S_OK;
}

// The out pointer is nulled before the ids are checked, so a later failure leaves it null. The
// class is matched before the interface: CTimer's class id with GSubclass's interface id gives
// FK_E_NOINTERFACE. No pointer is kept here, so the caller must delete the new object.
int DllGetClassObject(const char *classId, const char *interfaceId, QObject **object)
{
    if (!object)
        return FK_E_POINTER;
    *object = nullptr;
    if (!classId || !interfaceId)
        return FK_E_POINTER;
    const QString clsid = ClassRegistry::normalisedId(QString::fromLatin1(classId));
    const QString iid = ClassRegistry::normalisedId(QString::fromLatin1(interfaceId));
    // Clients create System, GSubclass and CTimer; the others come from their properties.
    if (clsid == QLatin1String(FK_CLSID_SYSTEM)) {
        if (iid != QLatin1String(FK_IID_SYSTEM))
            return FK_E_NOINTERFACE;
        *object = new System;
    } else if (clsid == QLatin1String(FK_CLSID_GSUBCLASS)) {
        if (iid != QLatin1String(FK_IID_GSUBCLASS))
            return FK_E_NOINTERFACE;
        *object = new GSubclass;
    } else if (clsid == QLatin1String(FK_CLSID_CTIMER)) {
        if (iid != QLatin1String(FK_IID_CTIMER))
            return FK_E_NOINTERFACE;
        *object = new CTimer;
    } else {
        return FK_CLASS_E_CLASSNOTAVAILABLE;
    }
    return FK_S_OK;
}

int DllCanUnloadNow()
{
    return LiveToken::liveObjects() == 0 ? FK_S_OK : FK_S_FALSE;
}

} // extern "C"
