#include "app/SearchAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The digest menu shows digests in either case; both go in as shown.
constexpr char16_t UPPER_MD5[] = u"900150983CD24FB0D6963F7D28E17F72";
constexpr char16_t LOWER_CRC[] = u"352441c2";

std::u16string Host(const char* host) {
    return std::u16string(host, host + std::char_traits<char>::length(host));
}

TEST(SearchAddressTest, WebSearchPutsTheDigestIntoTheQuery) {
    EXPECT_EQ(WebSearchAddress(UPPER_MD5),
              u"https://" + Host(TALLO_WEB_SEARCH_HOST) + u"/s?wd=" + UPPER_MD5);
    EXPECT_EQ(WebSearchAddress(LOWER_CRC),
              u"https://" + Host(TALLO_WEB_SEARCH_HOST) + u"/s?wd=" + LOWER_CRC);
}

TEST(SearchAddressTest, VirusTotalPutsTheDigestIntoTheFragment) {
    EXPECT_EQ(VirusTotalSearchAddress(UPPER_MD5),
              u"https://" + Host(TALLO_VIRUSTOTAL_HOST) + u"/#/search/" + UPPER_MD5);
    EXPECT_EQ(VirusTotalSearchAddress(LOWER_CRC),
              u"https://" + Host(TALLO_VIRUSTOTAL_HOST) + u"/#/search/" + LOWER_CRC);
}

TEST(SearchAddressTest, DefaultHostsAreTheTwoServices) {
    EXPECT_STREQ(TALLO_WEB_SEARCH_HOST, "www.baidu.com");
    EXPECT_STREQ(TALLO_VIRUSTOTAL_HOST, "www.virustotal.com");
}

} // namespace
