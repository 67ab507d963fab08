/*
 * Builds search addresses by putting a digest in place of the marker in a fixed format.
 */
#include "app/SearchAddress.h"

#include "strings/WindowsStrings.h"

namespace {

constexpr char16_t DIGEST_PLACE[] = u"%s";

std::u16string FillDigest(std::u16string format, const std::u16string& digest) {
    // Each format must contain the marker: a failed find gives npos, and replace would throw
    // std::out_of_range.
    const size_t at = format.find(DIGEST_PLACE);
    return format.replace(at, std::char_traits<char16_t>::length(DIGEST_PLACE), digest);
}

} // namespace

std::u16string WebSearchAddress(const std::u16string& digest, uint16_t languageId) {
    if (languageId == WindowsStrings::CHINESE_SIMPLIFIED_ID) {
        return FillDigest(u"https://" TALLO_BAIDU_SEARCH_HOST "/s?wd=%s", digest);
    }
    return FillDigest(u"https://" TALLO_GOOGLE_SEARCH_HOST "/search?q=%s", digest);
}

std::u16string VirusTotalSearchAddress(const std::u16string& digest) {
    return FillDigest(u"https://" TALLO_VIRUSTOTAL_HOST "/#/search/%s", digest);
}
