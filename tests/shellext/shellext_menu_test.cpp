// The handler through the component model, as Explorer drives it: created by
// class id, initialised with a selection, asked for its menu item, its
// command strings and its command. Runs once per interface language.
#include "BuiltShellExt.h"
#include "MessageBoxWatcher.h"
#include "SelectionDataObject.h"
#include "platform/win/RegistryKey.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ScratchClassesRoot.h"
#include "shellext/ShellExtClassId.h"
#include "win/GdiHandles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

bool ChineseRun() {
    const char* language = std::getenv("TALLO_TEST_LANGUAGE");
    return language != nullptr && std::string(language) == "zh";
}

struct Texts {
    std::u16string item;
    std::u16string help;
    std::u16string notSetUp;
    std::u16string startFailed;
    std::u16string notAnswering;
};

const Texts& Expected() {
    static const Texts english{
        u"Hash it with Tallo", u"Calculates the hashes of the selected items in one Tallo window.",
        u"Tallo's context-menu entry is incomplete. Open Tallo and add the context menu again.",
        u"Tallo could not be started:",
        u"Tallo did not answer in time, so the selected items were not handed to it."};
    static const Texts chinese{u"使用 Tallo 计算哈希", u"在一个 Tallo 窗口中计算所选项目的哈希值。",
                               u"Tallo 的右键菜单不完整，请打开 Tallo 重新添加右键菜单。",
                               u"无法启动 Tallo:", u"Tallo 没有及时响应，所选项目没有交给它。"};
    return ChineseRun() ? chinese : english;
}

// Paths need not exist for the menu: Explorer has already chosen them.
const std::vector<std::u16string> SELECTION = {
    u"C:\\users\\Public\\a file with blanks.txt",
    u"C:\\users\\Public\\快速的狐狸.txt",
    u"C:\\users\\Public\\a folder",
};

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
    void SetUp() override {
        m_apartment = std::make_unique<CComApartment>();
        m_library = std::make_unique<RegisteredShellExt>();
    }
    void TearDown() override {
        m_library.reset();
        m_apartment.reset();
    }

  private:
    std::unique_ptr<CComApartment> m_apartment;
    std::unique_ptr<RegisteredShellExt> m_library;
};
const auto* const ENVIRONMENT = testing::AddGlobalTestEnvironment(new ShellExtEnvironment);

class Handler : public testing::Test {
  protected:
    UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
    UniqueMenu menu{CreatePopupMenu()};
};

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
    handler->QueryContextMenu(menu.get(), 0, 1, 1, CMF_NORMAL);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_BITMAP;
    ASSERT_TRUE(GetMenuItemInfoW(menu.get(), 0, TRUE, &item));
    BITMAP bitmap{};
    ASSERT_EQ(GetObjectW(item.hbmpItem, sizeof bitmap, &bitmap), static_cast<int>(sizeof bitmap));
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(bitmap.bmBitsPixel, 32);
}

TEST_F(Handler, MenuTextIsTheVerbOfThePlainEntry) {
    ASSERT_NE(handler, nullptr);
    handler->QueryContextMenu(menu.get(), 0, 1, 1, CMF_NORMAL);
    EXPECT_EQ(MenuItemText(menu.get(), 0), ChineseRun() ? CHINESE_VERB : ENGLISH_VERB);
}

struct NoItemCase {
    const char* name;
    bool filesInSelection;
    std::vector<std::u16string> paths;
    UINT firstId;
    UINT lastId;
    UINT flags;
};

void PrintTo(const NoItemCase& c, std::ostream* os) {
    *os << c.name;
}

class NoItem : public testing::TestWithParam<NoItemCase> {};

TEST_P(NoItem, AddsNothingAndCountsNothing) {
    const NoItemCase& c = GetParam();
    const UniqueCom<IDataObject> selection(c.filesInSelection
                                               ? SelectionDataObject::WithPaths(c.paths)
                                               : SelectionDataObject::WithoutFiles());
    const UniqueCom<IContextMenu> handler = CreateHandler(selection.get());
    ASSERT_NE(handler, nullptr);
    const UniqueMenu menu(CreatePopupMenu());
    EXPECT_EQ(handler->QueryContextMenu(menu.get(), 0, c.firstId, c.lastId, c.flags),
              MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0));
    EXPECT_EQ(GetMenuItemCount(menu.get()), 0);
}

const NoItemCase NO_ITEM[] = {
    {"DefaultOnly", true, SELECTION, 1, 100, CMF_DEFAULTONLY},
    {"EmptySelection", true, {}, 1, 100, CMF_NORMAL},
    {"NoFileSystemItems", false, {}, 1, 100, CMF_NORMAL},
    {"NoRoomInTheIdRange", true, SELECTION, 101, 100, CMF_NORMAL},
};
INSTANTIATE_TEST_SUITE_P(Cases, NoItem, testing::ValuesIn(NO_ITEM),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Handler, CommandStringsInBothWidths) {
    ASSERT_NE(handler, nullptr);
    wchar_t wide[256] = {};
    char narrow[256] = {};
    auto* wideAsChar = reinterpret_cast<CHAR*>(wide);

    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::wstring(wide), L"HashWithTallo");
    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBA, nullptr, narrow, 256), S_OK);
    EXPECT_EQ(std::string(narrow), "HashWithTallo");
    EXPECT_EQ(handler->GetCommandString(0, GCS_HELPTEXTW, nullptr, wideAsChar, 256), S_OK);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(wide)), Expected().help);

    EXPECT_EQ(handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, narrow, 256), S_OK);
    wchar_t widened[256] = {};
    MultiByteToWideChar(CP_ACP, 0, narrow, -1, widened, 256);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(widened)), Expected().help);

    EXPECT_EQ(handler->GetCommandString(0, GCS_VALIDATEW, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(handler->GetCommandString(1, GCS_VERBW, nullptr, wideAsChar, 256), E_INVALIDARG);
}

TEST_F(Handler, AShortBufferGetsAsMuchAsFitsAndItsEnd) {
    ASSERT_NE(handler, nullptr);
    wchar_t wide[5] = {L'x', L'x', L'x', L'x', L'x'};
    EXPECT_EQ(handler->GetCommandString(0, GCS_VERBW, nullptr, reinterpret_cast<CHAR*>(wide), 5),
              S_OK);
    EXPECT_EQ(std::wstring(wide), L"Hash");
}

// Nothing is started for these, so no box and no new window can appear.
TEST_F(Handler, AnUnknownVerbOrOffsetIsRefused) {
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFOEX byOffset = InvocationByOffset(1);
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&byOffset)),
              E_INVALIDARG);

    CMINVOKECOMMANDINFO narrow{};
    narrow.cbSize = sizeof narrow;
    narrow.lpVerb = "open";
    EXPECT_EQ(handler->InvokeCommand(&narrow), E_INVALIDARG);

    CMINVOKECOMMANDINFOEX wide = InvocationByOffset(0);
    wide.lpVerb = "HashWithTallo";
    wide.lpVerbW = L"properties";
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&wide)), E_INVALIDARG);
}

// Accepted by its verb, the command goes on to look for the program; with no
// handler key it stops there, before anything is started.
TEST(HandlerByVerb, IsAcceptedInEitherWidthAndAnyCase) {
    const ScratchClassesRoot classes;
    const UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFO narrow{};
    narrow.cbSize = sizeof narrow;
    narrow.fMask = CMIC_MASK_FLAG_NO_UI;
    narrow.lpVerb = "HashWithTallo";
    EXPECT_EQ(handler->InvokeCommand(&narrow), REGDB_E_KEYMISSING);

    CMINVOKECOMMANDINFOEX wide = InvocationByOffset(0, CMIC_MASK_FLAG_NO_UI);
    wide.lpVerb = "open";
    wide.lpVerbW = L"hashwithtallo";
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&wide)),
              REGDB_E_KEYMISSING);
}

TEST(HandlerWithoutSelection, InvokingItDoesNothing) {
    const UniqueCom<IContextMenu> handler = CreateHandlerFor({});
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0);
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
              E_UNEXPECTED);
}

// The handler key on a private classes root; KelvoPath as the case needs it.
struct FailureCase {
    const char* name;
    bool writeProgramPath;
    std::u16string programPath;
    HRESULT result;
    std::u16string Texts::*message;
    bool messageNamesProgram;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class InvokeFailure : public testing::TestWithParam<FailureCase> {
  protected:
    InvokeFailure() {
        if (GetParam().writeProgramPath) {
            const UniqueRegistryKey key =
                CreateRegistryKey(HKEY_CLASSES_ROOT, ShellExtHandlerKey(), KEY_WRITE);
            SetRegistryString(key.get(), SHELL_EXT_PROGRAM_PATH_VALUE, GetParam().programPath);
        }
    }
    ScratchClassesRoot classes;
    UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
};

TEST_P(InvokeFailure, ShowsOneClearMessageAndReturns) {
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0);
    MessageBoxWatcher watcher(GetCurrentThreadId());
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
              GetParam().result);
    const std::vector<MessageBoxWatcher::Box> boxes = watcher.Stop();

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Tallo");
    std::u16string message = Expected().*GetParam().message;
    if (GetParam().messageNamesProgram) {
        message += u"\r\n\r\n" + GetParam().programPath;
    }
    EXPECT_EQ(boxes[0].text, message);
}

TEST_P(InvokeFailure, ShowsNothingWhenTheCallerWantsNoInterface) {
    ASSERT_NE(handler, nullptr);
    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0, CMIC_MASK_FLAG_NO_UI);
    MessageBoxWatcher watcher(GetCurrentThreadId());
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
              GetParam().result);
    EXPECT_TRUE(watcher.Stop().empty());
}

const FailureCase FAILURES[] = {
    {"NoHandlerKey", false, u"", REGDB_E_KEYMISSING, &Texts::notSetUp, false},
    {"EmptyProgramPath", true, u"", REGDB_E_KEYMISSING, &Texts::notSetUp, false},
    {"ProgramDoesNotExist", true, ProgramFolder() + u"\\missing\\Tallo.exe", CO_E_APPNOTFOUND,
     &Texts::startFailed, true},
    // A program that ends at once never shows the window the list is for.
    {"ProgramShowsNoWindow", true, ProgramFolder() + u"\\" EXITS_AT_ONCE_FROM_PROGRAM_FOLDER,
     HRESULT_FROM_WIN32(ERROR_TIMEOUT), &Texts::notAnswering, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, InvokeFailure, testing::ValuesIn(FAILURES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Unloading, TheLibraryMayUnloadOnlyWithoutObjectsOrLocks) {
    LoadedShellExt library;
    {
        const UniqueCom<IContextMenu> handler = CreateHandlerFor(SELECTION);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(library.CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(library.CanUnloadNow(), S_OK);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(CoGetClassObject(CLSID_KELVO_SHELL_EXT, CLSCTX_INPROC_SERVER, nullptr,
                               IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    const UniqueCom<IClassFactory> factoryOwner(factory);
    factory->LockServer(TRUE);
    EXPECT_EQ(library.CanUnloadNow(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "the factory itself still lives";
}

} // namespace
