#include "win/DroppedPaths.h"

std::vector<std::u16string> DroppedPaths(HDROP drop) {
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::u16string> paths;
    paths.reserve(count);
    for (UINT i = 0; i < count; ++i) {
        std::u16string path(DragQueryFileW(drop, i, nullptr, 0) + 1, u'\0');
        const UINT copied = DragQueryFileW(drop, i, reinterpret_cast<wchar_t*>(path.data()),
                                           static_cast<UINT>(path.size()));
        path.resize(copied);
        paths.push_back(std::move(path));
    }
    return paths;
}
