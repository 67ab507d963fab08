#pragma once
#include "shellext/CountedComObject.h"
#include "shellext/MenuBitmap.h"
#include "shellext/SelectionFromDataObject.h"

#include <shlobj.h>

// The menu item "Hash it with Tallo" for a selection of files and folders,
// and beside it "Check with Tallo" when every selected item is a checksum
// list; invoking one hands the whole selection to one new Tallo window, to
// hash or to check.
class ContextMenuHandler final : public CountedComObject<IShellExtInit, IContextMenu> {
  public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP Initialize(PCIDLIST_ABSOLUTE folder, IDataObject* data, HKEY programKey) override;

    STDMETHODIMP QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                  UINT flags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* invocation) override;
    STDMETHODIMP GetCommandString(UINT_PTR offset, UINT type, UINT* reserved, CHAR* name,
                                  UINT capacity) override;

  private:
    // The items this selection gets: the first, or both.
    size_t ItemCount() const;

    // Null until Initialize was given a list with a path in it.
    Selection m_selection;
    bool m_allChecksumLists = false;
    UniqueBitmap m_bitmap;
};
