#include "about/OSFactsReader.h"
#include "platform/win/OSVersionInfo.h"
#include "support/ExpectedSystem.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

OSVERSIONINFOEXW VersionAsTheSystemGivesIt() {
    OSVERSIONINFOEXW record{};
    record.dwOSVersionInfoSize = sizeof(record);
    EXPECT_TRUE(GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&record)));
    return record;
}

std::u16string Text(const wchar_t* text) {
    return reinterpret_cast<const char16_t*>(text);
}

TEST(OSVersionInfo, ObtainsTheExtendedRecordAsTheSystemGivesIt) {
    OSVERSIONINFOEXW record;
    bool extended = false;
    ASSERT_TRUE(GetOSVersionInfo(record, extended));
    EXPECT_TRUE(extended);
    const OSVERSIONINFOEXW expected = VersionAsTheSystemGivesIt();
    EXPECT_EQ(record.dwOSVersionInfoSize, sizeof(OSVERSIONINFOEXW));
    EXPECT_EQ(record.dwMajorVersion, expected.dwMajorVersion);
    EXPECT_EQ(record.dwMinorVersion, expected.dwMinorVersion);
    EXPECT_EQ(record.dwBuildNumber, expected.dwBuildNumber);
    EXPECT_EQ(record.dwPlatformId, expected.dwPlatformId);
    EXPECT_EQ(Text(record.szCSDVersion), Text(expected.szCSDVersion));
    EXPECT_EQ(record.wSuiteMask, expected.wSuiteMask);
    EXPECT_EQ(record.wProductType, expected.wProductType);
}

TEST(OSFacts, AreTheRunningSystems) {
    const std::optional<OSFacts> facts = ReadOSFacts();
    ASSERT_TRUE(facts);
    const OSVERSIONINFOEXW version = VersionAsTheSystemGivesIt();
    SYSTEM_INFO system{};
    GetNativeSystemInfo(&system);
    EXPECT_EQ(facts->majorVersion, version.dwMajorVersion);
    EXPECT_EQ(facts->servicePack, Text(version.szCSDVersion));
    EXPECT_TRUE(facts->extendedRecord);
    EXPECT_EQ(facts->processorArchitecture, system.wProcessorArchitecture);
}

TEST(OSDescription, NamesTheSystemThePrefixPosesAs) {
    EXPECT_EQ(GetOSDescription(), EXPECTED_OS_DESCRIPTION);
}

} // namespace
