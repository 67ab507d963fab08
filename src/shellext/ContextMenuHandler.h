#pragma once
#include "shellext/MenuBitmap.h"

#include <shlobj.h>

#include <string>
#include <vector>

// The one menu item "Hash it with Tallo" for a selection of files and
// folders; invoking it hands the whole selection to one new Tallo window.
class ContextMenuHandler final : public IShellExtInit, public IContextMenu {
  public:
    // The verb by which a caller may invoke the item instead of its offset.
    static constexpr char VERB[] = "HashWithTallo";

    ContextMenuHandler();
    ContextMenuHandler(const ContextMenuHandler&) = delete;
    ContextMenuHandler& operator=(const ContextMenuHandler&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP Initialize(PCIDLIST_ABSOLUTE folder, IDataObject* data, HKEY programKey) override;

    STDMETHODIMP QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                  UINT flags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* invocation) override;
    STDMETHODIMP GetCommandString(UINT_PTR offset, UINT type, UINT* reserved, CHAR* name,
                                  UINT capacity) override;

  private:
    ~ContextMenuHandler();
    HRESULT HandOverSelection(const CMINVOKECOMMANDINFO& invocation) const;

    LONG m_references = 1;
    std::vector<std::u16string> m_selection;
    UniqueBitmap m_bitmap;
};
