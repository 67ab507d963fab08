#pragma once
#include "platform/win/RegistryKey.h"

#include <windows.h>

#include <string>

// Redirects this process's classes root to a fresh key under
// HKEY_CURRENT_USER\Software\TalloTest, so tests never touch the real one.
// A volatile root refuses every lasting key created below it.
class ScratchClassesRoot {
  public:
    enum class Kind { Writable, RefusingNewKeys };

    explicit ScratchClassesRoot(Kind kind = Kind::Writable);
    ~ScratchClassesRoot();
    ScratchClassesRoot(const ScratchClassesRoot&) = delete;
    ScratchClassesRoot& operator=(const ScratchClassesRoot&) = delete;

    HKEY Root() const { return m_root.get(); }

    // Helpers that work on the scratch root directly.
    void CreateKey(const std::u16string& path) const;
    bool KeyExists(const std::u16string& path) const;
    bool HasSubkeys() const;
    // The REG_SZ text of a value, with the data size it was stored with.
    bool ReadString(const std::u16string& path, const std::u16string& valueName,
                    std::u16string& text, DWORD& bytes) const;

  private:
    std::u16string m_name;
    UniqueRegistryKey m_scratch;
    UniqueRegistryKey m_root;
};
