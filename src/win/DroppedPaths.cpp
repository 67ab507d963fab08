/*
 * Walks the zero-terminated entries of a DROPFILES block and hands each on as UTF-16. DroppedPaths
 * locks the handle, ReadDropList collects, and VisitDropList checks the header and picks the
 * character width; the lock lasts until the paths are copied.
 */
#include "win/DroppedPaths.h"

#include "win/LockedGlobal.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

namespace {

std::u16string PathFrom(const wchar_t* text, size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

std::u16string PathFrom(const char* text, size_t length) {
    // The first call only counts the units; with an explicit length neither call adds a
    // terminator.
    const int units = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    std::u16string path(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length),
                        reinterpret_cast<wchar_t*>(path.data()), units);
    return path;
}

template <class Char>
void VisitEntries(const char* first, const char* end, const DropListVisitor& visit) {
    const auto* at = reinterpret_cast<const Char*>(first);
    // The division drops an odd trailing byte of a wide list.
    const Char* const last = at + (end - first) / static_cast<ptrdiff_t>(sizeof(Char));
    for (;;) {
        const Char* const entryEnd = std::find(at, last, Char{0});
        // For "A", 0, "B", 0, 0 this visits A and B, then stops at the empty entry.
        if (entryEnd == at || entryEnd == last ||
            !visit(PathFrom(at, static_cast<size_t>(entryEnd - at)))) {
            return;
        }
        at = entryEnd + 1;
    }
}

} // namespace

void VisitDropList(const void* block, size_t size, const DropListVisitor& visit) {
    DROPFILES header;
    if (block == nullptr || size < sizeof header) {
        return;
    }
    std::memcpy(&header, block, sizeof header);
    if (header.pFiles >= size) {
        return;
    }
    const char* const bytes = static_cast<const char*>(block);
    if (header.fWide) {
        VisitEntries<wchar_t>(bytes + header.pFiles, bytes + size, visit);
    } else {
        VisitEntries<char>(bytes + header.pFiles, bytes + size, visit);
    }
}

std::vector<std::u16string> ReadDropList(const void* block, size_t size, size_t limit) {
    std::vector<std::u16string> paths;
    // Needed because the visitor below stores a path before it compares the count.
    if (limit == 0) {
        return paths;
    }
    VisitDropList(block, size, [&](std::u16string path) {
        paths.push_back(std::move(path));
        return paths.size() < limit;
    });
    return paths;
}

std::vector<std::u16string> DroppedPaths(HDROP drop) {
    const LockedGlobal list(drop);
    return ReadDropList(list.Data(), list.Size());
}
