/*
 * Runs the code that adds, finds and removes the context-menu entry against a scratch registry,
 * then checks which keys and values are there. The fixture holds a ScratchClassesRoot, so each of
 * its tests starts with empty classes and its calls land in the scratch. An entry has three forms,
 * an English verb, a Chinese verb and an extension handler, and can belong to the machine or to
 * the user. The expected verb depends on the language this run is for. The remaining tests cover
 * finding and registering the extension library, the processor check and the deletion of a key
 * tree.
 */
#include "ScratchClassesRoot.h"

#include "shell/Amd64Machine.h"
#include "shell/ContextMenu.h"
#include "shell/ContextMenuLayout.h"
#include "shell/DeleteKeyTree.h"
#include "shell/ProgramPath.h"
#include "shell/ShellExtLibrary.h"
#include "strings/WindowsStrings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// These are initialised in the order they stand in this file, so the PRESENCE table further down
// can copy them.
const std::u16string ENGLISH_COMMAND = VerbCommandKey(ENGLISH_VERB);
const std::u16string CHINESE_COMMAND = VerbCommandKey(CHINESE_VERB);
const std::u16string HANDLER = ShellExtHandlerKey();
// Spelled out here rather than asked of the code under test, so that a changed class id makes
// these tests fail.
const std::u16string EXTENSION_CLASS = u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}";

// ctest runs this program once in English and once in Chinese and says which.
bool ChineseRun() {
    // An unset variable, or any value but "zh", counts as an English run.
    const char* language = std::getenv("TALLO_TEST_LANGUAGE");
    return language != nullptr && std::string(language) == "zh";
}

std::u16string ThisProgramsDirectory() {
    const std::u16string program = GetProgramPath();
    // The result has no trailing backslash: "C:\t\tests.exe" gives "C:\t".
    return program.substr(0, program.rfind(u'\\'));
}

// The fake extension libraries are built into these folders beside the test.
std::u16string ProgramBesideLibrary(const char16_t* folder) {
    // With the tests in "C:\t", the folder "failing_ext" gives "C:\t\failing_ext\Tallo.exe". The
    // code under test looks for the library beside that path, so the folder decides which fake it
    // meets.
    return ThisProgramsDirectory() + u"\\" + folder + u"\\Tallo.exe";
}

class ContextMenuRegistry : public testing::Test {
  protected:
    // googletest builds a new fixture for each test, so the roots are redirected before the test's
    // body and restored after it, and no key passes from one test to the next.
    ScratchClassesRoot classes;
};

TEST_F(ContextMenuRegistry, InterfaceLanguageIsTheOneThisRunIsFor) {
    // The other tests choose the verb they expect by ChineseRun. This one ties that choice to the
    // language the code under test really sees; if it fails, failures over the verb follow from
    // the wrong language, not from the registry code.
    EXPECT_EQ(WindowsStrings::GetLanguageId() == 2052, ChineseRun());
}

TEST_F(ContextMenuRegistry, AddWritesTheVerbOfTheInterfaceLanguage) {
    // No extension library lies beside the test program itself, so adding falls through to the
    // verb.
    ASSERT_TRUE(AddContextMenu());

    const std::u16string& written = ChineseRun() ? CHINESE_COMMAND : ENGLISH_COMMAND;
    const std::u16string& other = ChineseRun() ? ENGLISH_COMMAND : CHINESE_COMMAND;
    std::u16string commandLine;
    DWORD bytes = 0;
    ASSERT_TRUE(classes.ReadString(written, u"", commandLine, bytes));
    // For a program at "C:\t\tests.exe" the whole value is "C:\t\tests.exe" "%1", with both parts
    // in quotes; Windows puts the chosen file in place of %1.
    const std::u16string quotedProgram = std::u16string(u"\"").append(GetProgramPath()) + u"\"";
    EXPECT_EQ(commandLine, quotedProgram + u" \"%1\"");
    // The stored size must include the terminating null: a command of 10 characters takes 22
    // bytes.
    EXPECT_EQ(bytes, (commandLine.size() + 1) * 2);
    EXPECT_FALSE(classes.KeyExists(other));
    EXPECT_FALSE(classes.KeyExists(HANDLER));
    EXPECT_TRUE(IsContextMenuAdded());
}

TEST_F(ContextMenuRegistry, CommandLineKeepsAPathWithBlanksInOnePairOfQuotes) {
    // Without the quotes the blank in "Program Files" could end the program's name when Windows
    // splits the command line.
    ASSERT_TRUE(RegisterShellVerb(u"C:\\Program Files\\Tallo Tools\\Tallo.exe"));
    std::u16string commandLine;
    DWORD bytes = 0;
    ASSERT_TRUE(classes.ReadString(ChineseRun() ? CHINESE_COMMAND : ENGLISH_COMMAND, u"",
                                   commandLine, bytes));
    EXPECT_EQ(commandLine, u"\"C:\\Program Files\\Tallo Tools\\Tallo.exe\" \"%1\"");
}

TEST_F(ContextMenuRegistry, RemoveDeletesEveryFormAndKeepsTheirNeighbours) {
    // All three forms are planted at once, two of them with keys below, so the removal has to
    // clear every form and go down to any depth. The last two keys are neighbours under the same
    // parents and must survive.
    classes.CreateKey(ENGLISH_COMMAND);
    classes.CreateKey(CHINESE_COMMAND + u"\\deeper\\still");
    classes.CreateKey(HANDLER + u"\\inner");
    classes.CreateKey(u"*\\shell\\open\\command");
    classes.CreateKey(u"*\\shellex\\ContextMenuHandlers\\Other");

    EXPECT_TRUE(RemoveContextMenu());

    // The verb's own key is checked, not its command key: deleting the command alone would leave a
    // dead verb behind.
    EXPECT_FALSE(classes.KeyExists(u"*\\shell\\Hash it with Tallo"));
    EXPECT_FALSE(classes.KeyExists(u"*\\shell\\使用 Tallo 计算哈希"));
    EXPECT_FALSE(classes.KeyExists(HANDLER));
    EXPECT_TRUE(classes.KeyExists(u"*\\shell\\open\\command"));
    EXPECT_TRUE(classes.KeyExists(u"*\\shellex\\ContextMenuHandlers\\Other"));
    EXPECT_FALSE(IsContextMenuAdded());
}

TEST_F(ContextMenuRegistry, RemoveWithNothingToDeleteSucceeds) {
    // The parents exist but hold no entry. That counts as success, unlike the next test, where the
    // parents themselves are missing.
    classes.CreateKey(u"*\\shell");
    classes.CreateKey(u"*\\shellex\\ContextMenuHandlers");
    EXPECT_TRUE(RemoveContextMenu());
}

TEST_F(ContextMenuRegistry, RemoveFailsWhenNeitherParentKeyExists) {
    // The fresh scratch holds neither "*\shell" nor "*\shellex\ContextMenuHandlers", and this is
    // reported as a failure.
    EXPECT_FALSE(RemoveContextMenu());
}

TEST_F(ContextMenuRegistry, AddAfterRemoveLeavesOneForm) {
    classes.CreateKey(HANDLER);
    RemoveContextMenu();
    ASSERT_TRUE(AddContextMenu());
    // Two bools that differ mean exactly one verb exists: neither both nor none would pass.
    EXPECT_NE(classes.KeyExists(ENGLISH_COMMAND), classes.KeyExists(CHINESE_COMMAND));
    EXPECT_FALSE(classes.KeyExists(HANDLER));
}

// Windows' classes root shows the user's keys over the machine's: a user's
// entry seen there is not the machine's, and the machine's entry is written
// and removed in the machine's own classes, even where the root shows a
// user's key of the same name.
TEST_F(ContextMenuRegistry, EachScopeIsReadAndWrittenAsItselfNotThroughTheClassesRoot) {
    // The scratch root merges nothing by itself, so the user's key is planted twice: here as the
    // merged view would show it, and below in the user's own classes. The handle is kept to count
    // the key's values later.
    const UniqueRegistryKey shown = CreateRegistryKey(classes.MergedView(), HANDLER, KEY_READ);
    classes.CreateKey(HANDLER, EntryScope::User);
    // The handler is visible in the classes root, so a lookup that went through that root would
    // wrongly answer true for the machine.
    EXPECT_FALSE(IsContextMenuAdded(EntryScope::Machine));
    EXPECT_TRUE(IsContextMenuAdded(EntryScope::User));

    const std::u16string program = u"C:\\Program Files\\Tallo\\Tallo.exe";
    ASSERT_TRUE(RegisterShellExt(program, EntryScope::Machine));
    std::u16string written;
    DWORD bytes = 0;
    ASSERT_TRUE(classes.ReadString(HANDLER, u"KelvoPath", written, bytes, EntryScope::Machine));
    EXPECT_EQ(written, program);
    // The user's handler key exists but must not have received the value written for the machine.
    EXPECT_FALSE(classes.ReadString(HANDLER, u"KelvoPath", written, bytes, EntryScope::User));
    // Starts at 1 so that a query that fails and leaves it untouched cannot pass for zero values.
    DWORD valuesShown = 1;
    RegQueryInfoKeyW(shown.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     &valuesShown, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(valuesShown, 0u);

    EXPECT_TRUE(RemoveContextMenu(EntryScope::Machine));
    EXPECT_FALSE(classes.KeyExists(HANDLER, EntryScope::Machine));
    EXPECT_TRUE(classes.KeyExists(HANDLER, EntryScope::User));
    // Removing the machine's entry must not reach through the classes root and take the key shown
    // there.
    EXPECT_TRUE(OpenRegistryKey(classes.MergedView(), HANDLER, KEY_READ));
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
struct PresenceCase {
    const char* name;
    std::vector<std::u16string> keys;
    bool added;
};

// googletest finds this by the argument's type and prints the case's name in messages instead of
// the raw bytes of the struct.
void PrintTo(const PresenceCase& c, std::ostream* os) {
    *os << c.name;
}

class ContextMenuPresence : public ContextMenuRegistry,
                            public testing::WithParamInterface<PresenceCase> {};

TEST_P(ContextMenuPresence, FindsAnyFormOfTheEntry) {
    for (const std::u16string& key : GetParam().keys) {
        classes.CreateKey(key);
    }
    EXPECT_EQ(IsContextMenuAdded(), GetParam().added);
}

// "VerbWithoutCommand" marks the border: a verb counts only with its command key below it. The row
// after it makes sure that other programs' verbs and handlers under the same parents are not taken
// for this entry.
const PresenceCase PRESENCE[] = {
    {"Nothing", {}, false},
    {"EnglishVerbOnly", {ENGLISH_COMMAND}, true},
    {"ChineseVerbOnly", {CHINESE_COMMAND}, true},
    {"HandlerOnly", {HANDLER}, true},
    {"Several", {ENGLISH_COMMAND, CHINESE_COMMAND, HANDLER}, true},
    {"VerbWithoutCommand", {u"*\\shell\\Hash it with Tallo"}, false},
    {"OtherVerbsAndHandlers",
     {u"*\\shell\\open\\command", u"*\\shellex\\ContextMenuHandlers\\X"},
     false},
};
// Yields names such as Forms/ContextMenuPresence.FindsAnyFormOfTheEntry/HandlerOnly, so a single
// row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Forms, ContextMenuPresence, testing::ValuesIn(PRESENCE),
                         [](const auto& info) { return std::string(info.param.name); });

// The same rows planted for the user. Without a scope the lookup must find them too, while the
// machine's own lookup stays false for every row.
TEST_P(ContextMenuPresence, FindsAnyFormOfTheEntryInTheUsersOwnClasses) {
    for (const std::u16string& key : GetParam().keys) {
        classes.CreateKey(key, EntryScope::User);
    }
    EXPECT_EQ(IsContextMenuAdded(), GetParam().added);
    EXPECT_EQ(IsContextMenuAdded(EntryScope::User), GetParam().added);
    EXPECT_FALSE(IsContextMenuAdded(EntryScope::Machine));
}

TEST(ContextMenuRefused, AnAddWhoseKeyCreationIsRefusedFailsAndWritesNothing) {
    // A plain TEST, as the fixture would bring a writable scratch. Here the keys are volatile, so
    // Windows turns down each lasting key the code asks for.
    ScratchClassesRoot classes(ScratchClassesRoot::Kind::RefusingNewKeys);
    EXPECT_FALSE(AddContextMenu());
    EXPECT_FALSE(AddContextMenu(EntryScope::User));
    EXPECT_FALSE(RegisterShellExt(GetProgramPath()));
    // A refused add must leave nothing half made in either scope or in the classes root.
    EXPECT_FALSE(classes.HasSubkeys());
    EXPECT_FALSE(IsContextMenuAdded());
}

TEST_F(ContextMenuRegistry, AddPrefersTheExtensionLibrary) {
    // A library that registers itself lies beside this path, so the handler form must win over the
    // verb.
    const std::u16string program = ProgramBesideLibrary(u"registering_ext");
    ASSERT_TRUE(AddContextMenuFor(program));

    EXPECT_TRUE(classes.KeyExists(EXTENSION_CLASS));
    std::u16string text;
    DWORD bytes = 0;
    // The handler's default value is what leads Explorer to the class, so it must be the same id
    // that names the key under CLSID.
    ASSERT_TRUE(classes.ReadString(HANDLER, u"", text, bytes));
    EXPECT_EQ(text, u"{2B1ADB34-87ED-40E4-84E2-012D298F5370}");
    EXPECT_EQ(bytes, (text.size() + 1) * 2);
    ASSERT_TRUE(classes.ReadString(HANDLER, u"KelvoPath", text, bytes));
    EXPECT_EQ(text, program);
    EXPECT_EQ(bytes, (text.size() + 1) * 2);
    // A verb written beside the handler would show the entry twice in the menu.
    EXPECT_FALSE(classes.KeyExists(ENGLISH_COMMAND));
    EXPECT_FALSE(classes.KeyExists(CHINESE_COMMAND));

    // Removal has to take the class key along with the handler, or a registration that nothing
    // refers to would stay.
    EXPECT_TRUE(RemoveContextMenu());
    EXPECT_FALSE(classes.KeyExists(EXTENSION_CLASS));
    EXPECT_FALSE(classes.KeyExists(HANDLER));
}

// For one user the program writes the library's class itself, into that
// user's classes only: the library is not loaded, and the machine's classes
// stay as they were.
TEST_F(ContextMenuRegistry, AddForTheUserWritesTheUsersOwnClassesOnly) {
    const std::u16string program = ProgramBesideLibrary(u"registering_ext");
    ASSERT_TRUE(AddContextMenuFor(program, EntryScope::User));

    std::u16string text;
    DWORD bytes = 0;
    ASSERT_TRUE(classes.ReadString(HANDLER, u"", text, bytes, EntryScope::User));
    EXPECT_EQ(text, u"{2B1ADB34-87ED-40E4-84E2-012D298F5370}");
    ASSERT_TRUE(classes.ReadString(HANDLER, u"KelvoPath", text, bytes, EntryScope::User));
    EXPECT_EQ(text, program);
    // COM reads the library's path from this key's default value and the threading model from the
    // value beside it. As the library does not register itself here, both must be written by the
    // code under test.
    const std::u16string server = EXTENSION_CLASS + u"\\InprocServer32";
    ASSERT_TRUE(classes.ReadString(server, u"", text, bytes, EntryScope::User));
    EXPECT_EQ(text, ThisProgramsDirectory() + u"\\registering_ext\\KelvoShellExt64.dll");
    ASSERT_TRUE(classes.ReadString(server, u"ThreadingModel", text, bytes, EntryScope::User));
    EXPECT_EQ(text, u"Apartment");
    // Without a scope these helpers look in the machine's classes, which must have stayed empty.
    EXPECT_FALSE(classes.KeyExists(HANDLER));
    EXPECT_FALSE(classes.KeyExists(EXTENSION_CLASS));
    EXPECT_TRUE(IsContextMenuAdded(EntryScope::User));
    EXPECT_FALSE(IsContextMenuAdded(EntryScope::Machine));
    EXPECT_TRUE(IsContextMenuAdded());
}

TEST_F(ContextMenuRegistry, AddForTheUserWithoutTheLibraryWritesTheVerbThere) {
    ASSERT_TRUE(AddContextMenu(EntryScope::User));
    // The language rule is the same as for the machine; only the place of the key changes.
    const std::u16string& written = ChineseRun() ? CHINESE_COMMAND : ENGLISH_COMMAND;
    EXPECT_TRUE(classes.KeyExists(written, EntryScope::User));
    EXPECT_FALSE(classes.KeyExists(written));
}

// Each scope's removal takes its own entry and leaves the other's.
TEST_F(ContextMenuRegistry, RemoveTakesTheEntryOfItsScopeOnly) {
    const std::u16string program = ProgramBesideLibrary(u"registering_ext");
    // Both scopes get the same keys, so whatever is missing after a removal shows which scope it
    // touched. The class is given a subkey, which its removal must take as well.
    for (const EntryScope scope : {EntryScope::Machine, EntryScope::User}) {
        classes.CreateKey(HANDLER, scope);
        classes.CreateKey(ENGLISH_COMMAND, scope);
        classes.CreateKey(EXTENSION_CLASS + u"\\InprocServer32", scope);
    }
    EXPECT_TRUE(RemoveContextMenu(EntryScope::User));
    EXPECT_FALSE(classes.KeyExists(HANDLER, EntryScope::User));
    EXPECT_FALSE(classes.KeyExists(ENGLISH_COMMAND, EntryScope::User));
    EXPECT_FALSE(classes.KeyExists(EXTENSION_CLASS, EntryScope::User));
    EXPECT_TRUE(classes.KeyExists(HANDLER));
    EXPECT_TRUE(classes.KeyExists(ENGLISH_COMMAND));
    // Still true after the user's entry is gone, because a lookup without a scope also counts the
    // machine's.
    EXPECT_TRUE(IsContextMenuAdded());

    EXPECT_TRUE(RemoveContextMenu(EntryScope::Machine));
    EXPECT_FALSE(classes.KeyExists(HANDLER));
    EXPECT_FALSE(classes.KeyExists(EXTENSION_CLASS));
    EXPECT_FALSE(IsContextMenuAdded());
}

TEST_F(ContextMenuRegistry, AddFallsBackToTheVerbWhenTheLibraryFails) {
    const std::u16string program = ProgramBesideLibrary(u"failing_ext");
    ASSERT_TRUE(AddContextMenuFor(program));
    // No handler may remain after the failure: it would point at a class whose library did not
    // register. The verb takes its place, so the add as a whole still succeeds.
    EXPECT_FALSE(classes.KeyExists(HANDLER));
    EXPECT_TRUE(classes.KeyExists(ChineseRun() ? CHINESE_COMMAND : ENGLISH_COMMAND));
}

TEST(ShellExtLibrary, IsFoundBesideTheProgramOnly) {
    // The library expected here is the 64-bit one, so the test stops at once on a machine of
    // another kind.
    ASSERT_TRUE(IsAmd64Machine());
    const std::u16string program = ProgramBesideLibrary(u"registering_ext");
    EXPECT_EQ(FindShellExtLibrary(program),
              ThisProgramsDirectory() + u"\\registering_ext\\KelvoShellExt64.dll");
    // Nothing is found beside the test program, though the library lies in a folder just below:
    // the search does not go into subfolders.
    EXPECT_EQ(FindShellExtLibrary(GetProgramPath()), std::nullopt);
}

TEST(ShellExtLibrary, AFolderOfTheLibrarysNameIsNotTheLibrary) {
    TempDir folder;
    // A check that the name merely exists would accept this folder; the lookup must ask for a
    // file.
    std::filesystem::create_directory(folder.Path() / "KelvoShellExt64.dll");
    EXPECT_EQ(FindShellExtLibrary((folder.Path() / "Tallo.exe").u16string()), std::nullopt);
}

TEST(ShellExtLibrary, SelfRegistrationFailsWithoutALibraryOrItsExport) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    // kernel32.dll loads but has no self-registration export, so this covers the missing function,
    // and the path below covers a library that cannot be loaded at all.
    const std::u16string kernel32 =
        std::u16string(reinterpret_cast<const char16_t*>(system)) + u"\\kernel32.dll";
    EXPECT_FALSE(RegisterShellExtLibrary(kernel32));
    EXPECT_FALSE(RegisterShellExtLibrary(ThisProgramsDirectory() + u"\\missing\\none.dll"));
}

TEST(Amd64Machine, AgreesWithTheNativeSystemInformation) {
    SYSTEM_INFO info{};
    // Unlike GetSystemInfo, this reports the native processor to a 32-bit process under WOW64 too.
    GetNativeSystemInfo(&info);
    EXPECT_EQ(IsAmd64Machine(), info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64);
}

TEST_F(ContextMenuRegistry, DeleteKeyTreeRemovesEverythingBelowTheKey) {
    // The tree has both depth and branches, since a plain delete refuses a key that still has
    // subkeys. The sibling shows that the deletion stays inside the named key.
    classes.CreateKey(u"tree\\a\\b\\c");
    classes.CreateKey(u"tree\\a\\d");
    classes.CreateKey(u"tree\\e");
    classes.CreateKey(u"sibling");
    EXPECT_EQ(DeleteKeyTree(classes.Root(), u"tree"), ERROR_SUCCESS);
    EXPECT_FALSE(classes.KeyExists(u"tree"));
    EXPECT_TRUE(classes.KeyExists(u"sibling"));
    // A second deletion reports the missing key by its own code, so a caller can tell "nothing
    // there" from other failures.
    EXPECT_EQ(DeleteKeyTree(classes.Root(), u"tree"), ERROR_FILE_NOT_FOUND);
}

} // namespace
