/*
 * Asks the data object for its drop list in global memory, locks it and copies the bytes into a
 * shared vector that no longer depends on the data object.
 */
#include "shellext/SelectionFromDataObject.h"

#include "win/LockedGlobal.h"

namespace {

// The medium is released when the list has been copied.
class DropMedium {
  public:
    explicit DropMedium(IDataObject* data) {
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        m_held = data != nullptr && SUCCEEDED(data->GetData(&format, &m_medium));
    }
    ~DropMedium() {
        if (m_held) {
            ReleaseStgMedium(&m_medium);
        }
    }
    // A copy would release the same medium twice.
    DropMedium(const DropMedium&) = delete;
    DropMedium& operator=(const DropMedium&) = delete;

    HGLOBAL List() const {
        return m_held && m_medium.tymed == TYMED_HGLOBAL ? m_medium.hGlobal : nullptr;
    }

  private:
    STGMEDIUM m_medium{};
    bool m_held = false;
};

} // namespace

Selection SelectionFromDataObject(IDataObject* data) {
    // Declared before the lock, so it is destroyed after it and the memory outlives its use.
    const DropMedium medium(data);
    const LockedGlobal list(medium.List());
    if (list.Data() == nullptr) {
        return nullptr;
    }
    const auto* bytes = static_cast<const char*>(list.Data());
    return std::make_shared<const std::vector<char>>(bytes, bytes + list.Size());
}
