#pragma once
#include <windows.h>

#include <new>

// Runs the body of one of the library's entry points: an exception must never
// reach Explorer, which it would end. A failed allocation becomes
// E_OUTOFMEMORY, anything else E_UNEXPECTED.
template <class Body> HRESULT Guarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
