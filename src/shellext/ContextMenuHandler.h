#pragma once
#include "shellext/CountedComObject.h"
#include "shellext/MenuBitmap.h"
#include "shellext/SelectionFromDataObject.h"

#include <shlobj.h>

#include <array>
#include <cstddef>

// The menu item "Hash it with Tallo" for a selection of files and folders,
// and beside it "Check with Tallo" when every selected item is a checksum
// list, and "Compare with Tallo" when exactly two items are; invoking one
// hands the whole selection to one new Tallo window, to hash, check or compare.
class ContextMenuHandler final : public CountedComObject<IShellExtInit, IContextMenu> {
  public:
    static constexpr size_t MAX_ITEMS = 3;

    // Before any selection, the item to hash alone.
    ContextMenuHandler() { OfferItems(); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;

    STDMETHODIMP Initialize(PCIDLIST_ABSOLUTE folder, IDataObject* data, HKEY programKey) override;

    STDMETHODIMP QueryContextMenu(HMENU menu, UINT index, UINT firstId, UINT lastId,
                                  UINT flags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* invocation) override;
    STDMETHODIMP GetCommandString(UINT_PTR offset, UINT type, UINT* reserved, CHAR* name,
                                  UINT capacity) override;

  private:
    // The items this selection gets: always the first, the others as it fits.
    void OfferItems();
    size_t ItemCount() const;

    // Null until Initialize was given a list with a path in it.
    Selection m_selection;
    // The offered items' places in the menu's table, and their verbs.
    std::array<size_t, MAX_ITEMS> m_offered{};
    std::array<const char*, MAX_ITEMS> m_verbs{};
    size_t m_offeredCount = 0;
    UniqueBitmap m_bitmap;
};
