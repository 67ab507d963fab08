// A portable Tallo.exe in a folder where someone planted a version.dll, as
// Downloads may hold one. With the native-first load order Wine, like
// Windows, looks beside the program first for a library that is not a known
// DLL: the planted one must never load, and file versions still show.
#include "TestFiles.h"
#include "WindowProbe.h"
#include "platform/win/WideText.h"
#include "res/resource.h"
#include "support/ExpectedVersion.h"
#include "win/KernelHandles.h"

#include <gtest/gtest.h>

#include <string>

using namespace WindowProbe;

namespace {

constexpr DWORD TIMEOUT_MS = 120000;

// ctest starts this test in Tallo's folder.
std::u16string BuiltFile(const std::u16string& relativePath) {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return reinterpret_cast<const char16_t*>(folder) + (u"\\" + relativePath);
}

bool CopyInto(const std::u16string& file, const std::u16string& folder) {
    const std::u16string name = file.substr(file.rfind(u'\\'));
    return CopyFileW(Wide(file), Wide(folder + name), FALSE) != FALSE;
}

bool Exists(const std::u16string& path) {
    return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

TEST(PlantedLibrary, BesideTheProgramIsNeverLoadedAndFileVersionsStillShow) {
    const TestFiles downloads;
    const std::u16string program = downloads.Folder() + u"\\Tallo.exe";
    ASSERT_TRUE(CopyInto(BuiltFile(u"Tallo.exe"), downloads.Folder()));
    ASSERT_TRUE(CopyInto(BuiltFile(PLANTED_VERSION_FROM_PROGRAM_FOLDER), downloads.Folder()));
    ASSERT_TRUE(Exists(downloads.Folder() + u"\\version.dll"));
    // The program and what it starts take the native-first order; the
    // defaults of the test prefix stay.
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", L"mscoree,mshtml=;version=n,b");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::u16string commandLine = u"\"" + program + u"\"";
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(Wide(program), reinterpret_cast<wchar_t*>(commandLine.data()),
                               nullptr, nullptr, FALSE, 0, nullptr, Wide(downloads.Folder()),
                               &startup, &started));
    const UniqueHandle process(started.hProcess);
    CloseHandle(started.hThread);
    HWND dialog = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (dialog = FindDialogOfProcess(started.dwProcessId)) != nullptr; },
                  TIMEOUT_MS));

    ASSERT_EQ(SendFiles(dialog, QuotedList({program})), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));
    EXPECT_NE(ItemText(dialog, IDC_RESULT_VIEW).find(u"\r\nVersion: " EXPECTED_VERSION u"\r\n"),
              std::u16string::npos);
    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process.get(), TIMEOUT_MS), WAIT_OBJECT_0);

    EXPECT_FALSE(Exists(downloads.Folder() + u"\\planted-library-loaded"));
}

} // namespace
