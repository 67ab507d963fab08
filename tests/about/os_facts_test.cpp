// The system facts as the tests' Wine prefix poses as them, written down from
// outside the program (tests/support/ExpectedSystem.h).
#include "about/OSFactsReader.h"
#include "platform/win/OSVersionInfo.h"
#include "support/ExpectedSystem.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// wchar_t and char16_t are separate types but both 16 bits wide on Windows, so the characters can
// be reread in place. The copy ends at the first NUL, which the source must have.
std::u16string Text(const wchar_t* text) {
    return reinterpret_cast<const char16_t*>(text);
}

TEST(OSVersionInfo, ObtainsTheExtendedRecordOfThePrefixSystem) {
    OSVERSIONINFOEXW record;
    // Starts false, so the check below passes only if the call itself sets it.
    bool extended = false;
    ASSERT_TRUE(GetOSVersionInfo(record, extended));
    EXPECT_TRUE(extended);
    // Windows tells the extended record from the shorter OSVERSIONINFOW by this size, so a smaller
    // value would mean that the product type below was not filled in.
    EXPECT_EQ(record.dwOSVersionInfoSize, sizeof(OSVERSIONINFOEXW));
    EXPECT_EQ(record.dwMajorVersion, EXPECTED_MAJOR_VERSION);
    EXPECT_EQ(record.dwMinorVersion, EXPECTED_MINOR_VERSION);
    EXPECT_EQ(record.dwBuildNumber, EXPECTED_BUILD_NUMBER);
    EXPECT_EQ(record.dwPlatformId, EXPECTED_PLATFORM_ID);
    EXPECT_EQ(Text(record.szCSDVersion), EXPECTED_SERVICE_PACK);
    EXPECT_EQ(record.wProductType, EXPECTED_PRODUCT_TYPE);
}

TEST(OSFacts, AreThoseOfThePrefixSystem) {
    const std::optional<OSFacts> facts = ReadOSFacts();
    // Ends the test when nothing was read, since the lines below dereference the optional.
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->majorVersion, EXPECTED_MAJOR_VERSION);
    EXPECT_EQ(facts->minorVersion, EXPECTED_MINOR_VERSION);
    EXPECT_EQ(facts->buildNumber, EXPECTED_BUILD_NUMBER);
    EXPECT_EQ(facts->platformId, EXPECTED_PLATFORM_ID);
    EXPECT_EQ(facts->servicePack, EXPECTED_SERVICE_PACK);
    EXPECT_TRUE(facts->extendedRecord);
    EXPECT_EQ(facts->processorArchitecture, EXPECTED_PROCESSOR_ARCHITECTURE);
    EXPECT_EQ(facts->productOptionsType, std::u16string(u"WinNT"));
}

TEST(OSDescription, NamesTheSystemThePrefixPosesAs) {
    EXPECT_EQ(GetOSDescription(), EXPECTED_OS_DESCRIPTION);
}

} // namespace
