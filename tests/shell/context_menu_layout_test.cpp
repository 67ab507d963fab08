/*
 * Checks the rules of the context menu entry that work on plain values and need no registry: the
 * command line, the verb, the key paths, the library's path, the processor name and the outcome of
 * a removal. The last three run from tables of named cases. Each case's name becomes part of the
 * test's name, and PrintTo shows it when a case fails.
 */
#include "shell/ContextMenuLayout.h"
#include "shell/ProcessorArchitectureName.h"
#include "shell/RemovalResult.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ShellCommandLine, KeepsAProgramPathWithBlanksInOnePairOfQuotes) {
    EXPECT_EQ(BuildShellCommandLine(u"C:\\Program Files\\Tallo Tools\\Tallo.exe"),
              u"\"C:\\Program Files\\Tallo Tools\\Tallo.exe\" \"%1\"");
}

TEST(ShellVerb, IsChineseForSimplifiedChineseOnly) {
    EXPECT_EQ(VerbForLanguage(2052), u"使用 Tallo 计算哈希");
    // 1028, 3076 and 4100 share the low ten bits of 2052, so comparing the primary language alone
    // would wrongly give them the Chinese verb.
    for (uint16_t other : {1033, 1028, 3076, 4100, 0xFFFF}) {
        EXPECT_EQ(VerbForLanguage(other), u"Hash it with Tallo") << other;
    }
}

TEST(ContextMenuKeys, NameTheVerbCommandsAndTheHandler) {
    EXPECT_EQ(VerbCommandKey(ENGLISH_VERB), u"*\\shell\\Hash it with Tallo\\command");
    EXPECT_EQ(VerbCommandKey(CHINESE_VERB), u"*\\shell\\使用 Tallo 计算哈希\\command");
    EXPECT_EQ(ShellExtHandlerKey(), u"*\\shellex\\ContextMenuHandlers\\KelvoShellExt");
}

// An empty optional means that no usable path can be built.
struct LibraryPathCase {
    const char* name;
    std::u16string programPath;
    bool amd64;
    std::optional<std::u16string> library;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes.
void PrintTo(const LibraryPathCase& c, std::ostream* os) {
    *os << c.name;
}

class ShellExtLibraryPath : public testing::TestWithParam<LibraryPathCase> {};

TEST_P(ShellExtLibraryPath, IsBesideTheProgram) {
    EXPECT_EQ(BuildShellExtLibraryPath(GetParam().programPath, GetParam().amd64),
              GetParam().library);
}

// "\KelvoShellExt.dll" has 18 characters, "\KelvoShellExt64.dll" 20.
const std::u16string DIRECTORY_OF_240 = u"C:\\" + std::u16string(237, u'd');
// Adding 18 characters makes 259, or 260 with the nul, which just fits. The other directory with
// the 20-character name makes 260 before the nul, one too many.
const std::u16string DIRECTORY_OF_241 = DIRECTORY_OF_240 + u"d";

// Must stand below the two directories, as objects in one file are initialised from top to bottom.
// A path without a backslash is taken whole as the directory.
const LibraryPathCase LIBRARY_PATHS[] = {
    {"Amd64", u"C:\\Program Files\\Tallo\\Tallo.exe", true,
     u"C:\\Program Files\\Tallo\\KelvoShellExt64.dll"},
    {"OtherMachine", u"C:\\Tallo\\Tallo.exe", false, u"C:\\Tallo\\KelvoShellExt.dll"},
    {"NoBackslashUsesThePathWhole", u"Tallo.exe", true, u"Tallo.exe\\KelvoShellExt64.dll"},
    {"NoProgramPath", u"", true, std::nullopt},
    {"LongestThatFits", DIRECTORY_OF_241 + u"\\Tallo.exe", false,
     DIRECTORY_OF_241 + u"\\KelvoShellExt.dll"},
    {"NoRoomForTheNul", DIRECTORY_OF_240 + u"\\Tallo.exe", true, std::nullopt},
};
// GoogleTest accepts only letters, digits and underscores in these names, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Paths, ShellExtLibraryPath, testing::ValuesIn(LIBRARY_PATHS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellExtLibraryPathLimits, LongestThatFitsHas259Characters) {
    EXPECT_EQ(BuildShellExtLibraryPath(DIRECTORY_OF_241 + u"\\Tallo.exe", false)->size(), 259u);
    // Shows the sum behind the NoRoomForTheNul case: 260 characters leave no place for the nul in
    // 260.
    EXPECT_EQ(DIRECTORY_OF_240.size() + 20, 260u);
}

struct ArchitectureCase {
    const char* name;
    std::u16string value;
    bool amd64;
};

void PrintTo(const ArchitectureCase& c, std::ostream* os) {
    *os << c.name;
}

class ArchitectureName : public testing::TestWithParam<ArchitectureCase> {};

TEST_P(ArchitectureName, NamesAmd64) {
    EXPECT_EQ(IsAmd64ArchitectureName(GetParam().value), GetParam().amd64);
}

// Letter case is ignored, and blanks, tabs, carriage returns and line feeds are trimmed at both
// ends. A vertical tab is not trimmed, and anything left over inside or after the name makes it
// another name.
const ArchitectureCase ARCHITECTURES[] = {
    {"Upper", u"AMD64", true},
    {"Lower", u"amd64", true},
    {"Mixed", u"aMd64", true},
    {"BlanksTabsAndLineEndsAround", u" \t\r\nAmD64\r\n\t ", true},
    {"X86", u"x86", false},
    {"Arm64", u"ARM64", false},
    {"Ia64", u"IA64", false},
    {"Empty", u"", false},
    {"MissingValueReadsAsZero", u"0", false},
    {"BlankInside", u"AMD 64", false},
    {"Longer", u"AMD64X", false},
    {"VerticalTabIsNotTrimmed", u"\vAMD64", false},
};
INSTANTIATE_TEST_SUITE_P(Names, ArchitectureName, testing::ValuesIn(ARCHITECTURES),
                         [](const auto& info) { return std::string(info.param.name); });

// The Windows error codes for success, a missing key and a refusal.
constexpr int32_t DONE = 0;
constexpr int32_t FILE_NOT_FOUND = 2;
constexpr int32_t ACCESS_DENIED = 5;

struct RemovalCase {
    const char* name;
    std::vector<int32_t> statuses;
    bool done;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.name;
}

class RemovalResult : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemovalResult, IsDoneOnlyWhenNothingWasRefused) {
    EXPECT_EQ(IsRemovalDone(GetParam().statuses), GetParam().done);
}

// A missing key counts as removed, but one other status spoils the whole result, wherever it
// stands in the list. An empty list means that no parent key could be opened, so nothing was tried
// and the removal is not done.
const RemovalCase REMOVALS[] = {
    {"AllDeleted", {DONE, DONE, DONE}, true},
    {"NothingThere", {FILE_NOT_FOUND, FILE_NOT_FOUND, FILE_NOT_FOUND}, true},
    {"SomeDeletedSomeAbsent", {DONE, FILE_NOT_FOUND, DONE}, true},
    {"OnlyHandlerParentOpened", {FILE_NOT_FOUND}, true},
    {"RefusedWhileAnotherWasAbsent", {ACCESS_DENIED, FILE_NOT_FOUND, FILE_NOT_FOUND}, false},
    {"RefusedWhileAnotherWasDeleted", {DONE, DONE, ACCESS_DENIED}, false},
    {"EvenStatusOtherThanNotFound", {DONE, 32, DONE}, false},
    {"NeitherParentOpened", {}, false},
};
INSTANTIATE_TEST_SUITE_P(Statuses, RemovalResult, testing::ValuesIn(REMOVALS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
