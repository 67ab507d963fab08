#pragma once
#include <objbase.h>

#include <memory>

// The window thread's apartment, entered for the life of the scope.
class CComApartment {
  public:
    CComApartment() : m_entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~CComApartment() {
        if (m_entered) {
            CoUninitialize();
        }
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

  private:
    bool m_entered;
};

// An owned interface pointer, released once.
struct ComReleaser {
    void operator()(IUnknown* object) const noexcept { object->Release(); }
};
template <class Interface> using UniqueCom = std::unique_ptr<Interface, ComReleaser>;
