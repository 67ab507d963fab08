// The handler through the component model, as Explorer drives it: created by
// class id, initialised with a selection, asked for its menu item, its
// command strings and its command. Runs once per interface language.
#include "BuiltShellExt.h"
#include "MessageBoxWatcher.h"
#include "SelectionDataObject.h"
#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ScratchClassesRoot.h"
#include "shellext/ShellExtClassId.h"
#include "win/GdiHandles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Only the exact value "zh" selects the Chinese expectations; an unset variable or another value
// means English. It picks what the tests expect and does not set the language the library itself
// uses.
bool ChineseRun() {
    const char* language = std::getenv("TALLO_TEST_LANGUAGE");
    // The null check comes first because building a std::string from a null pointer is undefined.
    return language != nullptr && std::string(language) == "zh";
}

// Every member has the same type, so the order here is all that ties a text to its meaning:
// Expected() fills both tables by position, and two swapped texts would still compile.
struct Texts {
    std::u16string item;
    std::u16string help;
    std::u16string checkItem;
    std::u16string checkHelp;
    std::u16string compareItem;
    std::u16string compareHelp;
    std::u16string notSetUp;
    std::u16string startFailed;
    std::u16string notAnswering;
};

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. Cases set up before main hold a pointer to a member of Texts and look the
// text up here only when the test runs.
const Texts& Expected() {
    static const Texts english{
        u"Hash it with Tallo",
        u"Calculates the hashes of the selected items in one Tallo window.",
        u"Check with Tallo",
        u"Checks the files named in the selected checksum files in one Tallo window.",
        u"Compare with Tallo",
        u"Compares the two selected files in one Tallo window.",
        u"Tallo's context-menu entry is incomplete. Open Tallo and add the context menu again.",
        u"Tallo could not be started:",
        u"Tallo did not answer in time, so the selected items were not handed to it."};
    static const Texts chinese{u"使用 Tallo 计算哈希",
                               u"在一个 Tallo 窗口中计算所选项目的哈希值。",
                               u"使用 Tallo 校验",
                               u"在一个 Tallo 窗口中校验所选校验和文件列出的文件。",
                               u"使用 Tallo 比较",
                               u"在一个 Tallo 窗口中比较所选的两个文件。",
                               u"Tallo 的右键菜单不完整，请打开 Tallo 重新添加右键菜单。",
                               u"无法启动 Tallo:",
                               u"Tallo 没有及时响应，所选项目没有交给它。"};
    return ChineseRun() ? chinese : english;
}

// The ANSI help text in a buffer of a given size, widened again: code page
// 1252 in the English run, 936 in the Chinese one, where a Chinese character
// takes two bytes.
struct HelpTextPrefix {
    // In bytes, with the terminating zero counted: a capacity of 6 leaves room for the five
    // letters of "Calcu".
    UINT capacity;
    std::u16string text;
};

const std::vector<HelpTextPrefix>& ExpectedHelpTextPrefixes() {
    static const std::vector<HelpTextPrefix> english{
        {1, u""}, {2, u"C"}, {6, u"Calcu"}, {12, u"Calculates "}};
    // One byte goes to the terminating zero. Capacity 4 leaves three bytes: one character takes
    // two, and the third cannot hold half of the next, so the text is the same as for capacity 3.
    // Capacity 8 leaves seven: three characters and the one-byte blank.
    static const std::vector<HelpTextPrefix> chinese{{1, u""},       {2, u""},       {3, u"在"},
                                                     {4, u"在"},     {5, u"在一"},   {6, u"在一"},
                                                     {7, u"在一个"}, {8, u"在一个 "}};
    return ChineseRun() ? chinese : english;
}

// Paths need not exist for the menu: Explorer has already chosen them.
const std::vector<std::u16string> SELECTION = {
    u"C:\\users\\Public\\a file with blanks.txt",
    u"C:\\users\\Public\\快速的狐狸.txt",
    u"C:\\users\\Public\\a folder",
};

// Looks the item up by position, not by id, as the TRUE argument says. The buffer starts zeroed,
// so a failed lookup gives an empty text, which then fails the comparison instead of reading
// garbage.
std::u16string MenuItemText(HMENU menu, UINT position) {
    wchar_t text[256] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING;
    item.dwTypeData = text;
    item.cch = 256;
    GetMenuItemInfoW(menu, position, TRUE, &item);
    return reinterpret_cast<const char16_t*>(text);
}

// One apartment and one registration of the class for the whole program.
class ShellExtEnvironment : public testing::Environment {
  public:
    // The apartment comes up before the registration made inside it, and TearDown takes them down
    // in the opposite order, so the registration never outlives its apartment.
    void SetUp() override {
        m_apartment = std::make_unique<CComApartment>();
        m_library = std::make_unique<RegisteredShellExt>();
    }
    void TearDown() override {
        m_library.reset();
        m_apartment.reset();
    }

  private:
    // Pointers, because the environment object itself is created during static initialisation;
    // both are made only when SetUp runs, after main has begun.
    std::unique_ptr<CComApartment> m_apartment;
    std::unique_ptr<RegisteredShellExt> m_library;
};
// The variable exists only so that the call runs before main, and so before the tests start.
// GoogleTest takes ownership of the environment and deletes it.
const auto* const ENVIRONMENT = testing::AddGlobalTestEnvironment(new ShellExtEnvironment);

// Each test gets a new handler and an empty menu of its own. The handler may be null if creation
// failed, which is why the tests assert on it before using it.
class Handler : public testing::Test {
  protected:
    UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
    UniqueMenu menu{CreatePopupMenu()};
};

// The handler is told to insert at position 1, between the two items already there, with ids from
// 100 to 200. The code part of its answer is the highest id used, less the first, plus one: 100 -
// 100 + 1 = 1.
TEST_F(Handler, AddsOneItemInTheInterfaceLanguageWithTheIdItIsGiven) {
    ASSERT_NE(handler, nullptr);
    AppendMenuW(menu.get(), MF_STRING, 1, L"Open");
    AppendMenuW(menu.get(), MF_STRING, 2, L"Properties");

    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 1, 100, 200, CMF_NORMAL),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 1));

    ASSERT_EQ(GetMenuItemCount(menu.get()), 3);
    EXPECT_EQ(GetMenuItemID(menu.get(), 1), 100u);
    EXPECT_EQ(MenuItemText(menu.get(), 1), Expected().item);
    EXPECT_EQ(MenuItemText(menu.get(), 0), u"Open");
    EXPECT_EQ(MenuItemText(menu.get(), 2), u"Properties");
}

TEST_F(Handler, ItemShowsTheProgramsIcon) {
    ASSERT_NE(handler, nullptr);
    // The range from 1 to 1 holds a single id, which is enough here: three paths that are not
    // checksum lists get one item.
    handler->QueryContextMenu(menu.get(), 0, 1, 1, CMF_NORMAL);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_BITMAP;
    ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 0, TRUE, &item));
    BITMAP bitmap{};
    // GetObjectW answers with the size of BITMAP only for a real bitmap handle, so this also rules
    // out a null handle and the predefined HBMMENU values before the fields are read.
    ASSERT_EQ(GetObjectW(item.hbmpItem, sizeof bitmap, &bitmap), static_cast<int>(sizeof bitmap));
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(bitmap.bmBitsPixel, 32);
}

// Compares with the shared verb constants, not with a text typed here, so that a wording changed
// on one side alone fails.
TEST_F(Handler, MenuTextIsTheVerbOfThePlainEntry) {
    ASSERT_NE(handler, nullptr);
    handler->QueryContextMenu(menu.get(), 0, 1, 1, CMF_NORMAL);
    EXPECT_EQ(MenuItemText(menu.get(), 0), ChineseRun() ? CHINESE_VERB : ENGLISH_VERB);
}

// Each case is a way to call QueryContextMenu that must leave the menu untouched. A first id above
// the last one, such as 101 and 100, means that no id is left to give.
struct NoItemCase {
    const char* name;
    UINT firstId;
    UINT lastId;
    UINT flags;
};

// GoogleTest finds this overload through the argument's type and prints the case by name; without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const NoItemCase& c, std::ostream* os) {
    *os << c.name;
}

class NoItem : public testing::TestWithParam<NoItemCase> {};

// The answer must be a success with a count of 0, not an error. CMF_DEFAULTONLY is passed when
// only the default item is wanted, and this handler's item is not one.
TEST_P(NoItem, AddsNothingAndCountsNothing) {
    const NoItemCase& c = GetParam();
    const UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
    ASSERT_NE(handler, nullptr);
    const UniqueMenu menu(CreatePopupMenu());
    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 0, c.firstId, c.lastId, c.flags),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0));
    EXPECT_EQ(GetMenuItemCount(menu.get()), 0);
}

const NoItemCase NO_ITEM[] = {
    {"DefaultOnly", 1, 100, CMF_DEFAULTONLY},
    {"NoRoomInTheIdRange", 101, 100, CMF_NORMAL},
};
// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, NoItem, testing::ValuesIn(NO_ITEM),
                         [](const auto& info) { return std::string(info.param.name); });

// A selection without a path to hand over: Initialize refuses it, and a
// caller that asks for the menu or the command all the same gets nothing.
struct NoPathCase {
    const char* name;
    // A function and not an object, so that the data object is created inside the running test and
    // not during static initialisation.
    IDataObject* (*selection)();
};

void PrintTo(const NoPathCase& c, std::ostream* os) {
    *os << c.name;
}

class NoPath : public testing::TestWithParam<NoPathCase> {};

// Creation succeeds and only Initialize fails, so the handler stays usable as an object: it adds
// no item, with a success count of 0, and refuses the command.
TEST_P(NoPath, InitializeFailsAndTheHandlerOffersNothing) {
    // Declared before the handler, so the selection is released after it.
    const UniqueCom<IDataObject> selection(GetParam().selection());
    const InitializedHandler handler = CreateAndInitialize(selection.get());
    ASSERT_NE(handler.menu, nullptr);
    EXPECT_EQ(handler.initialized, E_FAIL);

    const UniqueMenu menu(CreatePopupMenu());
    EXPECT_EQ(handler.menu->QueryContextMenu(menu.get(), 0, 1, 100, CMF_NORMAL),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0));
    EXPECT_EQ(GetMenuItemCount(menu.get()), 0);
    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0);
    // Offset 0 would be valid with a selection, so the refusal is E_UNEXPECTED and not the
    // E_INVALIDARG given for an unknown offset.
    EXPECT_EQ(handler.menu->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
              E_UNEXPECTED);
}

// The lambdas capture nothing and so convert to the plain function pointer of the case. The cast
// in the first gives it the return type IDataObject*; a bare nullptr would have another type and
// not convert.
const NoPathCase NO_PATH[] = {
    {"NoDataObject", [] { return static_cast<IDataObject*>(nullptr); }},
    {"NoFileSystemItems", [] { return SelectionDataObject::WithoutFiles(); }},
    {"EmptyList", [] { return SelectionDataObject::WithPaths({}); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, NoPath, testing::ValuesIn(NO_PATH),
                         [](const auto& info) { return std::string(info.param.name); });

// QueryContextMenu is not called first: the strings must follow from the selection alone, whether
// or not a menu was built.
TEST_F(Handler, CommandStringsInBothWidths) {
    ASSERT_NE(handler, nullptr);
    wchar_t wide[256] = {};
    char narrow[256] = {};
    // GetCommandString takes a CHAR pointer for both widths and the flag says what it really
    // points to. The size counts characters, so 256 is right for either buffer.
    auto* wideAsChar = reinterpret_cast<CHAR*>(wide);

    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::wstring(wide), L"HashWithTallo");
    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBA, nullptr, narrow, 256), S_OK);
    EXPECT_EQ(std::string(narrow), "HashWithTallo");
    EXPECT_EQ(handler->GetCommandString(0, GCS_HELPTEXTW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), Expected().help);

    EXPECT_EQ(handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, narrow, 256), S_OK);
    // The ANSI text is widened with the same code page the system uses for it, so one expected
    // text serves both widths.
    wchar_t widened[256] = {};
    MultiByteToWideChar(CP_ACP, 0, narrow, -1, widened, 256);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(widened)), Expected().help);

    // Validation only asks whether the offset exists and writes nothing, so no buffer is needed.
    // Offset 1 does not exist for this selection, which has one item.
    EXPECT_EQ(handler->GetCommandString(0, GCS_VALIDATEW, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(handler->GetCommandString(1, GCS_VERBW, nullptr, wideAsChar, 256), E_INVALIDARG);
}

TEST_F(Handler, AShortBufferGetsAsMuchAsFitsAndItsEnd) {
    ASSERT_NE(handler, nullptr);
    // Five places hold the four letters of "Hash" and the terminating zero. A text that is cut
    // short still counts as a success.
    wchar_t wide[5] = {L'x', L'x', L'x', L'x', L'x'};
    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBW, nullptr, reinterpret_cast<CHAR*>(wide), 5),
              S_OK);
    EXPECT_EQ(std::wstring(wide), L"Hash");
}

TEST_F(Handler, AShortAnsiHelpTextEndsOnAWholeCharacter) {
    ASSERT_NE(handler, nullptr);
    for (const HelpTextPrefix& expected : ExpectedHelpTextPrefixes()) {
        // Filled with 'x', so that a zero found below can only be one the handler wrote.
        std::vector<char> narrow(expected.capacity, 'x');
        EXPECT_EQ(
            handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, narrow.data(), expected.capacity),
            S_OK);
        // This must stop the test before the conversion below, which reads up to the terminating
        // zero and without one would run past the end of the vector.
        ASSERT_NE(std::find(narrow.begin(), narrow.end(), '\0'), narrow.end()) << expected.capacity;
        wchar_t widened[64] = {};
        // With MB_ERR_INVALID_CHARS half a character makes the conversion fail with 0. The count
        // includes the terminating zero, so even an empty text gives 1 and passes.
        EXPECT_GT(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, narrow.data(), -1, widened, 64),
                  0)
            << expected.capacity;
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(widened)), expected.text)
            << expected.capacity;
    }
}

// Nothing is started for these, so no box and no new window can appear.
TEST_F(Handler, AnUnknownVerbOrOffsetIsRefused) {
    ASSERT_NE(handler, nullptr);
    // The three paths of SELECTION are neither checksum lists nor exactly two, so offset 0 is the
    // only item.
    CMINVOKECOMMANDINFOEX byOffset = InvocationByOffset(1);
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&byOffset)),
              E_INVALIDARG);

    // The short structure has no field for a wide verb, so here the narrow one decides.
    CMINVOKECOMMANDINFO narrow{};
    narrow.cbSize = sizeof narrow;
    narrow.lpVerb = "open";
    EXPECT_EQ(handler->InvokeCommand(&narrow), E_INVALIDARG);

    // The narrow verb alone would be accepted. The refusal shows that the wide verb wins when both
    // are given.
    CMINVOKECOMMANDINFOEX wide = InvocationByOffset(0);
    wide.lpVerb = "HashWithTallo";
    wide.lpVerbW = L"properties";
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&wide)), E_INVALIDARG);
}

// Checksum lists by their names; they need not exist either.
const std::vector<std::u16string> LISTS = {
    u"C:\\users\\Public\\SHA256SUMS",
    u"C:\\users\\Public\\setup.exe.sha256",
    u"C:\\users\\Public\\release.SFV",
    u"C:\\users\\Public\\md5sums.txt",
};

// Four lists get the items to hash and to check but none to compare, which needs exactly two
// paths. The ids run on from 100, so the second is 101 and the answer counts 2.
TEST(ChecksumLists, GetASecondItemToCheckThem) {
    const UniqueCom<IContextMenu> handler = CreateHandlerFor(LISTS);
    ASSERT_NE(handler, nullptr);
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, 1, L"Open");
    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 1, 100, 200, CMF_NORMAL),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 2));
    ASSERT_EQ(GetMenuItemCount(menu.get()), 3);
    EXPECT_EQ(MenuItemText(menu.get(), 1), Expected().item);
    EXPECT_EQ(GetMenuItemID(menu.get(), 1), 100u);
    EXPECT_EQ(MenuItemText(menu.get(), 2), Expected().checkItem);
    EXPECT_EQ(GetMenuItemID(menu.get(), 2), 101u);

    wchar_t wide[256] = {};
    auto* wideAsChar = reinterpret_cast<CHAR*>(wide);
    EXPECT_EQ(handler->GetCommandString(1, GCS_VERBW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::wstring(wide), L"CheckWithTallo");
    EXPECT_EQ(handler->GetCommandString(1, GCS_HELPTEXTW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), Expected().checkHelp);
    EXPECT_EQ(handler->GetCommandString(2, GCS_VERBW, nullptr, wideAsChar, 256), E_INVALIDARG);
}

struct SecondItemCase {
    const char* name;
    std::vector<std::u16string> selection;
    // The first id is always 100, so 200 leaves plenty of room, 101 leaves two ids and 100 leaves
    // one.
    UINT lastId;
    USHORT items;
};

void PrintTo(const SecondItemCase& c, std::ostream* os) {
    *os << c.name;
}

class SecondItem : public testing::TestWithParam<SecondItemCase> {};

// The count answered and the number of items in the menu must agree, also when the ids run out:
// the items that no longer fit are left off the end.
TEST_P(SecondItem, OnlyWhenEverySelectedItemIsAListAndItHasAnId) {
    const UniqueCom<IContextMenu> handler = CreateHandlerFor(GetParam().selection);
    ASSERT_NE(handler, nullptr);
    const UniqueMenu menu(CreatePopupMenu());
    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 0, 100, GetParam().lastId, CMF_NORMAL),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, GetParam().items));
    EXPECT_EQ(GetMenuItemCount(menu.get()), GetParam().items);
}

// Must stay below SELECTION and LISTS, which it copies during static initialisation. One list
// among three files gives 1: not all are lists, and three cannot be compared. Two lists give 3,
// but with the ids 100 and 101 only 2.
const SecondItemCase SECOND_ITEM[] = {
    {"AllLists", LISTS, 200, 2},
    {"OneListAmongFiles",
     {LISTS[0], u"C:\\users\\Public\\setup.exe", u"C:\\users\\Public\\tool.dll"},
     200,
     1},
    // Two lists may be checked or compared.
    {"TwoLists", {LISTS[0], LISTS[1]}, 200, 3},
    {"TwoListsTwoIds", {LISTS[0], LISTS[1]}, 101, 2},
    {"FilesOnly", SELECTION, 200, 1},
    {"OnlyOneIdLeft", LISTS, 100, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, SecondItem, testing::ValuesIn(SECOND_ITEM),
                         [](const auto& info) { return std::string(info.param.name); });

// Exactly two items are offered to compare, after the item to hash.
TEST(TwoFiles, GetASecondItemToCompareThem) {
    const UniqueCom<IContextMenu> handler = CreateHandlerFor({SELECTION[0], SELECTION[1]});
    ASSERT_NE(handler, nullptr);
    const UniqueMenu menu(CreatePopupMenu());
    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 0, 100, 200, CMF_NORMAL),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 2));
    ASSERT_EQ(GetMenuItemCount(menu.get()), 2);
    EXPECT_EQ(MenuItemText(menu.get(), 0), Expected().item);
    EXPECT_EQ(MenuItemText(menu.get(), 1), Expected().compareItem);
    EXPECT_EQ(GetMenuItemID(menu.get(), 1), 101u);

    wchar_t wide[256] = {};
    auto* wideAsChar = reinterpret_cast<CHAR*>(wide);
    // What an offset stands for depends on the selection: offset 1 checks when all the paths are
    // lists, and compares for these two ordinary files.
    EXPECT_EQ(handler->GetCommandString(1, GCS_VERBW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::wstring(wide), L"CompareWithTallo");
    EXPECT_EQ(handler->GetCommandString(1, GCS_HELPTEXTW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), Expected().compareHelp);
    EXPECT_EQ(handler->GetCommandString(2, GCS_VERBW, nullptr, wideAsChar, 256), E_INVALIDARG);
}

// Accepted by its verb, the command goes on to look for the program; with no
// handler key it stops there, before anything is started.
TEST(HandlerByVerb, IsAcceptedInEitherWidthAndAnyCase) {
    // Declared first, so that the scratch classes are in place before the handler is made and are
    // removed after it is released.
    const ScratchClassesRoot classes;
    const UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFO narrow{};
    narrow.cbSize = sizeof narrow;
    // Without this flag the missing key would be told in a message box, which would hold the
    // invoke until someone closed it.
    narrow.fMask = CMIC_MASK_FLAG_NO_UI;
    narrow.lpVerb = "HashWithTallo";
    EXPECT_EQ(handler->InvokeCommand(&narrow), REGDB_E_KEYMISSING);

    // The verbs are the reverse of the refused pair: the narrow one is unknown and the wide one
    // valid, though in lower case. REGDB_E_KEYMISSING instead of E_INVALIDARG shows that the verb
    // got through.
    CMINVOKECOMMANDINFOEX wide = InvocationByOffset(0, CMIC_MASK_FLAG_NO_UI);
    wide.lpVerb = "open";
    wide.lpVerbW = L"hashwithtallo";
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&wide)),
              REGDB_E_KEYMISSING);
}

// The entry in the machine's private classes, KelvoPath as the case needs it,
// and for some cases the user's entry too. The library takes the program from
// the scope whose class registration names it, the machine's first.
// A failure found before anything is started is told on the caller's thread
// and answered by the invoke; one found while the program starts is told from
// the hand-over's thread, and the invoke has returned S_OK long before,
// unless the caller asked for a synchronous invoke, which answers with it.
struct FailureCase {
    const char* name;
    // REG_NONE means that no machine entry is written at all, which differs from an entry whose
    // path is empty.
    DWORD storedType;
    std::u16string storedPath;
    HRESULT result;
    HRESULT synchronousResult;
    // A pointer to the member, so that one table serves both languages; ExpectedMessage applies it
    // to the texts of the current run.
    std::u16string Texts::*message;
    std::u16string detail;
    // The library the machine's registration names; the built one when empty.
    std::u16string machineLibrary = {};
    // When not empty, the user's classes register the built library and name
    // this program.
    std::u16string userProgram = {};
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Expanded in a KelvoPath stored as REG_EXPAND_SZ.
constexpr wchar_t FOLDER_VARIABLE[] = L"TALLO_TEST_FOLDER";

// The members are built before the constructor's body runs, so the handler already exists when the
// entries are written. The cases therefore rely on the library reading the registry at the invoke
// and not when the handler is created or initialised.
class InvokeFailure : public testing::TestWithParam<FailureCase> {
  protected:
    InvokeFailure() {
        SetEnvironmentVariableW(FOLDER_VARIABLE, Wide(ProgramFolder()));
        const FailureCase& c = GetParam();
        if (!c.userProgram.empty()) {
            const UniqueRegistryKey classesOfUser =
                CreateRegistryKey(HKEY_CURRENT_USER, u"Software\\Classes", KEY_ALL_ACCESS);
            SetRegistryString(WriteEntryKeys(classesOfUser.get()).get(),
                              SHELL_EXT_PROGRAM_PATH_VALUE, c.userProgram);
        }
        if (c.storedType != REG_NONE) {
            const UniqueRegistryKey key = WriteEntryKeys(
                classes.Root(), c.machineLibrary.empty() ? LibraryPath() : c.machineLibrary);
            // Written directly because the value's type varies by case. The size is in bytes and
            // includes the terminating zero, so an empty path is stored as 2 bytes.
            RegSetValueExW(key.get(), Wide(SHELL_EXT_PROGRAM_PATH_VALUE), 0, c.storedType,
                           reinterpret_cast<const BYTE*>(c.storedPath.c_str()),
                           static_cast<DWORD>((c.storedPath.size() + 1) * sizeof(char16_t)));
        }
    }

    // Invokes the item and waits until the hand-over, if one started, has
    // ended; the boxes shown meanwhile.
    std::vector<MessageBoxWatcher::Box> InvokeAndWatch(DWORD mask) {
        // Watching must begin before the invoke: a box shown on this thread keeps InvokeCommand
        // from returning until it is closed.
        MessageBoxWatcher watcher;
        CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0, mask);
        EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
                  (mask & CMIC_MASK_NOASYNC) != 0 ? GetParam().synchronousResult
                                                  : GetParam().result);
        // A living handler keeps the library in use, so the wait below could not succeed without
        // this. Stopping the watcher only after the wait also catches a box shown late by the
        // hand-over's thread.
        handler.reset();
        EXPECT_TRUE(library.WaitUntilUnloadable());
        return watcher.Stop();
    }

    ScratchClassesRoot classes;
    LoadedShellExt library;
    UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
};

// A detail follows after an empty line, as in "Tallo could not be started:" and then the path;
// without one the message stands alone.
std::u16string ExpectedMessage(const FailureCase& c) {
    std::u16string message = Expected().*c.message;
    if (!c.detail.empty()) {
        message += u"\r\n\r\n" + c.detail;
    }
    return message;
}

TEST_P(InvokeFailure, ShowsOneClearMessage) {
    ASSERT_NE(handler, nullptr);
    const std::vector<MessageBoxWatcher::Box> boxes = InvokeAndWatch(0);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Tallo");
    EXPECT_EQ(boxes[0].text, ExpectedMessage(GetParam()));
}

TEST_P(InvokeFailure, ASynchronousInvokeShowsTheSameMessageAndAnswersWithTheFailure) {
    ASSERT_NE(handler, nullptr);
    const std::vector<MessageBoxWatcher::Box> boxes = InvokeAndWatch(CMIC_MASK_NOASYNC);

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Tallo");
    EXPECT_EQ(boxes[0].text, ExpectedMessage(GetParam()));
}

// InvokeAndWatch still checks the answer, so the failure must stay silent without its result
// changing.
TEST_P(InvokeFailure, ShowsNothingWhenTheCallerWantsNoInterface) {
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(InvokeAndWatch(CMIC_MASK_FLAG_NO_UI).empty());
}

// With no box allowed, the answer is the caller's only sign of the failure, and it must be the
// same as with a box.
TEST_P(InvokeFailure, ShowsNothingOnASynchronousInvokeWhenTheCallerWantsNoInterface) {
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(InvokeAndWatch(CMIC_MASK_FLAG_NO_UI | CMIC_MASK_NOASYNC).empty());
}

const std::u16string MISSING_PROGRAM = ProgramFolder() + u"\\missing\\Tallo.exe";
// Differs from MISSING_PROGRAM, so the path in the message tells which entry the library took.
const std::u16string USER_PROGRAM = ProgramFolder() + u"\\users own\\Tallo.exe";

// S_OK beside E_FAIL marks a failure found only after the hand-over began; equal results mark one
// found before. In the case to expand, the fixture has set TALLO_TEST_FOLDER to the program
// folder, so the stored text turns into MISSING_PROGRAM.
const FailureCase FAILURES[] = {
    {"NoHandlerKey", REG_NONE, u"", REGDB_E_KEYMISSING, REGDB_E_KEYMISSING, &Texts::notSetUp, u""},
    {"EmptyProgramPath", REG_SZ, u"", REGDB_E_KEYMISSING, REGDB_E_KEYMISSING, &Texts::notSetUp,
     u""},
    {"ProgramDoesNotExist", REG_SZ, MISSING_PROGRAM, S_OK, E_FAIL, &Texts::startFailed,
     MISSING_PROGRAM},
    // Stored with a variable, the path is read expanded: the message names
    // the expanded path, longer than the stored one.
    {"ProgramPathToExpand", REG_EXPAND_SZ, u"%TALLO_TEST_FOLDER%\\missing\\Tallo.exe", S_OK, E_FAIL,
     &Texts::startFailed, MISSING_PROGRAM},
    // A program that ends at once never shows the window the list is for.
    {"ProgramShowsNoWindow", REG_SZ, ProgramFolder() + u"\\" EXITS_AT_ONCE_FROM_PROGRAM_FOLDER,
     S_OK, E_FAIL, &Texts::notAnswering, u""},
    // The entry is another library's: this one was not set up by it.
    {"AnotherLibrarysEntry", REG_SZ, MISSING_PROGRAM, REGDB_E_KEYMISSING, REGDB_E_KEYMISSING,
     &Texts::notSetUp, u"", ProgramFolder() + u"\\elsewhere\\KelvoShellExt64.dll"},
    // The user's classes, writable without elevation, never name the program
    // for a library the machine's classes register.
    {"MachineEntryBeforeTheUsers", REG_SZ, MISSING_PROGRAM, S_OK, E_FAIL, &Texts::startFailed,
     MISSING_PROGRAM, u"", USER_PROGRAM},
    {"UsersEntryAlone", REG_NONE, u"", S_OK, E_FAIL, &Texts::startFailed, USER_PROGRAM, u"",
     USER_PROGRAM},
};
INSTANTIATE_TEST_SUITE_P(Cases, InvokeFailure, testing::ValuesIn(FAILURES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Unloading, TheLibraryMayUnloadOnlyWithoutObjectsOrLocks) {
    LoadedShellExt library;
    {
        // The inner block releases the handler before the next check, which must then find nothing
        // holding the library.
        const UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(library.CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(library.CanUnloadNow(), S_OK);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_KELVO_SHELL_EXT, CLSCTX_INPROC_SERVER, nullptr,
                               IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    // Takes over the reference just received and releases it when the test ends, before the
    // library object declared above it goes.
    const UniqueCom<IClassFactory> factoryOwner(factory);
    factory->LockServer(TRUE);
    EXPECT_EQ(library.CanUnloadNow(), S_FALSE);
    // Each LockServer(TRUE) needs its FALSE: a lock left over would keep the library in use for
    // the rest of the process.
    factory->LockServer(FALSE);
    EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "the factory itself still lives";
}

} // namespace
