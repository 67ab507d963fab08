#include "shellext/SelectionFromDataObject.h"

#include "win/DroppedPaths.h"

namespace {

// The medium is released when the selection has been read.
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
    DropMedium(const DropMedium&) = delete;
    DropMedium& operator=(const DropMedium&) = delete;

    HDROP Drop() const {
        return m_held && m_medium.tymed == TYMED_HGLOBAL ? static_cast<HDROP>(m_medium.hGlobal)
                                                         : nullptr;
    }

  private:
    STGMEDIUM m_medium{};
    bool m_held = false;
};

} // namespace

std::vector<std::u16string> SelectionFromDataObject(IDataObject* data) {
    const DropMedium medium(data);
    if (medium.Drop() == nullptr) {
        return {};
    }
    // Items without a file-system path are not handed over.
    std::vector<std::u16string> paths = DroppedPaths(medium.Drop());
    std::erase_if(paths, [](const std::u16string& path) { return path.empty(); });
    return paths;
}
