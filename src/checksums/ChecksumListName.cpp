#include "checksums/ChecksumListName.h"

#include "engine/Algorithms.h"
#include "strings/AsciiCase.h"

namespace {

// A list of any algorithms' lines, mixed.
constexpr std::u16string_view ANY_LIST_NAME = u"checksums";

template <typename Visit> void ForEachListName(Visit visit) {
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listName.empty()) {
            visit(algorithm.listName);
        }
    }
    visit(ANY_LIST_NAME);
}

bool IsListName(std::u16string_view name) {
    bool found = false;
    ForEachListName([&](std::u16string_view listName) { found = found || name == listName; });
    return found;
}

bool IsListExtension(std::u16string_view extension) {
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listExtension.empty() && extension == algorithm.listExtension) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsChecksumListName(std::u16string_view path) {
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string name = AsciiLowerCopy(
        std::u16string(path.substr(slash == std::u16string_view::npos ? 0 : slash + 1)));
    const std::u16string_view view(name);
    const size_t dot = view.rfind(u'.');
    if (IsListName(view)) {
        return true;
    }
    return dot != std::u16string_view::npos &&
           (IsListExtension(view.substr(dot)) || IsListName(view.substr(0, dot)));
}

std::u16string ChecksumListPattern() {
    std::u16string pattern;
    const auto add = [&](std::u16string_view start, std::u16string_view end) {
        pattern.append(pattern.empty() ? u"" : u";").append(start).append(end);
    };
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listExtension.empty()) {
            add(u"*", algorithm.listExtension);
        }
    }
    ForEachListName([&](std::u16string_view listName) {
        const std::u16string upper = AsciiUpperCopy(std::u16string(listName));
        add(upper, u"");
        add(upper, u".*");
    });
    return pattern;
}
