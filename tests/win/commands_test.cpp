// The main dialog's commands, driven by messages as a user's clicks would
// arrive; modal boxes and the digest menu are answered from the test thread.
#include "../shell/ScratchClassesRoot.h"
#include "ClipboardText.h"
#include "CommandTexts.h"
#include "DialogDriving.h"
#include "DialogHarness.h"
#include "DropFiles.h"
#include "HeldRead.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "app/NeedsElevation.h"
#include "engine/HashJob.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "shell/CopyDataKinds.h"
#include "support/ExpectedSystem.h"
#include "support/KnownDigests.h"
#include "support/TextLines.h"
#include "support/TextSearch.h"
#include "view/HyperEditHash.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace WindowProbe;

namespace {

// Both limits are in milliseconds: two minutes for a hashing run, and thirty seconds for a window,
// a button or the clipboard to reach the state a test waits for.
constexpr DWORD RUN_TIMEOUT_MS = 120000;
constexpr DWORD WINDOW_TIMEOUT_MS = 30000;

std::u16string ViewText(HWND dialog) {
    return ItemText(dialog, IDC_RESULT_VIEW);
}

// Each test gets a fixture object of its own, so files written in one test are not shared with the
// next. The helpers return void because the ASSERT macros need it.
class CommandsTest : public ::testing::Test {
  protected:
    // Sends the paths as one quoted list and comes back only when the run is finished, so a caller
    // may read the view at once. A failed ASSERT here leaves only this helper; the calling test
    // goes on with its next line.
    void RunFiles(HWND dialog, std::initializer_list<std::u16string> paths) {
        ASSERT_EQ(SendFiles(dialog, QuotedList(paths)), TRUE);
        ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    }

    // Presses Verify and answers the input box: the query and OK, or Cancel.
    void Verify(const RunningDialog& running, const std::u16string& query, bool confirm = true) {
        const HWND dialog = running.Window();
        // The command is posted, not sent: the box is modal, so a sent message would return only
        // after the box had closed, and this thread could never answer it.
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_VERIFY, BN_CLICKED), 0);
        // "#32770" is the window class the system gives to dialog boxes.
        const HWND box = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
        ASSERT_NE(box, nullptr) << "the Verify box did not open";
        EXPECT_EQ(Text(box), VerifyTitle());
        // The field must be empty on every opening, also after an earlier query;
        // EmptyQueryAndCancelChangeNothing opens the box three times on the same dialog.
        EXPECT_EQ(ItemText(box, IDC_FIND_HASH), u"");
        // wchar_t has 16 bits on Windows, as char16_t has, so the cast changes the type and not
        // the text.
        SetDlgItemTextW(box, IDC_FIND_HASH, reinterpret_cast<const wchar_t*>(query.c_str()));
        PostMessageW(box, WM_COMMAND, confirm ? IDOK : IDCANCEL, 0);
        // A modal box is destroyed before the code that opened it acts on the answer. Its
        // disappearance therefore does not mean that the report is shown yet, and Settle has to
        // come before the view is read.
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WINDOW_TIMEOUT_MS));
        Settle(dialog);
    }

    // As a member it is built before the RunningDialog in a test's body and destroyed after it, so
    // the files outlast the dialog that reads them.
    TestFiles m_files;
};

// One query that fits exactly one of the two files hashed by the test; the name becomes the last
// part of the test's name.
struct FoundCase {
    const char* name;
    std::u16string query;
    // The query as the report's header repeats it. Blanks around it are dropped and the letter
    // case stays: " \t414FA339  " is shown as "414FA339".
    std::u16string shownQuery;
    // A digest of the record that must be listed, and one that must not.
    std::u16string listed;
    std::u16string absent;
};

// The parameter comes through WithParamInterface because CommandsTest already derives from Test;
// TestWithParam would add a second Test base.
class VerifyFindsTest : public CommandsTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(VerifyFindsTest, ReportListsExactlyTheMatchingRecord) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string fox = m_files.Write(u"fox.txt", QUICK_FOX_TEXT);
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc, fox});

    Verify(running, GetParam().query);
    const std::u16string view = ViewText(dialog);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the view begins with the header and npos otherwise.
    EXPECT_EQ(view.rfind(VerifyHeader(GetParam().shownQuery), 0), 0u) << "header";
    // The name label stands once in each record, so its count is the number of records listed: one
    // of the two.
    EXPECT_EQ(Count(view, NameLabel() + u" "), 1u);
    // The digest looked for is of another kind than the one the query matched. "90015098" begins
    // the MD5 of "abc", for example, while the SHA-256 is expected here, which shows that the
    // whole record is listed.
    EXPECT_TRUE(Contains(view, GetParam().listed));
    EXPECT_FALSE(Contains(view, GetParam().absent));
    EXPECT_FALSE(Contains(view, NothingFound()));
    // While a report is shown the Clear button carries a different caption, since a press then
    // only leaves the report.
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearVerifyCaption());
}

// The cases cover the beginning of a digest, a whole digest, and a query in capitals with blanks
// around it although the results are in lower case. The last argument names each case; googletest
// wants these names unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Queries, VerifyFindsTest,
    ::testing::Values(FoundCase{"Prefix", u"90015098", u"90015098", ABC_SHA256_LOWER,
                                QUICK_FOX_MD5_LOWER},
                      FoundCase{"LowerCaseWhole", QUICK_FOX_MD5_LOWER, QUICK_FOX_MD5_LOWER,
                                QUICK_FOX_CRC32_LOWER, ABC_MD5_LOWER},
                      FoundCase{"BlanksAround", u" \t414FA339  ", u"414FA339", QUICK_FOX_MD5_LOWER,
                                ABC_CRC32_LOWER}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return info.param.name; });

TEST_F(CommandsTest, VerifyWithoutMatchSaysNothingFound) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc});
    Verify(running, u"0123 4567");
    // The whole view is compared, so no record may follow the header. The blank inside the query
    // is kept in the header; only blanks at its ends are dropped.
    EXPECT_EQ(ViewText(dialog), VerifyHeader(u"0123 4567") + NothingFound());
}

// An empty query and Cancel keep the previous report and its mode: the case
// switch still rebuilds the report of the earlier query.
TEST_F(CommandsTest, EmptyQueryAndCancelChangeNothing) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string fox = m_files.Write(u"fox.txt", QUICK_FOX_TEXT);
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc, fox});
    Verify(running, ABC_CRC32_LOWER);
    const std::u16string report = ViewText(dialog);

    // Nothing but blanks and line ends is left here, so after trimming this counts as an empty
    // query even though OK is pressed.
    Verify(running, u" \r\n\t ");
    EXPECT_EQ(ViewText(dialog), report);
    // This query would list the other file's record, so a Cancel that was treated as OK would show
    // in the view.
    Verify(running, QUICK_FOX_MD5_LOWER, false);
    EXPECT_EQ(ViewText(dialog), report);
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearVerifyCaption());

    // Switching the case makes the dialog build the report again, which reveals the query it still
    // remembers.
    Press(dialog, IDC_UPPER_LABEL);
    const std::u16string upper = ViewText(dialog);
    // The header repeats the query in its own lower case while the digests below it turn to
    // capitals.
    EXPECT_EQ(upper.rfind(VerifyHeader(ABC_CRC32_LOWER), 0), 0u);
    EXPECT_TRUE(Contains(upper, ABC_MD5));
    // The fox record would be listed here if the cancelled query had replaced the earlier one.
    EXPECT_FALSE(Contains(upper, QUICK_FOX_MD5));
}

// Enough records that the view scrolls; every one matches the query.
TEST_F(CommandsTest, CaseSwitchInVerifyModeKeepsTheScrollPosition) {
    std::vector<std::u16string> paths;
    std::u16string list;
    // The files are abca.txt to abcl.txt, all with the same content and so with the same digests,
    // which is why one query matches all twelve.
    for (int i = 0; i < 12; ++i) {
        paths.push_back(m_files.Write(u"abc" + std::u16string(1, u'a' + i) + u".txt", "abc"));
        // RunFiles takes an initializer list, which cannot be made from a vector, so the list is
        // joined here: each path in quotes, with one blank between two paths.
        list += (list.empty() ? u"\"" : u" \"") + paths.back() + u"\"";
    }
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_EQ(SendFiles(dialog, list), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));

    // "cd24" lies inside the MD5 of "abc" (900150983cd24fb0...), so a match in the middle of a
    // digest counts as well as one at its start.
    Verify(running, u"cd24");
    ASSERT_EQ(Count(ViewText(dialog), NameLabel() + u" "), 12u);
    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << "a report is not scrolled";
    SendMessageW(view, EM_LINESCROLL, 0, 20);
    const LRESULT firstLine = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
    // The position is read back instead of taken to be 20, because the control stops at its last
    // line. It must not be 0, or a view that jumps back to the top would pass the comparisons
    // below.
    ASSERT_GT(firstLine, 0);

    // The case is switched once through the check box itself and once through its label below;
    // both ways must rebuild the report and keep the position.
    SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_CLICK, 0, 0);
    Settle(dialog);
    EXPECT_EQ(Count(ViewText(dialog), ABC_SHA256), 12u);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);

    Press(dialog, IDC_UPPER_LABEL);
    // A press on the label has to move the check mark too, so that the box and the shown case
    // agree.
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(Count(ViewText(dialog), ABC_SHA256_LOWER), 12u);
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);
}

TEST_F(CommandsTest, ClearVerifyBringsBackAllResultsThenClearEmptiesEverything) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string fox = m_files.Write(u"fox.txt", QUICK_FOX_TEXT);
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc, fox});
    // Kept word for word, so that the text brought back after the report can be compared with it
    // as a whole.
    const std::u16string results = ViewText(dialog);
    Verify(running, ABC_MD5_LOWER);

    // The first press only ends the report: the results return unchanged and the button gets its
    // usual caption back.
    Press(dialog, IDC_CLEAR);
    EXPECT_EQ(ViewText(dialog), results);
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearCaption());

    // With no report shown, the same button now empties the view, the time, the speed and the
    // progress bar.
    Press(dialog, IDC_CLEAR);
    EXPECT_EQ(ViewText(dialog), u"");
    EXPECT_EQ(ItemText(dialog, IDC_TIME_VALUE), u"");
    EXPECT_EQ(ItemText(dialog, IDC_SPEED), u"");
    EXPECT_EQ(ProgressPosition(dialog), 0);
    // Nothing is left to verify against.
    Verify(running, ABC_MD5_LOWER);
    // The same query was used for the report earlier in this test. Finding nothing now shows that
    // the records themselves are gone and not just their text.
    EXPECT_EQ(ViewText(dialog), VerifyHeader(ABC_MD5_LOWER) + NothingFound());
}

TEST_F(CommandsTest, CopyPutsTheShownTextOnTheClipboard) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    // A known text goes in first, so that a Copy that does nothing cannot pass on what an earlier
    // test left on the clipboard.
    ASSERT_TRUE(PutOnClipboard(u"before"));
    Press(dialog, IDC_COPY);
    // Before the first run the view shows a hint, and Copy takes whatever the view shows.
    EXPECT_EQ(ClipboardText(), HintText());

    RunFiles(dialog, {abc});
    Press(dialog, IDC_COPY);
    const std::u16string view = ViewText(dialog);
    EXPECT_TRUE(Contains(view, ABC_MD5_LOWER));
    EXPECT_EQ(ClipboardText(), view);
}

TEST_F(CommandsTest, OpenDuringARunStopsItWithoutAFileDialog) {
    // A full first read: after it the worker looks for a stop.
    const std::u16string big = m_files.Write(u"big.bin", std::string(READ_BLOCK_SIZE + 1, 'x'));
    const RunningDialog running;
    const HWND dialog = running.Window();
    // The hold is set up before the files are sent; otherwise the run could be over before Open is
    // pressed.
    const HeldRead held;
    ASSERT_EQ(SendFiles(dialog, QuotedList({big})), TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    // The held read shows only that the worker has started. The disabled Clear button shows that
    // the dialog itself counts the run as going on, which decides what Open does.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR)); },
                          WINDOW_TIMEOUT_MS));
    // Open is pressed while the read is still held, so the request to stop is there before the
    // worker can go on.
    Press(dialog, IDC_OPEN);
    held.Release();
    // The wait is for an idle dialog and not for a finished run, since this run is stopped before
    // its end.
    EXPECT_TRUE(WaitUntil([&] { return IsIdle(dialog); }, RUN_TIMEOUT_MS));
    // One look without waiting is enough: Open was pressed before the read was released, and the
    // dialog is idle again by now.
    EXPECT_EQ(FindThreadWindow(running.ThreadId(), dialog, L"#32770"), nullptr);
}

TEST_F(CommandsTest, CancelledFileDialogChangesNothing) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc});
    const std::u16string results = ViewText(dialog);

    // Posted for the same reason as in Verify: the file dialog is modal and has to be answered
    // from this thread.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_OPEN, BN_CLICKED), 0);
    const HWND chooser = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(chooser, nullptr) << "the file dialog did not open";
    PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(chooser); }, WINDOW_TIMEOUT_MS));
    Settle(dialog);
    EXPECT_EQ(ViewText(dialog), results);
    EXPECT_TRUE(IsRunFinished(dialog));
}

struct MenuCase {
    const char* name;
    bool upperCase;
    // The digest in the letter case in which the view shows it, which is also what must reach the
    // clipboard.
    std::u16string digest;
};

// Runs each case with the letter case chosen before the files are hashed, so the results appear in
// that case from the start.
class HashMenuTest : public CommandsTest, public ::testing::WithParamInterface<MenuCase> {};

// The menu is answered with the keyboard, as its own loop reads it.
TEST_P(HashMenuTest, CopyItemPutsTheClickedDigestAsShown) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    if (GetParam().upperCase) {
        SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_CLICK, 0, 0);
    }
    RunFiles(dialog, {abc});
    ASSERT_TRUE(PutOnClipboard(u"before"));

    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    // The index counts characters of the whole text, with CR and LF as one each, and the edit
    // control counts in the same way when it is asked for a position.
    const size_t index = ViewText(dialog).find(GetParam().digest);
    ASSERT_NE(index, std::u16string::npos);
    // Three characters into the digest, so that the click lands inside it and not on its edge.
    const LRESULT position = SendMessageW(view, EM_POSFROMCHAR, index + 3, 0);
    // The control answers with the upper left corner of the character, x in the low word and y in
    // the high word; the few pixels added move the point into the character.
    POINT point{LOWORD(position) + 2, HIWORD(position) + 4};
    // This must be packed before ClientToScreen overwrites the point: the mouse messages take
    // client coordinates, SetCursorPos takes screen coordinates.
    const LPARAM at = MAKELPARAM(point.x, point.y);
    // The pointer stands where the click is: a move the system reports
    // between the button's press and release would otherwise select text.
    ClientToScreen(view, &point);
    SetCursorPos(point.x, point.y);
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(view, WM_LBUTTONUP, 0, at);

    // "#32768" is the window class the system gives to popup menus.
    const HWND menuWindow = WaitForThreadWindow(running.ThreadId(), dialog, L"#32768");
    ASSERT_NE(menuWindow, nullptr) << "the digest menu did not open";
    // The menu's window answers this message with its menu handle, through which the items' texts
    // can be read.
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    wchar_t text[64] = {};
    // The items are looked up by command, so this check does not depend on their order; the Home
    // key below does, and needs the copy item to come first.
    GetMenuStringW(menu, ID_HASHMENU_COPY, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), HashMenuCopyText());
    GetMenuStringW(menu, ID_HASHMENU_SEARCH_WEB, text, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), HashMenuWebText());

    // Home picks the first item whatever the pointer, standing over the menu,
    // has already highlighted; Down would step past it.
    PostMessageW(menuWindow, WM_KEYDOWN, VK_HOME, 0);
    PostMessageW(menuWindow, WM_KEYDOWN, VK_RETURN, 0);
    // IsWindowVisible is also false for a window that no longer exists, so the wait ends whether
    // the menu is hidden or destroyed.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menuWindow); }, WINDOW_TIMEOUT_MS));
    // The chosen command reaches the dialog's thread after the menu has gone,
    // and the clipboard is busy while it copies: wait for the copy to land.
    WaitUntil([&] { return ClipboardText() == GetParam().digest; }, WINDOW_TIMEOUT_MS);
    EXPECT_EQ(ClipboardText(), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(Cases, HashMenuTest,
                         ::testing::Values(MenuCase{"Lower", false, ABC_MD5_LOWER},
                                           MenuCase{"Upper", true, ABC_CRC32}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                             return info.param.name;
                         });

TEST_F(CommandsTest, MenuRequestOfAnotherKindShowsNothing) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    // The kind of request is carried in wParam; one more than the known value must be ignored.
    PostMessageW(dialog, WM_HASHLINK_MENU, HASHLINK_MENU_REQUEST + 1, 0);
    Settle(dialog);
    EXPECT_EQ(FindThreadWindow(running.ThreadId(), dialog, L"#32768"), nullptr);
}

// Whether a static control's text, wrapped as the control wraps it, ends
// within the control: the libraries' notice and the system's description come
// last and must not be cut off.
bool TextFitsItsControl(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const std::u16string text = Text(control);
    const HDC context = GetDC(control);
    // A context from GetDC starts with the system's default font, so the control's font has to be
    // selected or the lines would break at other places.
    const HGDIOBJ font =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    // Starting from the client area fixes the width at which lines are wrapped. DT_CALCRECT then
    // draws nothing and only moves the bottom edge to where the text ends.
    RECT needed = client;
    DrawTextW(context, reinterpret_cast<const wchar_t*>(text.c_str()), -1, &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    // The earlier font goes back before the context is released, because the selected one belongs
    // to the control.
    SelectObject(context, font);
    ReleaseDC(control, context);
    // The client area begins at 0, so both bottom edges are heights; a text that fills the control
    // exactly still fits.
    return needed.bottom <= client.bottom;
}

TEST_F(CommandsTest, AboutShowsVersionCreditsAndThisSystem) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED), 0);
    const HWND about = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(about, nullptr) << "the About box did not open";

    EXPECT_EQ(Text(about), AboutTitle());
    EXPECT_EQ(ItemText(about, IDOK), ExpectChinese() ? u"确定" : u"OK");
    wchar_t linkClass[16] = {};
    GetClassNameW(GetDlgItem(about, IDC_ABOUT_LINK), linkClass, 16);
    // The class proves that the address is a real link control and not plain text.
    EXPECT_EQ(std::wstring(linkClass), L"SysLink");
    EXPECT_EQ(ItemText(about, IDC_ABOUT_LINK), AboutLinkText());
    const std::u16string info = ItemText(about, IDC_ABOUT_INFO);
    const std::vector<std::u16string> lines = Lines(info);
    // The description ends the text with its own CR LF.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], AboutFirstLine());
    EXPECT_EQ(lines[2], u"");
    EXPECT_EQ(lines[3].rfind(u"MD5: ", 0), 0u);
    EXPECT_EQ(lines[4].rfind(u"SHA-256: ", 0), 0u);
    EXPECT_EQ(lines[5].rfind(u"CRC-32: ", 0), 0u);
    EXPECT_NE(lines[6].find(u"Libgcrypt"), std::u16string::npos);
    EXPECT_NE(lines[6].find(u"LGPL 2.1"), std::u16string::npos);
    EXPECT_EQ(lines[7], u"");
    EXPECT_EQ(lines[8], ExpectChinese() ? u"当前操作系统:" : u"Operating System:");
    // Lines cuts the text at its line ends, while the expected description includes its own, so CR
    // LF is added again before the two are compared.
    EXPECT_EQ(lines[9] + u"\r\n", EXPECTED_OS_DESCRIPTION);
    EXPECT_EQ(lines[10], u"");
    EXPECT_TRUE(TextFitsItsControl(GetDlgItem(about, IDC_ABOUT_INFO)))
        << "the information text is cut off at the bottom";

    PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, WINDOW_TIMEOUT_MS));
    Settle(dialog);
    // Closing the box must not close the main dialog along with it.
    EXPECT_TRUE(IsWindowVisible(dialog));
}

class ContextMenuButtonTest : public CommandsTest {
  protected:
    // A fatal failure in SetUp makes googletest skip the test's body, so no button is pressed when
    // the rights are not as expected.
    void SetUp() override {
        // Under Wine the test runs with full rights, so no elevated copy starts.
        ASSERT_EQ(NeedsElevation(), 0);
    }
};

// Wine keeps no access list: the test's folder reads back as its user's, whom
// it lets change it, so the entry goes into that user's own classes alone.
TEST_F(ContextMenuButtonTest, AddThenRemoveSwitchCaptionAndStatus) {
    // The scratch classes come before the dialog, whose caption is expected to say from the start
    // that nothing has been added.
    const ScratchClassesRoot classes;
    const RunningDialog running;
    const HWND dialog = running.Window();
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), AddCaption());

    Press(dialog, IDC_CONTEXT_MENU);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), AddedForTheUser());
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), RemoveCaption());
    // The entry itself is looked up too, in both scopes, since the caption and the status could
    // change without it.
    EXPECT_TRUE(IsContextMenuAdded(EntryScope::User));
    EXPECT_FALSE(IsContextMenuAdded(EntryScope::Machine));

    // The same button now removes the entry, as its caption says after the first press.
    Press(dialog, IDC_CONTEXT_MENU);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), RemoveSucceeded());
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), AddCaption());
    EXPECT_FALSE(IsContextMenuAdded());
}

TEST_F(ContextMenuButtonTest, RefusedAddKeepsTheCaption) {
    const ScratchClassesRoot classes(ScratchClassesRoot::Kind::RefusingNewKeys);
    const RunningDialog running;
    const HWND dialog = running.Window();
    Press(dialog, IDC_CONTEXT_MENU);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), AddFailed());
    // The caption tells what the next press will do, so after a failed add it must still offer to
    // add.
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), AddCaption());
}

struct OpenBoxCase {
    const char* name;
    // The complete wParam of WM_COMMAND. Buttons pack their notification into the high word; for
    // the menu commands the bare identifier is enough, as that word is 0.
    WPARAM command;
    // Typed into the Verify box before OK; otherwise the box is cancelled.
    const char16_t* query;
};

class IntakeWhileABoxIsOpen : public CommandsTest,
                              public ::testing::WithParamInterface<OpenBoxCase> {};

// A box runs a nested message loop: files, lists and drops that arrive
// meanwhile are refused as during a run, the box's own answer still gives its
// normal result, and once it is closed intake is taken again.
TEST_P(IntakeWhileABoxIsOpen, IsRefusedAndTakenOnceItCloses) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string fox = m_files.Write(u"fox.txt", QUICK_FOX_TEXT);
    // A checksum list for abc.txt, valid in itself, so that its refusal is due to the open box and
    // not to its content.
    const std::u16string list =
        m_files.Write(u"abc.md5", "MD5 (abc.txt) = " + std::string(ABC_MD5_ASCII) + "\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc});
    Settle(dialog);
    const std::u16string before = ViewText(dialog);

    PostMessageW(dialog, WM_COMMAND, GetParam().command, 0);
    const HWND box = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(box, nullptr) << "the box did not open";
    // These calls return while the box is still open, because its nested loop handles messages
    // sent to the dialog; FALSE tells the sender that nothing was taken.
    EXPECT_EQ(SendFiles(dialog, QuotedList({fox})), FALSE);
    EXPECT_EQ(SendFiles(dialog, QuotedList({list}), COPYDATA_CHECK_LISTS), FALSE);
    // The window that receives WM_DROPFILES has to free the handle, even when it refuses the
    // files, so the test does not free it.
    const HDROP drop = BuildDrop({fox});
    SendMessageW(dialog, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // GlobalSize gives 0 for a handle that is no longer valid.
    EXPECT_EQ(GlobalSize(drop), 0u) << "the refused drop was released";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR))) << "no run started";
    EXPECT_EQ(ViewText(dialog), before);

    if (GetParam().query) {
        SetDlgItemTextW(box, IDC_FIND_HASH, reinterpret_cast<const wchar_t*>(GetParam().query));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    } else {
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    }
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WINDOW_TIMEOUT_MS));
    Settle(dialog);
    const std::u16string after = ViewText(dialog);
    if (GetParam().query) {
        // The report must answer the query typed into this box, undisturbed by what arrived while
        // it was open.
        EXPECT_EQ(after.rfind(VerifyHeader(GetParam().query), 0), 0u);
        EXPECT_EQ(Count(after, NameLabel() + u" "), 1u);
    } else {
        EXPECT_EQ(after, before);
    }
    // The refused files must not have been put aside and hashed once the box closed.
    EXPECT_FALSE(Contains(after, QUICK_FOX_MD5_LOWER));
    EXPECT_TRUE(IsRunFinished(dialog));

    // The same file that was refused above is now accepted; RunFiles itself checks that the answer
    // is TRUE.
    RunFiles(dialog, {fox});
    EXPECT_TRUE(Contains(ViewText(dialog), QUICK_FOX_MD5_LOWER));
}

// Only the Verify case types a query and is answered with OK; the other three boxes are cancelled
// and must leave the view as it was.
INSTANTIATE_TEST_SUITE_P(
    Boxes, IntakeWhileABoxIsOpen,
    ::testing::Values(OpenBoxCase{"Verify", MAKEWPARAM(IDC_VERIFY, BN_CLICKED), ABC_MD5_LOWER},
                      OpenBoxCase{"About", MAKEWPARAM(IDC_ABOUT, BN_CLICKED), nullptr},
                      OpenBoxCase{"CheckChecksumFile", ID_VIEWMENU_CHECK, nullptr},
                      OpenBoxCase{"SaveChecksumFile", ID_VIEWMENU_SAVE, nullptr}),
    [](const ::testing::TestParamInfo<OpenBoxCase>& info) { return info.param.name; });

// A double click on the label arrives as a click and then STN_DBLCLK.
TEST_F(CommandsTest, DoubleClickOnTheCaseLabelTogglesOnce) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc});
    const HWND label = GetDlgItem(dialog, IDC_UPPER_LABEL);
    // Both notifications go straight to the dialog, as the label would send them to its parent, so
    // the test does not depend on the timing of a double click.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_UPPER_LABEL, STN_CLICKED),
                 reinterpret_cast<LPARAM>(label));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_UPPER_LABEL, STN_DBLCLK),
                 reinterpret_cast<LPARAM>(label));
    // If both notifications switched the case, the second would undo the first and the box would
    // be unchecked here.
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(Contains(ViewText(dialog), ABC_MD5));
}

// Failed records have no digests, so both cases render the same text.
TEST_F(CommandsTest, CaseSwitchOverUnchangedTextKeepsTheScrollPosition) {
    std::u16string list;
    for (int i = 0; i < 30; ++i) {
        // Two letters keep the thirty names apart: i = 25 gives "missingza", i = 26 "missingab"
        // and i = 29 "missingdb". None of these files is ever written, so every record fails.
        list += u"\"" + m_files.Folder() + u"\\missing" + std::u16string(1, u'a' + i % 26) +
                std::u16string(1, u'a' + i / 26) + u"\" ";
    }
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_EQ(SendFiles(dialog, list), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    SendMessageW(view, EM_LINESCROLL, 0, -1000);
    SendMessageW(view, EM_LINESCROLL, 0, 10);
    const LRESULT firstLine = SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0);
    ASSERT_EQ(firstLine, 10);
    const std::u16string before = ViewText(dialog);

    Press(dialog, IDC_UPPER_LABEL);
    EXPECT_EQ(ViewText(dialog), before);
    // The text is the same before and after, so the position is the only thing here that a
    // needless rewrite could disturb.
    EXPECT_EQ(SendMessageW(view, EM_GETFIRSTVISIBLELINE, 0, 0), firstLine);
}

} // namespace
