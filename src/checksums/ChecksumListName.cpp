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

// The last component of a path, in lower case.
std::u16string LowerFileName(std::u16string_view path) {
    const size_t slash = path.find_last_of(u"\\/");
    return AsciiLowerCopy(
        std::u16string(path.substr(slash == std::u16string_view::npos ? 0 : slash + 1)));
}

std::u16string_view ExtensionOf(std::u16string_view name) {
    const size_t dot = name.rfind(u'.');
    return dot == std::u16string_view::npos ? std::u16string_view() : name.substr(dot);
}

std::u16string_view StemOf(std::u16string_view name) {
    return name.substr(0, name.size() - ExtensionOf(name).size());
}

// "sha3" as a word of the name: "SHA3-256SUMS", "x.sha3", not "sha384sums".
bool NamesSha3(std::u16string_view name) {
    for (size_t at = name.find(u"sha3"); at != name.npos; at = name.find(u"sha3", at + 1)) {
        const size_t next = at + 4;
        if (next == name.size() || name[next] < u'0' || name[next] > u'9') {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsChecksumListName(std::u16string_view path) {
    const std::u16string name = LowerFileName(path);
    const std::u16string_view extension = ExtensionOf(name);
    return IsListName(name) ||
           (!extension.empty() && (IsListExtension(extension) || IsListName(StemOf(name))));
}

AlgorithmSet AlgorithmsOfListName(std::u16string_view path) {
    const std::u16string name = LowerFileName(path);
    AlgorithmSet named;
    for (const Algorithm& algorithm : ALGORITHMS) {
        const bool listed = !algorithm.listName.empty() &&
                            (name == algorithm.listName || StemOf(name) == algorithm.listName);
        const bool extended =
            !algorithm.listExtension.empty() && ExtensionOf(name) == algorithm.listExtension;
        const bool sha3 = algorithm.name.starts_with("SHA3-") && NamesSha3(name);
        if (listed || extended || sha3) {
            named.Add(algorithm.id);
        }
    }
    return named;
}

std::optional<BareDigestTarget> BareDigestTargetOf(std::u16string_view path) {
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string_view name =
        path.substr(slash == std::u16string_view::npos ? 0 : slash + 1);
    const std::u16string extension = AsciiLowerCopy(std::u16string(ExtensionOf(name)));
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listExtension.empty() && extension == algorithm.listExtension &&
            name.size() > extension.size()) {
            return BareDigestTarget{std::u16string(StemOf(name)), algorithm.id};
        }
    }
    return std::nullopt;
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
