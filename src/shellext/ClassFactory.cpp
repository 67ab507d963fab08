#include "shellext/ClassFactory.h"

#include "shellext/ContextMenuHandler.h"
#include "shellext/ShellExtModule.h"

#include <new>

ClassFactory::ClassFactory() {
    ShellExtModule::ObjectCreated();
}

ClassFactory::~ClassFactory() {
    ShellExtModule::ObjectDestroyed();
}

STDMETHODIMP ClassFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) ClassFactory::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_references));
}

STDMETHODIMP_(ULONG) ClassFactory::Release() {
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    auto* handler = new (std::nothrow) ContextMenuHandler();
    if (handler == nullptr) {
        return E_OUTOFMEMORY;
    }
    const HRESULT result = handler->QueryInterface(iid, object);
    handler->Release();
    return result;
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock) {
    if (lock) {
        ShellExtModule::Lock();
    } else {
        ShellExtModule::Unlock();
    }
    return S_OK;
}
