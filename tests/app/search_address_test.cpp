/*
 * Checks the exact search address built from a digest and a language number. Each table row
 * carries a pointer to the function under test, so one test body serves both the web search and
 * VirusTotal. The instantiation at the end turns each row into a test of its own, named after the
 * row.
 */
#include "app/SearchAddress.h"
#include "support/KnownDigests.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Whole addresses with the default hosts of the build settings
// TALLO_GOOGLE_SEARCH_HOST, TALLO_BAIDU_SEARCH_HOST and TALLO_VIRUSTOTAL_HOST.
// The digest menu shows digests in either case; both go in as shown. The web
// search is Baidu's only where the item reads "搜索 百度".
constexpr uint16_t ENGLISH_US = 1033;
constexpr uint16_t CHINESE_SIMPLIFIED = 2052;
// Only 2052 is expected to select Baidu: 1028 gets Google in the table, like 1033 and 0xFFFF.
constexpr uint16_t CHINESE_TRADITIONAL = 1028;
constexpr uint16_t DEFAULT_TABLE = 0xFFFF;

struct AddressCase {
    const char* name;
    std::u16string (*address)(const std::u16string&, uint16_t);
    uint16_t language;
    std::u16string digest;
    std::u16string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddressCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

// Gives the VirusTotal function the two-parameter signature that the table's pointer needs; the
// language is dropped.
std::u16string VirusTotal(const std::u16string& digest, uint16_t) {
    return VirusTotalSearchAddress(digest);
}

class SearchAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(SearchAddressTest, PutsTheDigestIntoTheServicesAddress) {
    EXPECT_EQ(GetParam().address(GetParam().digest, GetParam().language), GetParam().expected);
}

// The expected addresses are joined by the compiler from adjacent literals, so the digest names
// used here must be macros for string literals, not variables.
const AddressCase CASES[] = {
    {"WebEnglishUpper", &WebSearchAddress, ENGLISH_US, ABC_MD5,
     u"https://www.google.com/search?q=" ABC_MD5},
    {"WebEnglishLower", &WebSearchAddress, ENGLISH_US, ABC_CRC32_LOWER,
     u"https://www.google.com/search?q=" ABC_CRC32_LOWER},
    {"WebDefaultTable", &WebSearchAddress, DEFAULT_TABLE, ABC_MD5,
     u"https://www.google.com/search?q=" ABC_MD5},
    {"WebChineseTraditional", &WebSearchAddress, CHINESE_TRADITIONAL, ABC_MD5,
     u"https://www.google.com/search?q=" ABC_MD5},
    {"WebChineseUpper", &WebSearchAddress, CHINESE_SIMPLIFIED, ABC_MD5,
     u"https://www.baidu.com/s?wd=" ABC_MD5},
    {"WebChineseLower", &WebSearchAddress, CHINESE_SIMPLIFIED, ABC_CRC32_LOWER,
     u"https://www.baidu.com/s?wd=" ABC_CRC32_LOWER},
    {"VirusTotalUpper", &VirusTotal, ENGLISH_US, ABC_MD5,
     u"https://www.virustotal.com/#/search/" ABC_MD5},
    {"VirusTotalLower", &VirusTotal, CHINESE_SIMPLIFIED, ABC_CRC32_LOWER,
     u"https://www.virustotal.com/#/search/" ABC_CRC32_LOWER},
};
// GoogleTest needs row names that are unique and made of letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Services, SearchAddressTest, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
