#include "shellext/SelectionFromDataObject.h"

#include <shellapi.h>

namespace {

// The medium is released when the selection has been read.
class DropMedium {
  public:
    explicit DropMedium(IDataObject* data) {
        FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        m_held = data != nullptr && SUCCEEDED(data->GetData(&format, &m_medium)) &&
                 m_medium.tymed == TYMED_HGLOBAL;
        if (m_held) {
            m_drop = static_cast<HDROP>(GlobalLock(m_medium.hGlobal));
        }
    }
    ~DropMedium() {
        if (m_drop != nullptr) {
            GlobalUnlock(m_medium.hGlobal);
        }
        if (m_held) {
            ReleaseStgMedium(&m_medium);
        }
    }
    DropMedium(const DropMedium&) = delete;
    DropMedium& operator=(const DropMedium&) = delete;

    HDROP Drop() const { return m_drop; }

  private:
    STGMEDIUM m_medium{};
    bool m_held = false;
    HDROP m_drop = nullptr;
};

} // namespace

std::vector<std::u16string> SelectionFromDataObject(IDataObject* data) {
    std::vector<std::u16string> paths;
    const DropMedium medium(data);
    if (medium.Drop() == nullptr) {
        return paths;
    }
    const UINT count = DragQueryFileW(medium.Drop(), 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        const UINT length = DragQueryFileW(medium.Drop(), index, nullptr, 0);
        if (length == 0) {
            continue;
        }
        std::u16string path(length + 1, u'\0');
        DragQueryFileW(medium.Drop(), index, reinterpret_cast<wchar_t*>(path.data()), length + 1);
        path.resize(length);
        paths.push_back(std::move(path));
    }
    return paths;
}
