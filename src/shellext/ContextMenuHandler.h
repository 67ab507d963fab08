#pragma once
#include "shellext/CountedComObject.h"
#include "shellext/MenuBitmap.h"
#include "shellext/SelectionFromDataObject.h"

#include <shlobj.h>

// The one menu item "Hash it with Tallo" for a selection of files and
// folders; invoking it hands the whole selection to one new Tallo window.
class ContextMenuHandler final : public CountedComObject<IShellExtInit, IContextMenu> {
  public:
    // The verb by which a caller may invoke the item instead of its offset.
    static constexpr char VERB[] = "HashWithTallo";

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP Initialize(PCIDLIST_ABSOLUTE folder, IDataObject* data, HKEY programKey) override;

    STDMETHODIMP QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                  UINT flags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* invocation) override;
    STDMETHODIMP GetCommandString(UINT_PTR offset, UINT type, UINT* reserved, CHAR* name,
                                  UINT capacity) override;

  private:
    // Null until Initialize was given a list with a path in it.
    Selection m_selection;
    UniqueBitmap m_bitmap;
};
