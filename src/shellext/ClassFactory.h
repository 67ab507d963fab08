#pragma once
#include "shellext/CountedComObject.h"

// Makes context-menu handlers; counted as a live object of the library.
class ClassFactory final : public CountedComObject<IClassFactory> {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;
};
