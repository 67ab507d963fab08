#pragma once
#include "platform/win/RegistryKey.h"
#include "shell/EntryScope.h"

#include <windows.h>

#include <string>

// Redirects this process's machine hive, its current user's hive and its
// classes root to fresh keys under HKEY_CURRENT_USER\Software\TalloTest, so
// tests never touch the real ones. Each scope's classes are its hive's
// "Software\Classes"; the machine's hive also holds the processor
// architecture the real one names. The classes root stands for the view
// Windows merges from both: it is empty unless a test fills it, and nothing
// of the product may be written there. A volatile scratch refuses every
// lasting key created below it.
class ScratchClassesRoot {
  public:
    enum class Kind { Writable, RefusingNewKeys };

    explicit ScratchClassesRoot(Kind kind = Kind::Writable);
    ~ScratchClassesRoot();
    ScratchClassesRoot(const ScratchClassesRoot&) = delete;
    ScratchClassesRoot& operator=(const ScratchClassesRoot&) = delete;

    // The machine's classes.
    HKEY Root() const { return m_machineClasses.get(); }
    // What this process sees as HKEY_CLASSES_ROOT.
    HKEY MergedView() const { return m_merged.get(); }
    // The scratch key itself, for another process, whose hives are the real
    // ones: its path below the real HKEY_CURRENT_USER, and its handle.
    const std::u16string& Name() const { return m_name; }
    HKEY Scratch() const { return m_scratch.get(); }

    // Helpers that work on the scratch classes of a scope directly.
    void CreateKey(const std::u16string& path, EntryScope scope = EntryScope::Machine) const;
    bool KeyExists(const std::u16string& path, EntryScope scope = EntryScope::Machine) const;
    // True when either scope's classes or the classes root hold any key.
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
    UniqueRegistryKey m_machine;
    UniqueRegistryKey m_machineClasses;
    UniqueRegistryKey m_user;
    UniqueRegistryKey m_merged;
};
