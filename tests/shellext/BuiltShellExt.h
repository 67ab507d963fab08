#pragma once
#include "platform/win/RegistryKey.h"
#include "win/ComLifetime.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

// The built library beside the built Tallo.exe: ctest runs these tests in
// that folder, as the library ships there.
std::u16string ProgramFolder();
std::u16string ProgramPath();
std::u16string LibraryPath();

// A scope's entry as the program writes it into that scope's classes: the
// class registration naming a library, the built one unless told, and the
// handler key, returned for the caller to name the program in.
UniqueRegistryKey WriteEntryKeys(HKEY classes, const std::u16string& library = LibraryPath());

// The library loaded by its full path, with the exports the program and
// Explorer call.
class LoadedShellExt {
  public:
    LoadedShellExt();
    ~LoadedShellExt();
    LoadedShellExt(const LoadedShellExt&) = delete;
    LoadedShellExt& operator=(const LoadedShellExt&) = delete;

    bool IsLoaded() const { return m_module != nullptr; }
    HRESULT Register() const;
    HRESULT Unregister() const;
    HRESULT CanUnloadNow() const;
    // Waits until the library has no objects, locks or hand-overs left;
    // false when that did not come within minutes.
    bool WaitUntilUnloadable() const;

  private:
    HRESULT Call(const char* name) const;
    HMODULE m_module;
};

// The class registered with the system (the build tree's own Wine prefix,
// where the component model looks it up) while the object lives.
class RegisteredShellExt : public LoadedShellExt {
  public:
    RegisteredShellExt();
    ~RegisteredShellExt();
};

// A handler made by class id through the component model, as Explorer makes
// it, and initialised with the selection: what Initialize answered and the
// handler whatever it answered (empty only when it could not be made).
struct InitializedHandler {
    HRESULT initialized;
    UniqueCom<IContextMenu> menu;
};
InitializedHandler CreateAndInitialize(IDataObject* selection);

// The same, empty when a step failed.
UniqueCom<IContextMenu> CreateHandler(IDataObject* selection);
UniqueCom<IContextMenu> CreateHandlerFor(const std::vector<std::u16string>& paths);

// An invocation by offset or by verb, as Explorer fills it in.
CMINVOKECOMMANDINFOEX InvocationByOffset(UINT offset, DWORD extraMask = 0);
