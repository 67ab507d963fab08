#pragma once
#include <windows.h>

#include <cstddef>

// The memory of a global handle (a clipboard or drop block), locked for the
// life of the scope; no data when it cannot be locked.
class LockedGlobal {
  public:
    explicit LockedGlobal(HGLOBAL memory)
        : m_memory(memory), m_data(memory != nullptr ? GlobalLock(memory) : nullptr) {}
    ~LockedGlobal() {
        if (m_data != nullptr) {
            GlobalUnlock(m_memory);
        }
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;

    const void* Data() const { return m_data; }
    size_t Size() const { return m_data != nullptr ? GlobalSize(m_memory) : 0; }

  private:
    HGLOBAL m_memory;
    void* m_data;
};
