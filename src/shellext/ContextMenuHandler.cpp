#include "shellext/ContextMenuHandler.h"

#include "platform/win/WideText.h"
#include "shellext/HandOver.h"
#include "shellext/HandlerRegistration.h"
#include "shellext/InvokedVerb.h"
#include "shellext/SelectionFromDataObject.h"
#include "shellext/ShellExtModule.h"
#include "shellext/ShellExtStrings.h"

#include <shellapi.h>

namespace {

HRESULT CountOfItems(USHORT count) {
    return MAKE_HRESULT(SEVERITY_SUCCESS, 0, count);
}

// Copies as much as fits, always NUL-terminated.
template <class Char, class Source>
HRESULT CopyTruncated(Char* target, UINT capacity, const Source* text) {
    if (target == nullptr || capacity == 0) {
        return E_INVALIDARG;
    }
    UINT i = 0;
    for (; i + 1 < capacity && text[i] != 0; ++i) {
        target[i] = static_cast<Char>(text[i]);
    }
    target[i] = 0;
    return S_OK;
}

HRESULT CopyHelpTextAnsi(CHAR* target, UINT capacity, const char16_t* text) {
    if (target == nullptr || capacity == 0) {
        return E_INVALIDARG;
    }
    const int written = WideCharToMultiByte(CP_ACP, 0, Wide(text), -1, target,
                                            static_cast<int>(capacity), nullptr, nullptr);
    if (written == 0) {
        target[capacity - 1] = '\0';
    }
    return S_OK;
}

// A failure the user asked for by clicking: said once, in a message box,
// unless the caller wants no interface.
void Tell(const CMINVOKECOMMANDINFO& invocation, const char16_t* key,
          const std::u16string& detail) {
    if ((invocation.fMask & CMIC_MASK_FLAG_NO_UI) != 0) {
        return;
    }
    std::u16string message = ShellExtText(key);
    if (!detail.empty()) {
        message += u"\r\n\r\n" + detail;
    }
    MessageBoxW(invocation.hwnd, Wide(message.c_str()),
                Wide(ShellExtText(u"SHELLEXT_MESSAGE_TITLE")), MB_OK | MB_ICONERROR);
}

} // namespace

STDMETHODIMP ContextMenuHandler::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IShellExtInit)) {
        *object = static_cast<IShellExtInit*>(this);
    } else if (IsEqualIID(iid, IID_IContextMenu)) {
        *object = static_cast<IContextMenu*>(this);
    } else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP ContextMenuHandler::Initialize(PCIDLIST_ABSOLUTE, IDataObject* data, HKEY) {
    m_selection = SelectionFromDataObject(data);
    return S_OK;
}

STDMETHODIMP ContextMenuHandler::QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                                  UINT flags) {
    if ((flags & CMF_DEFAULTONLY) != 0 || m_selection.empty() || firstId > lastId) {
        return CountOfItems(0);
    }
    if (!m_bitmap) {
        m_bitmap = CreateMenuBitmap(ShellExtModule::Handle());
    }
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | (m_bitmap ? MIIM_BITMAP : 0);
    item.fType = MFT_STRING;
    item.wID = firstId;
    item.dwTypeData = const_cast<wchar_t*>(Wide(ShellExtText(u"SHELLEXT_MENU_ITEM")));
    item.hbmpItem = m_bitmap.get();
    if (!InsertMenuItemW(menu, index, TRUE, &item)) {
        return HRESULT_FROM_WIN32(GetLastError());
    }
    return CountOfItems(1);
}

STDMETHODIMP ContextMenuHandler::GetCommandString(UINT_PTR offset, UINT type, UINT*, CHAR* name,
                                                  UINT capacity) {
    if (offset != 0) {
        return E_INVALIDARG;
    }
    const char16_t* help = ShellExtText(u"SHELLEXT_MENU_HELP");
    switch (type) {
    case GCS_VERBA:
        return CopyTruncated(name, capacity, VERB);
    case GCS_VERBW:
        return CopyTruncated(reinterpret_cast<wchar_t*>(name), capacity, VERB);
    case GCS_HELPTEXTA:
        return CopyHelpTextAnsi(name, capacity, help);
    case GCS_HELPTEXTW:
        return CopyTruncated(reinterpret_cast<wchar_t*>(name), capacity, help);
    case GCS_VALIDATEA:
    case GCS_VALIDATEW:
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

STDMETHODIMP ContextMenuHandler::InvokeCommand(CMINVOKECOMMANDINFO* invocation) {
    if (invocation == nullptr || !IsOurVerb(*invocation, VERB)) {
        return E_INVALIDARG;
    }
    if (m_selection.empty()) {
        return E_UNEXPECTED;
    }
    return HandOverSelection(*invocation);
}

HRESULT ContextMenuHandler::HandOverSelection(const CMINVOKECOMMANDINFO& invocation) const {
    const std::optional<std::u16string> program = ReadRegisteredProgramPath();
    if (!program) {
        Tell(invocation, u"SHELLEXT_NOT_SET_UP", {});
        return REGDB_E_KEYMISSING;
    }
    switch (HandSelectionToProgram(*program, m_selection)) {
    case HandOverResult::Delivered:
        return S_OK;
    case HandOverResult::NotStarted:
        Tell(invocation, u"SHELLEXT_START_FAILED", *program);
        return CO_E_APPNOTFOUND;
    case HandOverResult::NotAnswering:
        Tell(invocation, u"SHELLEXT_NOT_ANSWERING", {});
        return HRESULT_FROM_WIN32(ERROR_TIMEOUT);
    }
    return E_FAIL;
}
