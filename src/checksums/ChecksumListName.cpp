#include "checksums/ChecksumListName.h"

#include "engine/Algorithms.h"
#include "strings/AsciiCase.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Names of lists publishers ship beside the algorithms' own: any mix of
// lines ("CHECKSUMS", goreleaser's "x_checksums.txt", Fedora's "x-CHECKSUM",
// clearsigned), Node's "SHASUMS256.txt" and its signed ".asc", OpenBSD's
// "SHA256" and its signify form "SHA256.sig". Upper case as a file dialog
// shows them; they match in any case.
constexpr std::u16string_view PUBLISHED_LIST_PATTERNS[] = {
    u"CHECKSUMS",  u"CHECKSUMS.*",  u"*_CHECKSUMS",      u"*_CHECKSUMS.*",
    u"*-CHECKSUM", u"SHASUMS*.TXT", u"SHASUMS*.TXT.ASC", u"SHA256",
    u"SHA256.SIG", u"SHA512",       u"SHA512.SIG"};

// Every pattern a list's name may match: each algorithm's extension
// ("*.sha256"), its list name with or without an extension ("SHA256SUMS",
// "SHA256SUMS.*") and in the singular ("SHA256SUM.*", as Linux Mint's
// "sha256sum.txt"), then the published names above.
std::vector<std::u16string> ListNamePatterns() {
    std::vector<std::u16string> patterns;
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listExtension.empty()) {
            patterns.push_back(u"*" + std::u16string(algorithm.listExtension));
        }
    }
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (algorithm.listName.empty()) {
            continue;
        }
        const std::u16string plural = AsciiUpperCopy(std::u16string(algorithm.listName));
        const std::u16string singular = plural.substr(0, plural.size() - 1);
        for (const std::u16string& name : {plural, singular}) {
            patterns.push_back(name);
            patterns.push_back(name + u".*");
        }
    }
    patterns.insert(patterns.end(), std::begin(PUBLISHED_LIST_PATTERNS),
                    std::end(PUBLISHED_LIST_PATTERNS));
    return patterns;
}

// A file dialog's wildcards: '*' any run of characters, letters in any case.
bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern) {
    if (pattern.empty()) {
        return name.empty();
    }
    if (pattern[0] == u'*') {
        for (size_t skip = 0; skip <= name.size(); ++skip) {
            if (MatchesWildcard(name.substr(skip), pattern.substr(1))) {
                return true;
            }
        }
        return false;
    }
    return !name.empty() && AsciiLower(pattern[0]) == AsciiLower(name[0]) &&
           MatchesWildcard(name.substr(1), pattern.substr(1));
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

// The algorithm's list name, plural or singular, with or without an
// extension: "sha256sums", "sha256sum.txt".
bool IsListNameOf(const Algorithm& algorithm, std::u16string_view name) {
    const std::u16string_view plural = algorithm.listName;
    const std::u16string_view singular = plural.substr(0, plural.size() - 1);
    return name == plural || StemOf(name) == plural || name == singular || StemOf(name) == singular;
}

} // namespace

bool IsChecksumListName(std::u16string_view path) {
    static const std::vector<std::u16string> patterns = ListNamePatterns();
    const std::u16string name = LowerFileName(path);
    return std::ranges::any_of(
        patterns, [&](const std::u16string& pattern) { return MatchesWildcard(name, pattern); });
}

AlgorithmSet AlgorithmsOfListName(std::u16string_view path) {
    const std::u16string name = LowerFileName(path);
    AlgorithmSet named;
    for (const Algorithm& algorithm : ALGORITHMS) {
        const bool listed = !algorithm.listName.empty() && IsListNameOf(algorithm, name);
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
    for (const std::u16string& each : ListNamePatterns()) {
        pattern.append(pattern.empty() ? u"" : u";").append(each);
    }
    return pattern;
}
