#include "about/OSFactsReader.h"
#include "platform/win/OSVersionInfo.h"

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

// The product names of the systems Wine can pose as, from the table of names.
std::u16string WorkstationName(DWORD major, DWORD minor) {
    switch (major * 100 + minor) {
    case 1000:
        return u"Windows 10 ";
    case 603:
        return u"Windows 8.1 ";
    case 602:
        return u"Windows 8 ";
    case 601:
        return u"Windows 7 ";
    case 600:
        return u"Windows Vista ";
    case 502:
        return u"Microsoft Windows XP Professional x64 Edition ";
    case 501:
        return u"Microsoft Windows XP ";
    case 500:
        return u"Microsoft Windows 2000 ";
    case 400:
        return u"Microsoft Windows NT ";
    default:
        return u"(not a workstation name this test knows)";
    }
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

// Every x64 Windows is of the NT family, whose description is one full line.
TEST(OSDescription, NamesTheRunningWindowsInOneLine) {
    const OSVERSIONINFOEXW version = VersionAsTheSystemGivesIt();
    ASSERT_EQ(version.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    const std::u16string description = GetOSDescription();
    ASSERT_GE(description.size(), 2u);
    EXPECT_EQ(description.substr(description.size() - 2), u"\r\n");
    EXPECT_EQ(description.find(u"\r\n"), description.size() - 2);
    if (version.wProductType == VER_NT_WORKSTATION) {
        EXPECT_EQ(
            description.rfind(WorkstationName(version.dwMajorVersion, version.dwMinorVersion), 0),
            0u);
    }
    const std::string build = std::to_string(version.dwBuildNumber & 0xFFFF);
    const std::u16string buildText =
        u"(Build " + std::u16string(build.begin(), build.end()) + u")\r\n";
    ASSERT_GE(description.size(), buildText.size());
    EXPECT_EQ(description.substr(description.size() - buildText.size()), buildText);
    EXPECT_NE(description.find(Text(version.szCSDVersion)), std::u16string::npos);
}

} // namespace
