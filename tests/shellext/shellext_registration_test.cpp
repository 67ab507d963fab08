// The library's self-registration and the program's add and remove with the
// real library beside it, in private classes.
#include "BuiltShellExt.h"
#include "RegistryTree.h"
#include "shell/ContextMenu.h"
#include "shell/ScratchClassesRoot.h"
#include "shellext/ShellExtClassId.h"
#include "support/ExpectedVersion.h"

#include <gtest/gtest.h>

#include <olectl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both keys are relative to the classes root. The class id is typed out as text, so it has to stay
// equal to CLSID_KELVO_SHELL_EXT, which the first test below compares.
const std::u16string CLASS_KEY = u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}";
const std::u16string HANDLER_KEY = u"*\\shellex\\ContextMenuHandlers\\KelvoShellExt";

// One line per key and one "key: name = data" line per value, with @ for the default value. The
// lines are listed in sorted order, because the tests compare whole vectors: ':' sorts before '\',
// so a key's values come before its subkeys.
std::vector<std::u16string> ClassRegistration() {
    return {
        u"CLSID",
        CLASS_KEY,
        CLASS_KEY + u": @ = Tallo context menu",
        CLASS_KEY + u"\\InprocServer32",
        CLASS_KEY + u"\\InprocServer32: @ = " + LibraryPath(),
        CLASS_KEY + u"\\InprocServer32: ThreadingModel = Apartment",
    };
}

// The classes root is declared first, so it is constructed before the library object and destroyed
// after it.
class SelfRegistration : public testing::Test {
  protected:
    ScratchClassesRoot classes;
    LoadedShellExt library;
};

TEST(ShellExtClassId, IsTheOneTheHandlerKeyNames) {
    wchar_t text[40] = {};
    // StringFromGUID2 returns 0 when the buffer is too small; the text takes 38 characters and a
    // terminator, so 40 is enough.
    ASSERT_GT(StringFromGUID2(CLSID_KELVO_SHELL_EXT, text, 40), 0);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)),
              u"{2B1ADB34-87ED-40E4-84E2-012D298F5370}");
}

TEST_F(SelfRegistration, WritesExactlyTheClassWithTheLibrarysOwnPath) {
    ASSERT_TRUE(library.IsLoaded());
    EXPECT_EQ(library.Register(), S_OK);
    // Comparing the whole tree makes an extra key or value fail as surely as a missing one.
    EXPECT_EQ(RegistryTree(classes.Root()), ClassRegistration());
    EXPECT_TRUE(RegistryTree(classes.MergedView()).empty());
}

TEST_F(SelfRegistration, TwiceIsHarmless) {
    EXPECT_EQ(library.Register(), S_OK);
    EXPECT_EQ(library.Register(), S_OK);
    EXPECT_EQ(RegistryTree(classes.Root()), ClassRegistration());
}

TEST_F(SelfRegistration, UnregisterRemovesExactlyWhatRegistrationWrote) {
    // A foreign class and a handler key stand there beforehand, so an Unregister that deleted the
    // whole CLSID key or the handler would change the listing.
    classes.CreateKey(u"CLSID\\{00000000-0000-0000-0000-000000000001}");
    classes.CreateKey(HANDLER_KEY);
    const std::vector<std::u16string> before = RegistryTree(classes.Root());
    ASSERT_EQ(library.Register(), S_OK);

    EXPECT_EQ(library.Unregister(), S_OK);
    EXPECT_EQ(RegistryTree(classes.Root()), before);
    // A second removal finds nothing of its own and still has to report S_OK.
    EXPECT_EQ(library.Unregister(), S_OK);
    EXPECT_EQ(RegistryTree(classes.Root()), before);
}

TEST_F(SelfRegistration, UnregisterWithNothingRegisteredSucceeds) {
    EXPECT_EQ(library.Unregister(), S_OK);
    EXPECT_FALSE(classes.HasSubkeys());
}

// Uses no fixture, because the classes root has to be of the refusing kind from its construction.
TEST(SelfRegistrationRefused, ARefusedKeyGivesFailureAndLeavesNothing) {
    ScratchClassesRoot classes(ScratchClassesRoot::Kind::RefusingNewKeys);
    LoadedShellExt library;
    EXPECT_EQ(library.Register(), SELFREG_E_CLASS);
    EXPECT_FALSE(classes.HasSubkeys());
}

// "Add to Context Menu" with the library where it ships, beside Tallo.exe.
TEST_F(SelfRegistration, TheProgramRegistersTheLibraryBesideItAndWritesItsHandlerKey) {
    ASSERT_TRUE(AddContextMenuFor(ProgramPath()));
    std::vector<std::u16string> expected = ClassRegistration();
    expected.insert(expected.end(),
                    {u"*", u"*\\shellex", u"*\\shellex\\ContextMenuHandlers", HANDLER_KEY,
                     HANDLER_KEY + u": @ = {2B1ADB34-87ED-40E4-84E2-012D298F5370}",
                     HANDLER_KEY + u": KelvoPath = " + ProgramPath()});
    // The handler lines were appended after the class lines, but '*' (0x2A) sorts before 'C'
    // (0x43), so the list is sorted again before the comparison.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(RegistryTree(classes.Root()), expected);
    EXPECT_TRUE(IsContextMenuAdded());

    EXPECT_TRUE(RemoveContextMenu());
    // Removal deletes the handler and class keys but leaves their emptied parents, CLSID among
    // them.
    EXPECT_EQ(RegistryTree(classes.Root()),
              (std::vector<std::u16string>{u"*", u"*\\shellex", u"*\\shellex\\ContextMenuHandlers",
                                           u"CLSID"}));
    EXPECT_FALSE(IsContextMenuAdded());
}

// Extension managers name a library by its version record; read here by the
// system's own version functions.
TEST(LibraryFile, NamesItsCompanyProductAndTheBuildVersion) {
    const std::u16string path = LibraryPath();
    const auto* file = reinterpret_cast<const wchar_t*>(path.c_str());
    const DWORD size = GetFileVersionInfoSizeW(file, nullptr);
    ASSERT_NE(size, 0u);
    std::vector<char> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(file, 0, size, record.data()));
    // Points into record after the query, so record has to outlive each use of it.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionLS));
    EXPECT_EQ(std::u16string(version.begin(), version.end()), EXPECTED_VERSION);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

    const std::pair<const wchar_t*, std::u16string> texts[] = {
        {L"CompanyName", u"Tallo"},
        {L"ProductName", u"Tallo"},
        {L"FileDescription", u"Tallo context menu"},
        {L"OriginalFilename", u"KelvoShellExt64.dll"},
        {L"FileVersion", EXPECTED_VERSION},
        {L"ProductVersion", EXPECTED_VERSION},
    };
    for (const auto& [name, expected] : texts) {
        // The block name is language 0409 (US English) followed by code page 04b0 (Unicode) in
        // hex; strings stored under another pair would not be found.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        wchar_t* text = nullptr;
        ASSERT_TRUE(
            VerQueryValueW(record.data(), query.c_str(), reinterpret_cast<void**>(&text), &length));
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), expected);
    }
}

} // namespace
