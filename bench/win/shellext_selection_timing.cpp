// Measures what a right-click on a large selection costs Explorer's thread in
// the context-menu library: Initialize, QueryContextMenu and the invoke, and
// how long the hand-over to a real Tallo.exe takes until the library could be
// unloaded again. The library is driven as Explorer drives it, through its
// class factory, with the program path on a private classes root.
// Usage: shellext_selection_timing [PATH_COUNT] [--lists] (run from the folder
// of Tallo.exe). With --lists every path is a checksum list's name, so
// Initialize reads the whole selection and the second item, "Check with
// Tallo", is invoked.
#include "BuiltShellExt.h"
#include "SelectionDataObject.h"
#include "WindowProbe.h"
#include "platform/win/RegistryKey.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ScratchClassesRoot.h"
#include "shellext/ShellExtClassId.h"
#include "win/GdiHandles.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD HAND_OVER_LIMIT_MS = 600000;

using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunction = HRESULT(STDAPICALLTYPE*)();

class Stopwatch {
  public:
    Stopwatch() { QueryPerformanceCounter(&m_start); }
    double Milliseconds() const {
        LARGE_INTEGER now;
        LARGE_INTEGER frequency;
        QueryPerformanceCounter(&now);
        QueryPerformanceFrequency(&frequency);
        return 1000.0 * static_cast<double>(now.QuadPart - m_start.QuadPart) /
               static_cast<double>(frequency.QuadPart);
    }

  private:
    LARGE_INTEGER m_start;
};

// Short paths: Wine carries a WM_COPYDATA between processes only up to about
// 2 MB, and 50,000 of these make 1.6 MB of argument text.
std::vector<std::u16string> SelectedPaths(int count, bool lists) {
    std::vector<std::u16string> paths;
    paths.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        paths.push_back(u"C:\\t\\file" + std::u16string(number.begin(), number.end()) +
                        (lists ? u".md5" : u""));
    }
    return paths;
}

template <class Function> Function Export(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

void CloseTalloWindows() {
    while (const HWND window = WindowProbe::FindDialogByCaption(u"Tallo - V")) {
        PostMessageW(window, WM_CLOSE, 0, 0);
        WindowProbe::WaitUntil([&] { return !IsWindow(window); }, 60000);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int count = argc > 1 ? _wtoi(argv[1]) : 50000;
    const bool lists = argc > 2 && std::wstring(argv[2]) == L"--lists";
    const CComApartment apartment;
    const ScratchClassesRoot classes;
    const UniqueRegistryKey key =
        CreateRegistryKey(HKEY_CLASSES_ROOT, ShellExtHandlerKey(), KEY_WRITE);
    SetRegistryString(key.get(), SHELL_EXT_PROGRAM_PATH_VALUE, ProgramPath());

    const HMODULE library = LoadLibraryW(reinterpret_cast<const wchar_t*>(LibraryPath().c_str()));
    const auto getClassObject = Export<GetClassObjectFunction>(library, "DllGetClassObject");
    const auto canUnloadNow = Export<CanUnloadNowFunction>(library, "DllCanUnloadNow");
    if (getClassObject == nullptr || canUnloadNow == nullptr) {
        std::fprintf(stderr, "cannot load KelvoShellExt64.dll\n");
        return 1;
    }
    IClassFactory* factory = nullptr;
    IShellExtInit* init = nullptr;
    if (FAILED(getClassObject(CLSID_KELVO_SHELL_EXT, IID_IClassFactory,
                              reinterpret_cast<void**>(&factory))) ||
        FAILED(
            factory->CreateInstance(nullptr, IID_IShellExtInit, reinterpret_cast<void**>(&init)))) {
        std::fprintf(stderr, "cannot create the handler\n");
        return 1;
    }
    factory->Release();
    const UniqueCom<IDataObject> selection(
        SelectionDataObject::WithPaths(SelectedPaths(count, lists)));
    const UniqueMenu menu(CreatePopupMenu());

    const Stopwatch total;
    const Stopwatch initializing;
    const HRESULT initialized = init->Initialize(nullptr, selection.get(), nullptr);
    const double initializeMs = initializing.Milliseconds();
    IContextMenu* handler = nullptr;
    init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&handler));
    init->Release();

    const Stopwatch querying;
    const HRESULT added = handler->QueryContextMenu(menu.get(), 0, 1, 100, CMF_NORMAL);
    const double queryMs = querying.Milliseconds();

    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(lists ? 1 : 0, CMIC_MASK_FLAG_NO_UI);
    const Stopwatch invoking;
    const HRESULT invoked =
        handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation));
    const double invokeMs = invoking.Milliseconds();
    const double explorerMs = total.Milliseconds();
    handler->Release();

    // The library may be unloaded once the hand-over has ended.
    WindowProbe::WaitUntil([&] { return canUnloadNow() == S_OK; }, HAND_OVER_LIMIT_MS);
    const double handOverMs = invoking.Milliseconds();

    std::printf("paths: %d%s\n", count, lists ? ", checksum lists" : "");
    std::printf("Initialize:        %10.1f ms (0x%08lx)\n", initializeMs,
                static_cast<unsigned long>(initialized));
    std::printf("QueryContextMenu:  %10.1f ms (0x%08lx)\n", queryMs,
                static_cast<unsigned long>(added));
    std::printf("InvokeCommand:     %10.1f ms (0x%08lx)\n", invokeMs,
                static_cast<unsigned long>(invoked));
    std::printf("Explorer's thread: %10.1f ms in all\n", explorerMs);
    std::printf("hand-over ended:   %10.1f ms after the invoke\n", handOverMs);
    CloseTalloWindows();
    return 0;
}
