#include "checksums/ChecksumListName.h"

#include "strings/AsciiCase.h"

#include <algorithm>
#include <span>
#include <string>

namespace {

constexpr std::u16string_view LIST_EXTENSIONS[] = {u".md5", u".sha1", u".sha256", u".sfv"};
constexpr std::u16string_view LIST_NAMES[] = {u"md5sums", u"sha1sums", u"sha256sums", u"checksums"};

bool IsOneOf(std::u16string_view text, std::span<const std::u16string_view> known) {
    return std::ranges::find(known, text) != known.end();
}

} // namespace

bool IsChecksumListName(std::u16string_view path) {
    const size_t slash = path.find_last_of(u"\\/");
    const std::u16string name = AsciiLowerCopy(
        std::u16string(path.substr(slash == std::u16string_view::npos ? 0 : slash + 1)));
    const std::u16string_view view(name);
    const size_t dot = view.rfind(u'.');
    if (IsOneOf(view, LIST_NAMES)) {
        return true;
    }
    return dot != std::u16string_view::npos &&
           (IsOneOf(view.substr(dot), LIST_EXTENSIONS) || IsOneOf(view.substr(0, dot), LIST_NAMES));
}
