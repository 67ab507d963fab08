#include "app/SearchAddress.h"
#include "support/KnownDigests.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whole addresses with the default hosts of the build settings
// TALLO_WEB_SEARCH_HOST and TALLO_VIRUSTOTAL_HOST. The digest menu shows
// digests in either case; both go in as shown.
struct AddressCase {
    const char* name;
    std::u16string (*address)(const std::u16string&);
    std::u16string digest;
    std::u16string expected;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(SearchAddressTest, PutsTheDigestIntoTheServicesAddress) {
    EXPECT_EQ(GetParam().address(GetParam().digest), GetParam().expected);
}

const AddressCase CASES[] = {
    {"WebUpper", &WebSearchAddress, ABC_MD5, u"https://www.baidu.com/s?wd=" ABC_MD5},
    {"WebLower", &WebSearchAddress, ABC_CRC32_LOWER,
     u"https://www.baidu.com/s?wd=" ABC_CRC32_LOWER},
    {"VirusTotalUpper", &VirusTotalSearchAddress, ABC_MD5,
     u"https://www.virustotal.com/#/search/" ABC_MD5},
    {"VirusTotalLower", &VirusTotalSearchAddress, ABC_CRC32_LOWER,
     u"https://www.virustotal.com/#/search/" ABC_CRC32_LOWER},
};
INSTANTIATE_TEST_SUITE_P(Services, SearchAddressTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
