#pragma once
#include "shellext/ShellExtModule.h"

#include <unknwn.h>

#include <new>

// The reference count of one of the library's COM objects, implementing the
// given interfaces: born with one reference, deleted by the last Release, and
// counted by the module while it lives so that Explorer keeps the library
// loaded. QueryInterface stays with the object, which knows its interfaces.
template <class... Interfaces> class CountedComObject : public Interfaces... {
  public:
    CountedComObject(const CountedComObject&) = delete;
    CountedComObject& operator=(const CountedComObject&) = delete;

    STDMETHODIMP_(ULONG) AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&m_references));
    }

    STDMETHODIMP_(ULONG) Release() override {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

  protected:
    CountedComObject() { ShellExtModule::ObjectCreated(); }
    virtual ~CountedComObject() { ShellExtModule::ObjectDestroyed(); }

  private:
    LONG m_references = 1;
};

// Makes a new Object and hands out the asked-for interface of it; when the
// object has no such interface the object is gone again.
template <class Object> HRESULT CreateComObject(REFIID iid, void** object) {
    auto* created = new (std::nothrow) Object();
    if (created == nullptr) {
        return E_OUTOFMEMORY;
    }
    const HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
}
