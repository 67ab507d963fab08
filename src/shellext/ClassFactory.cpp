/*
 * Gives COM the object through which it creates ContextMenuHandler instances. CreateInstance makes
 * a new handler for each call and lets CreateComObject answer for the requested interface, while
 * LockServer passes on to the module's own lock.
 */
#include "shellext/ClassFactory.h"

#include "shellext/ContextMenuHandler.h"
#include "shellext/Guarded.h"
#include "shellext/ShellExtModule.h"

STDMETHODIMP ClassFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        // The caller receives its own reference and must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    // The handler cannot become part of another object, so an outer object is refused before
    // anything is created.
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    return Guarded([&] { return CreateComObject<ContextMenuHandler>(iid, object); });
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock) {
    // Each lock needs its matching unlock, as both act on the module and not on this factory.
    if (lock) {
        ShellExtModule::Lock();
    } else {
        ShellExtModule::Unlock();
    }
    return S_OK;
}
