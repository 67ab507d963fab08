// The four entry points Explorer and the program call by name.
#include "shellext/ClassFactory.h"
#include "shellext/Guarded.h"
#include "shellext/SelfRegistration.h"
#include "shellext/ShellExtClassId.h"
#include "shellext/ShellExtModule.h"

#include <olectl.h>

// The out pointer is cleared before the class is checked, so a caller asking for another class
// finds null beside the error.
extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (!IsEqualCLSID(classId, CLSID_KELVO_SHELL_EXT)) {
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    // CreateComObject drops its own reference, leaving the caller's as the only one.
    return Guarded([&] { return CreateComObject<ClassFactory>(iid, object); });
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return ShellExtModule::CanUnload() ? S_OK : S_FALSE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    return Guarded([] { return RegisterServer() ? S_OK : SELFREG_E_CLASS; });
}

// Keys that are already gone count as success, so unregistering twice does not fail for that
// reason.
extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    return Guarded([] { return UnregisterServer() ? S_OK : SELFREG_E_CLASS; });
}
