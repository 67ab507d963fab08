// Stands in for a caller that asks for a synchronous invoke and ends as soon
// as it returns (a script, ShellExecuteEx with SEE_MASK_NOASYNC, a small
// host). Arguments: the key below HKEY_CURRENT_USER that stands for the
// machine's hive (whose classes name the library and the program), the library's path,
// then the selected paths. Makes a handler for them from the library, invokes
// its first item with CMIC_MASK_NOASYNC and ends the process at once, with the
// invoke's answer as its exit code, releasing nothing.
#include "SelectionDataObject.h"
#include "shellext/ShellExtClassId.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

namespace {

using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

HRESULT MakeHandler(const wchar_t* libraryPath, IDataObject* selection, IContextMenu** menu) {
    const HMODULE library = LoadLibraryW(libraryPath);
    const auto getClassObject = reinterpret_cast<GetClassObject>(reinterpret_cast<void*>(
        library != nullptr ? GetProcAddress(library, "DllGetClassObject") : nullptr));
    if (getClassObject == nullptr) {
        return E_NOTIMPL;
    }
    IClassFactory* factory = nullptr;
    HRESULT result = getClassObject(CLSID_KELVO_SHELL_EXT, IID_IClassFactory,
                                    reinterpret_cast<void**>(&factory));
    IShellExtInit* init = nullptr;
    if (SUCCEEDED(result)) {
        result =
            factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init));
    }
    if (SUCCEEDED(result)) {
        result = init->Initialize(nullptr, selection, nullptr);
    }
    if (SUCCEEDED(result)) {
        result = init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(menu));
    }
    return result;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        return E_INVALIDARG;
    }
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, argv[1], 0, KEY_READ, &root) != ERROR_SUCCESS ||
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, root) != ERROR_SUCCESS) {
        return E_FAIL;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::vector<std::u16string> paths;
    for (int i = 3; i < argc; ++i) {
        paths.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
    }
    IContextMenu* menu = nullptr;
    HRESULT result = MakeHandler(argv[2], SelectionDataObject::WithPaths(paths), &menu);
    if (SUCCEEDED(result)) {
        CMINVOKECOMMANDINFOEX invocation{};
        invocation.cbSize = sizeof invocation;
        invocation.fMask = CMIC_MASK_UNICODE | CMIC_MASK_NOASYNC;
        invocation.lpVerb = MAKEINTRESOURCEA(0);
        invocation.lpVerbW = MAKEINTRESOURCEW(0);
        invocation.nShow = SW_SHOWNORMAL;
        result = menu->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation));
    }
    ExitProcess(static_cast<UINT>(result));
}
