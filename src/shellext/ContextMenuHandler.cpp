#include "shellext/ContextMenuHandler.h"

#include "checksums/ChecksumListName.h"
#include "platform/TextConversion.h"
#include "platform/win/WideText.h"
#include "shell/CopyDataKinds.h"
#include "shellext/Guarded.h"
#include "shellext/HandOverAndTell.h"
#include "shellext/HandOverThread.h"
#include "shellext/HandlerRegistration.h"
#include "shellext/InvokedVerb.h"
#include "shellext/ShellExtModule.h"
#include "shellext/ShellExtStrings.h"
#include "win/DroppedPaths.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace {

// The menu's items in order, each with the verb by which a caller may invoke
// it instead of its offset, and the kind of list the window is handed.
struct MenuItem {
    const char16_t* textKey;
    const char16_t* helpKey;
    uintptr_t listKind;
};
constexpr MenuItem ITEMS[] = {
    {u"SHELLEXT_MENU_ITEM", u"SHELLEXT_MENU_HELP", COPYDATA_HASH_FILES},
    {u"SHELLEXT_CHECK_ITEM", u"SHELLEXT_CHECK_HELP", COPYDATA_CHECK_LISTS},
    {u"SHELLEXT_COMPARE_ITEM", u"SHELLEXT_COMPARE_HELP", COPYDATA_COMPARE_FILES},
};
constexpr const char* VERBS[] = {"HashWithTallo", "CheckWithTallo", "CompareWithTallo"};
static_assert(std::size(ITEMS) == std::size(VERBS));
static_assert(std::size(ITEMS) == ContextMenuHandler::MAX_ITEMS);
constexpr size_t CHECK_ITEM = 1;
constexpr size_t COMPARE_ITEM = 2;

// One pass over the list that ends at the first item that is not a list.
bool AllChecksumLists(const Selection& selection) {
    bool any = false;
    bool all = true;
    VisitDropList(selection->data(), selection->size(), [&](std::u16string path) {
        any = true;
        all = IsChecksumListName(path);
        return all;
    });
    return any && all;
}

// Exactly two items, read no further than a third; what they are is not
// asked on Explorer's thread, and a folder is named as not compared.
bool TwoItems(const Selection& selection) {
    return ReadDropList(selection->data(), selection->size(), 3).size() == 2;
}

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

// As much of the help text as fits, in the ANSI code page: never ending in
// the first half of a double-byte character, always NUL-terminated.
HRESULT CopyHelpTextAnsi(CHAR* target, UINT capacity, const char16_t* text) {
    if (target == nullptr || capacity == 0) {
        return E_INVALIDARG;
    }
    const std::string ansi = WideToAnsi(text);
    size_t length = 0;
    while (length < ansi.size()) {
        const size_t next = length + (IsDBCSLeadByte(static_cast<BYTE>(ansi[length])) ? 2 : 1);
        if (next >= capacity || next > ansi.size()) {
            break;
        }
        length = next;
    }
    ansi.copy(target, length);
    target[length] = '\0';
    return S_OK;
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
    return Guarded([&] {
        m_selection = SelectionFromDataObject(data);
        // The menu needs to know only that there is a path to hand over.
        if (m_selection && ReadDropList(m_selection->data(), m_selection->size(), 1).empty()) {
            m_selection.reset();
        }
        OfferItems();
        return m_selection ? S_OK : E_FAIL;
    });
}

STDMETHODIMP ContextMenuHandler::QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                                  UINT flags) {
    return Guarded([&] {
        if ((flags & CMF_DEFAULTONLY) != 0 || !m_selection || firstId > lastId) {
            return CountOfItems(0);
        }
        if (!m_bitmap) {
            m_bitmap = CreateMenuBitmap(ShellExtModule::Handle());
        }
        // An item without an id of its own in the range is left out.
        const size_t count = std::min<size_t>(ItemCount(), lastId - firstId + 1);
        for (size_t offset = 0; offset < count; ++offset) {
            MENUITEMINFOW item{};
            item.cbSize = sizeof item;
            item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | (m_bitmap ? MIIM_BITMAP : 0);
            item.fType = MFT_STRING;
            item.wID = firstId + static_cast<UINT>(offset);
            item.dwTypeData =
                const_cast<wchar_t*>(Wide(ShellExtText(ITEMS[m_offered[offset]].textKey)));
            item.hbmpItem = m_bitmap.get();
            if (!InsertMenuItemW(menu, index + static_cast<UINT>(offset), TRUE, &item)) {
                return HRESULT_FROM_WIN32(GetLastError());
            }
        }
        return CountOfItems(static_cast<USHORT>(count));
    });
}

void ContextMenuHandler::OfferItems() {
    m_offered[0] = 0;
    m_verbs[0] = VERBS[0];
    m_offeredCount = 1;
    if (!m_selection) {
        return;
    }
    for (const size_t item : {CHECK_ITEM, COMPARE_ITEM}) {
        if (item == CHECK_ITEM ? AllChecksumLists(m_selection) : TwoItems(m_selection)) {
            m_offered[m_offeredCount] = item;
            m_verbs[m_offeredCount++] = VERBS[item];
        }
    }
}

size_t ContextMenuHandler::ItemCount() const {
    return m_offeredCount;
}

STDMETHODIMP ContextMenuHandler::GetCommandString(UINT_PTR offset, UINT type, UINT*, CHAR* name,
                                                  UINT capacity) {
    return Guarded([&] {
        if (offset >= ItemCount()) {
            return E_INVALIDARG;
        }
        const char16_t* help = ShellExtText(ITEMS[m_offered[offset]].helpKey);
        const char* verb = m_verbs[offset];
        switch (type) {
        case GCS_VERBA:
            return CopyTruncated(name, capacity, verb);
        case GCS_VERBW:
            return CopyTruncated(reinterpret_cast<wchar_t*>(name), capacity, verb);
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
    });
}

// Explorer's thread only checks the request; the program is started and
// given the list on the hand-over's own thread, unless the caller asked to
// wait for it: a caller that exits right after the invoke would end that
// thread with it.
STDMETHODIMP ContextMenuHandler::InvokeCommand(CMINVOKECOMMANDINFO* invocation) {
    return Guarded([&] {
        const std::optional<size_t> chosen =
            invocation == nullptr
                ? std::nullopt
                : InvokedItem(*invocation, std::span(m_verbs.data(), ItemCount()));
        if (!chosen) {
            return E_INVALIDARG;
        }
        if (!m_selection) {
            return E_UNEXPECTED;
        }
        const Invoker invoker = InvokerOf(*invocation);
        const std::optional<std::u16string> program = ReadRegisteredProgramPath();
        if (!program) {
            TellFailure(invoker, u"SHELLEXT_NOT_SET_UP", {});
            return REGDB_E_KEYMISSING;
        }
        const uintptr_t listKind = ITEMS[m_offered[*chosen]].listKind;
        return invoker.synchronous ? HandOverAndTell(*program, m_selection, listKind, invoker)
                                   : StartHandOver(*program, m_selection, listKind, invoker);
    });
}
