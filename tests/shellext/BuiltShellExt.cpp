#include "BuiltShellExt.h"

#include "SelectionDataObject.h"
#include "WindowProbe.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ServerKeys.h"
#include "shellext/ShellExtClassId.h"

#include <gtest/gtest.h>

#include <shellapi.h>

namespace {

// The pointer is valid while text lives; a temporary lasts until the end of the full expression,
// which covers the LoadLibraryW call.
const wchar_t* Wide(const std::u16string& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

using ExportFunction = HRESULT(STDAPICALLTYPE*)();

constexpr DWORD HAND_OVER_LIMIT_MS = 300000;

} // namespace

std::u16string ProgramFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return reinterpret_cast<const char16_t*>(folder);
}

std::u16string ProgramPath() {
    return ProgramFolder() + u"\\Tallo.exe";
}

std::u16string LibraryPath() {
    return ProgramFolder() + u"\\KelvoShellExt64.dll";
}

UniqueRegistryKey WriteEntryKeys(HKEY classes, const std::u16string& library) {
    EXPECT_TRUE(WriteServerKeys(classes, library));
    return CreateRegistryKey(classes, ShellExtHandlerKey(), KEY_WRITE);
}

LoadedShellExt::LoadedShellExt() : m_module(LoadLibraryW(Wide(LibraryPath()))) {
    EXPECT_NE(m_module, nullptr) << "cannot load the built library";
}

LoadedShellExt::~LoadedShellExt() {
    if (m_module != nullptr) {
        FreeLibrary(m_module);
    }
}

HRESULT LoadedShellExt::Register() const {
    return Call("DllRegisterServer");
}

HRESULT LoadedShellExt::Unregister() const {
    return Call("DllUnregisterServer");
}

HRESULT LoadedShellExt::CanUnloadNow() const {
    return Call("DllCanUnloadNow");
}

bool LoadedShellExt::WaitUntilUnloadable() const {
    return WindowProbe::WaitUntil([&] { return CanUnloadNow() == S_OK; }, HAND_OVER_LIMIT_MS);
}

HRESULT LoadedShellExt::Call(const char* name) const {
    // A missing export is answered with E_NOTIMPL instead of a call through a null pointer.
    const auto function =
        reinterpret_cast<ExportFunction>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    return function != nullptr ? function() : E_NOTIMPL;
}

RegisteredShellExt::RegisteredShellExt() {
    EXPECT_EQ(Register(), S_OK);
}

// Runs before the base destructor, so the library is still loaded when its DllUnregisterServer is
// called.
RegisteredShellExt::~RegisteredShellExt() {
    Unregister();
}

InitializedHandler CreateAndInitialize(IDataObject* selection) {
    IShellExtInit* init = nullptr;
    if (FAILED(CoCreateInstance(CLSID_KELVO_SHELL_EXT, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IShellExtInit, reinterpret_cast<void**>(&init)))) {
        return {E_NOINTERFACE, nullptr};
    }
    const UniqueCom<IShellExtInit> initOwner(init);
    // A failure here does not end the function: the handler is still returned, so a test can see
    // how it behaves after a refused selection.
    const HRESULT initialized = init->Initialize(nullptr, selection, nullptr);
    IContextMenu* menu = nullptr;
    if (FAILED(init->QueryInterface(IID_IContextMenu, reinterpret_cast<void**>(&menu)))) {
        return {initialized, nullptr};
    }
    return {initialized, UniqueCom<IContextMenu>(menu)};
}

UniqueCom<IContextMenu> CreateHandler(IDataObject* selection) {
    InitializedHandler handler = CreateAndInitialize(selection);
    return SUCCEEDED(handler.initialized) ? std::move(handler.menu) : nullptr;
}

UniqueCom<IContextMenu> CreateHandlerFor(const std::vector<std::u16string>& paths) {
    const UniqueCom<IDataObject> selection(SelectionDataObject::WithPaths(paths));
    return CreateHandler(selection.get());
}

CMINVOKECOMMANDINFOEX InvocationByOffset(UINT offset, DWORD extraMask) {
    CMINVOKECOMMANDINFOEX invocation{};
    invocation.cbSize = sizeof invocation;
    invocation.fMask = CMIC_MASK_UNICODE | extraMask;
    // The offset travels in the pointer value itself, so offset 0 is a null pointer. Both verb
    // fields carry it, because CMIC_MASK_UNICODE directs the handler to lpVerbW.
    invocation.lpVerb = MAKEINTRESOURCEA(offset);
    invocation.lpVerbW = MAKEINTRESOURCEW(offset);
    invocation.nShow = SW_SHOWNORMAL;
    return invocation;
}
