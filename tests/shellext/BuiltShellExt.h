#pragma once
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
// it, and initialised with the selection; empty when a step failed.
UniqueCom<IContextMenu> CreateHandler(IDataObject* selection);
UniqueCom<IContextMenu> CreateHandlerFor(const std::vector<std::u16string>& paths);

// An invocation by offset or by verb, as Explorer fills it in.
CMINVOKECOMMANDINFOEX InvocationByOffset(UINT offset, DWORD extraMask = 0);
