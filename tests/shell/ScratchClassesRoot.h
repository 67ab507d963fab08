#pragma once
#include "platform/win/RegistryKey.h"
#include "shell/EntryScope.h"

#include <windows.h>

#include <string>

// Redirects this process's classes root and its current user's hive to fresh
// keys under HKEY_CURRENT_USER\Software\TalloTest, so tests never touch the
// real ones: the machine's classes and the user's own ("Software\Classes" of
// the scratch hive). A volatile root refuses every lasting key created below it.
class ScratchClassesRoot {
  public:
    enum class Kind { Writable, RefusingNewKeys };

    explicit ScratchClassesRoot(Kind kind = Kind::Writable);
    ~ScratchClassesRoot();
    ScratchClassesRoot(const ScratchClassesRoot&) = delete;
    ScratchClassesRoot& operator=(const ScratchClassesRoot&) = delete;

    HKEY Root() const { return m_root.get(); }
    // The scratch key itself, for another process, whose HKEY_CURRENT_USER is
    // the real one: its path below the real HKEY_CURRENT_USER, and its handle.
    const std::u16string& Name() const { return m_name; }
    HKEY Scratch() const { return m_scratch.get(); }

    // Helpers that work on the scratch classes of a scope directly.
    void CreateKey(const std::u16string& path, EntryScope scope = EntryScope::Machine) const;
    bool KeyExists(const std::u16string& path, EntryScope scope = EntryScope::Machine) const;
    // True when either scope's scratch holds any key.
    bool HasSubkeys() const;
    // The REG_SZ text of a value, with the data size it was stored with.
    bool ReadString(const std::u16string& path, const std::u16string& valueName,
                    std::u16string& text, DWORD& bytes,
                    EntryScope scope = EntryScope::Machine) const;

  private:
    // The key below which a scope's classes lie, and the path there.
    HKEY Base(EntryScope scope) const;
    static std::u16string Below(EntryScope scope, const std::u16string& path);

    std::u16string m_name;
    UniqueRegistryKey m_scratch;
    UniqueRegistryKey m_root;
    UniqueRegistryKey m_user;
};
