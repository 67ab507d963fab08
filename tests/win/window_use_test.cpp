// The main window and its boxes used with the keyboard alone, with a
// high-contrast colour scheme and resized: keys pressed through the system's
// input, sizes and colours measured from the controls.
#include "ClipboardText.h"
#include "DialogDriving.h"
#include "DialogHarness.h"
#include "LanguageTexts.h"
#include "TestFiles.h"
#include "UserInput.h"
#include "WindowProbe.h"
#include "res/resource.h"
#include "support/KnownDigests.h"
#include "view/HyperEditHash.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace WindowProbe;

namespace {

constexpr DWORD RUN_TIMEOUT_MS = 120000;
constexpr DWORD WINDOW_TIMEOUT_MS = 30000;

class WindowUseTest : public ::testing::Test {
  protected:
    TestFiles m_files;
};

// Tab walks the controls as they stand in the window: left to right, top to
// bottom, the view first.
TEST_F(WindowUseTest, TabFollowsTheWindowsVisualOrder) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(BringToFront(dialog));
    SendMessageW(dialog, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_RESULT_VIEW)), TRUE);
    Settle(dialog);
    const std::vector<int> expected = {IDC_OPEN,         IDC_UPPERCASE, IDC_COPY,
                                       IDC_CLEAR,        IDC_VERIFY,    IDC_ABOUT,
                                       IDC_CONTEXT_MENU, IDC_EXIT,      IDC_RESULT_VIEW};
    std::vector<int> visited;
    for (size_t i = 0; i < expected.size(); ++i) {
        PressKeys(dialog, {VK_TAB});
        visited.push_back(GetDlgCtrlID(FocusOf(dialog)));
    }
    EXPECT_EQ(visited, expected);
}

// Presses Tab until the control has the focus; false when it never gets it.
bool TabTo(HWND dialog, int id) {
    for (int i = 0; i < 12 && FocusOf(dialog) != GetDlgItem(dialog, id); ++i) {
        PressKeys(dialog, {VK_TAB});
    }
    return FocusOf(dialog) == GetDlgItem(dialog, id);
}

// The pixels of a control's client area as the screen shows them, once it
// has painted itself again: its thread has taken the paint when nothing is
// left to paint, and has finished it when it answers the next message.
std::vector<COLORREF> Pixels(HWND control) {
    InvalidateRect(control, nullptr, TRUE);
    WaitUntil([&] { return !GetUpdateRect(control, nullptr, FALSE); }, WINDOW_TIMEOUT_MS);
    SendMessageW(control, WM_NULL, 0, 0);
    RECT client{};
    GetClientRect(control, &client);
    std::vector<COLORREF> pixels;
    const HDC dc = GetDC(control);
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            pixels.push_back(GetPixel(dc, x, y));
        }
    }
    ReleaseDC(control, dc);
    return pixels;
}

// The push buttons of the dialog that draw the default button's frame.
std::vector<int> DefaultButtons(HWND dialog) {
    std::vector<int> found;
    for (const int id :
         {IDC_OPEN, IDC_EXIT, IDC_ABOUT, IDC_CLEAR, IDC_COPY, IDC_VERIFY, IDC_CONTEXT_MENU}) {
        const LONG_PTR style = GetWindowLongPtrW(GetDlgItem(dialog, id), GWL_STYLE);
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            found.push_back(id);
        }
    }
    return found;
}

// The box the dialog's thread opened, once it has the keyboard.
HWND WaitForBox(const RunningDialog& running) {
    const HWND box = WaitForThreadWindow(running.ThreadId(), running.Window(), L"#32770");
    if (box) {
        WaitUntil([&] { return GetParent(FocusOf(running.Window())) == box; }, WINDOW_TIMEOUT_MS);
    }
    return box;
}

// The case box has no text of its own, around which a check box draws its
// focus: it shows the focus all the same.
TEST_F(WindowUseTest, TheCaseBoxShowsItsFocus) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(BringToFront(dialog));
    const HWND box = GetDlgItem(dialog, IDC_UPPERCASE);
    ASSERT_TRUE(TabTo(dialog, IDC_UPPERCASE));
    const std::vector<COLORREF> focused = Pixels(box);
    PressKeys(dialog, {VK_TAB});
    ASSERT_NE(FocusOf(dialog), box);
    EXPECT_NE(Pixels(box), focused);
}

// Enter on the About box's first focus closes it.
TEST_F(WindowUseTest, AboutOpensWithTheFocusOnOk) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(BringToFront(dialog));
    ASSERT_TRUE(TabTo(dialog, IDC_ABOUT));
    PressKeys(dialog, {VK_SPACE});
    const HWND about = WaitForBox(running);
    ASSERT_NE(about, nullptr) << "the About box did not open";
    EXPECT_EQ(FocusOf(dialog), GetDlgItem(about, IDOK));
    if (FocusOf(dialog) != GetDlgItem(about, IDOK)) {
        PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
    } else {
        PressKeys(dialog, {VK_RETURN});
    }
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }, WINDOW_TIMEOUT_MS));
}

// After a box opened by a click closes, the focus is back on its button,
// which alone draws the default frame; on a control that is no push button,
// Open is the default again.
TEST_F(WindowUseTest, OneDefaultButtonAfterABoxCloses) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(BringToFront(dialog));
    for (const int button : {IDC_ABOUT, IDC_VERIFY}) {
        ClickMiddleOf(dialog, GetDlgItem(dialog, button));
        const HWND box = WaitForBox(running);
        ASSERT_NE(box, nullptr) << "the box of " << button << " did not open";
        PressKeys(dialog, {VK_ESCAPE});
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WINDOW_TIMEOUT_MS));
        Settle(dialog);
        EXPECT_EQ(FocusOf(dialog), GetDlgItem(dialog, button));
        EXPECT_EQ(DefaultButtons(dialog), std::vector<int>{button});
    }
    ASSERT_TRUE(TabTo(dialog, IDC_UPPERCASE));
    EXPECT_EQ(DefaultButtons(dialog), std::vector<int>{IDC_OPEN});
}

// How wide `count` of the widest hexadecimal digit are in a control's font.
int WidestDigitsWidth(HWND control, int count) {
    const HDC dc = GetDC(control);
    const HGDIOBJ font =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const wchar_t digit : std::wstring(L"0123456789abcdefABCDEF")) {
        const std::wstring digits(static_cast<size_t>(count), digit);
        SIZE size{};
        GetTextExtentPoint32W(dc, digits.c_str(), count, &size);
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    return widest;
}

// A SHA-256 pasted into the Verify box shows whole, whichever its digits.
TEST_F(WindowUseTest, TheVerifyFieldShowsAWholeSha256) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(BringToFront(dialog));
    ClickMiddleOf(dialog, GetDlgItem(dialog, IDC_VERIFY));
    const HWND box = WaitForBox(running);
    ASSERT_NE(box, nullptr) << "the Verify box did not open";
    const HWND field = GetDlgItem(box, IDC_FIND_HASH);
    RECT text{};
    SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    EXPECT_GE(text.right - text.left, WidestDigitsWidth(field, 64));
    PressKeys(dialog, {VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WINDOW_TIMEOUT_MS));
}

// A high-contrast scheme for the length of a test: light text on black.
class HighContrastScheme {
  public:
    static constexpr COLORREF WINDOW = RGB(0, 0, 0);
    static constexpr COLORREF TEXT = RGB(255, 255, 0);
    HighContrastScheme() : m_saved{GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)} {
        const COLORREF scheme[] = {WINDOW, TEXT};
        SetSysColors(2, ELEMENTS, scheme);
    }
    ~HighContrastScheme() { SetSysColors(2, ELEMENTS, m_saved); }
    HighContrastScheme(const HighContrastScheme&) = delete;
    HighContrastScheme& operator=(const HighContrastScheme&) = delete;

  private:
    static constexpr INT ELEMENTS[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
    COLORREF m_saved[2];
};

// The view draws in the scheme's colours: its background, its text and its
// underlined digests.
TEST_F(WindowUseTest, TheViewFollowsAHighContrastScheme) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_EQ(SendFiles(dialog, QuotedList({abc})), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    const HighContrastScheme scheme;
    Settle(dialog);
    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    const std::vector<COLORREF> pixels = Pixels(view);
    const auto count = [&](COLORREF colour) {
        return std::count(pixels.begin(), pixels.end(), colour);
    };
    // Mostly background, some text, and nothing left of the white page.
    EXPECT_GT(count(HighContrastScheme::WINDOW), static_cast<long>(pixels.size() / 2));
    EXPECT_GT(count(HighContrastScheme::TEXT), 100);
    EXPECT_EQ(count(RGB(255, 255, 255)), 0);

    // A digest's underline: a row of text-coloured pixels as wide as the digest.
    const std::u16string text = ItemText(dialog, IDC_RESULT_VIEW);
    const size_t md5 = text.find(u"MD5: ") + 5;
    const size_t md5End = text.find(u"\r\n", md5);
    const auto at = [&](size_t index) {
        const LRESULT position = SendMessageW(view, EM_POSFROMCHAR, index, 0);
        return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    };
    const POINT from = at(md5);
    const POINT to = at(md5End - 1);
    RECT client{};
    GetClientRect(view, &client);
    bool underlined = false;
    for (int y = from.y; y < from.y + 20 && !underlined; ++y) {
        long row = 0;
        for (int x = from.x + 1; x < to.x; ++x) {
            row += pixels[static_cast<size_t>(y * client.right + x)] == HighContrastScheme::TEXT;
        }
        underlined = row >= (to.x - from.x - 1) * 9 / 10;
    }
    EXPECT_TRUE(underlined);
}

// The menu the dialog's thread opened, or null once none opens.
HMENU WaitForMenu(const RunningDialog& running, HWND& window) {
    window = WaitForThreadWindow(running.ThreadId(), running.Window(), L"#32768");
    return window ? reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) : nullptr;
}

bool HasItem(HMENU menu, UINT id) {
    return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

struct MenuKeys {
    const char* name;
    std::vector<WORD> keys;
};

class DigestMenuFromTheKeyboard : public WindowUseTest,
                                  public ::testing::WithParamInterface<MenuKeys> {
  protected:
    void Press(HWND dialog) {
        const std::vector<WORD>& keys = GetParam().keys;
        if (keys.size() == 2) {
            PressKeys(dialog, {keys[0], keys[1]});
        } else {
            PressKeys(dialog, {keys[0]});
        }
    }
};

// With the caret in a digest the key opens the digest's menu, whose Copy
// copies that digest; elsewhere Shift+F10 and the menu key open the view's.
TEST_P(DigestMenuFromTheKeyboard, OpensTheDigestsMenuAtTheCaret) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_EQ(SendFiles(dialog, QuotedList({abc})), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    ASSERT_TRUE(BringToFront(dialog));
    ASSERT_TRUE(TabTo(dialog, IDC_RESULT_VIEW));
    const HWND view = GetDlgItem(dialog, IDC_RESULT_VIEW);
    const size_t digest = ItemText(dialog, IDC_RESULT_VIEW).find(ABC_SHA1_LOWER);
    ASSERT_NE(digest, std::u16string::npos);
    SendMessageW(view, EM_SETSEL, digest + 5, digest + 5);
    ASSERT_TRUE(PutOnClipboard(u"before"));

    Press(dialog);
    HWND menuWindow = nullptr;
    const HMENU menu = WaitForMenu(running, menuWindow);
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_TRUE(HasItem(menu, ID_HASHMENU_COPY));
    RECT shown{};
    GetWindowRect(menuWindow, &shown);
    const LRESULT position = SendMessageW(view, EM_POSFROMCHAR, digest + 5, 0);
    POINT at{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ClientToScreen(view, &at);
    EXPECT_LE(std::abs(shown.left - at.x), 2) << "the menu stands at the caret";
    PressKeys(dialog, {VK_HOME});
    PressKeys(dialog, {VK_RETURN});
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menuWindow); }, WINDOW_TIMEOUT_MS));
    WaitUntil([&] { return ClipboardText() == ABC_SHA1_LOWER; }, WINDOW_TIMEOUT_MS);
    EXPECT_EQ(ClipboardText(), ABC_SHA1_LOWER);
    DWORD caretAfter = 0;
    SendMessageW(view, EM_GETSEL, reinterpret_cast<WPARAM>(&caretAfter), 0);
    EXPECT_EQ(caretAfter, digest + 5) << "the key moved the caret";

    if (GetParam().keys.front() == VK_RETURN) {
        return;
    }
    SendMessageW(view, EM_SETSEL, 0, 0);
    Press(dialog);
    const HMENU viewMenu = WaitForMenu(running, menuWindow);
    ASSERT_NE(viewMenu, nullptr) << "the view's menu did not open";
    EXPECT_TRUE(HasItem(viewMenu, ID_VIEWMENU_SELECT_ALL));
    PressKeys(dialog, {VK_ESCAPE});
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(menuWindow); }, WINDOW_TIMEOUT_MS));
}

INSTANTIATE_TEST_SUITE_P(Keys, DigestMenuFromTheKeyboard,
                         ::testing::Values(MenuKeys{"ShiftF10", {VK_SHIFT, VK_F10}},
                                           MenuKeys{"MenuKey", {VK_APPS}},
                                           MenuKeys{"Enter", {VK_RETURN}}),
                         [](const ::testing::TestParamInfo<MenuKeys>& info) {
                             return info.param.name;
                         });

// The status line's longest texts, written down from the product's string
// list: the refused key, the clipboard's verdicts with a usual name, the
// context menu's answers and a saved list's name.
std::vector<std::u16string> LongestStatusTexts() {
    if (ExpectChinese()) {
        return {u"不是 minisign、signify 或 OpenPGP 公钥：未进行校验。",
                u"剪贴板中的哈希值与本次计算的任何文件都不匹配",
                u"剪贴板与 setup-x64-3.0.0.exe 的 SHA-256 一致", u"仅为当前用户添加",
                u"已保存 C:\\Users\\me\\Downloads\\SHA256SUMS（12 行，未写入 3 个失败的文件）。"};
    }
    return {u"Not a minisign, signify or OpenPGP public key: nothing was checked.",
            u"Clipboard digest matches no file of this run",
            u"Clipboard matches the SHA-256 of setup-x64-3.0.0.exe", u"Added for you only",
            u"Saved C:\\Users\\me\\Downloads\\SHA256SUMS (lines: 12; failed files left out: 3)."};
}

int SingleLineWidth(HWND control, const std::u16string& text) {
    const HDC dc = GetDC(control);
    const HGDIOBJ font =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{};
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(text.c_str()), -1, &needed,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    return needed.right - needed.left;
}

// Every long status text fits its room on one line, and the line is drawn
// in the text colour, not in the grey of disabled text.
TEST_F(WindowUseTest, StatusTextsFitTheirRoomInTheTextColour) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HWND status = GetDlgItem(dialog, IDC_CONTEXT_STATUS);
    RECT room{};
    GetClientRect(status, &room);
    for (const std::u16string& text : LongestStatusTexts()) {
        EXPECT_LE(SingleLineWidth(status, text), room.right) << "too long for its room";
    }

    ASSERT_TRUE(PutOnClipboard(u"not a key"));
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_COPIED_KEY, 0);
    Settle(dialog);
    ASSERT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), LongestStatusTexts().front());
    const std::vector<COLORREF> pixels = Pixels(status);
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), GetSysColor(COLOR_BTNTEXT)), 20);
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), GetSysColor(COLOR_GRAYTEXT)), 0);
}

// A status text longer than its room, such as a deep folder's name, is
// whole in the line's tooltip.
TEST_F(WindowUseTest, TheStatusLinesTooltipHoldsTheWholeText) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(PutOnClipboard(u"not a key"));
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_COPIED_KEY, 0);
    Settle(dialog);
    const HWND status = GetDlgItem(dialog, IDC_CONTEXT_STATUS);
    HWND tip = nullptr;
    EnumThreadWindows(
        running.ThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip, nullptr) << "the status line has no tooltip";
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(status);
    tool.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)),
              LongestStatusTexts().front());
}

// A control's place in the dialog's client area.
RECT PlaceOf(HWND dialog, int id) {
    RECT at{};
    GetWindowRect(GetDlgItem(dialog, id), &at);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&at), 2);
    return at;
}

// Resized, the window's view grows with it and every other control keeps its
// distances to the edges it stands by; it cannot be made smaller than it
// opens, and it can be maximised.
TEST_F(WindowUseTest, TheWindowResizesAroundAGrowingView) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    RECT opened{};
    GetWindowRect(dialog, &opened);
    RECT openedClient{};
    GetClientRect(dialog, &openedClient);
    MINMAXINFO limits{};
    SendMessageW(dialog, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, opened.right - opened.left);
    EXPECT_EQ(limits.ptMinTrackSize.y, opened.bottom - opened.top);

    const std::vector<int> ids = {IDC_RESULT_VIEW,    IDC_OPEN,   IDC_UPPERCASE,
                                  IDC_COPY,           IDC_VERIFY, IDC_ABOUT,
                                  IDC_CONTEXT_STATUS, IDC_EXIT,   IDC_PROGRESS};
    std::vector<RECT> before;
    for (const int id : ids) {
        before.push_back(PlaceOf(dialog, id));
    }
    constexpr int DX = 240;
    constexpr int DY = 160;
    SetWindowPos(dialog, nullptr, 0, 0, opened.right - opened.left + DX,
                 opened.bottom - opened.top + DY, SWP_NOMOVE | SWP_NOZORDER);
    Settle(dialog);
    const auto moved = [&](size_t i, int left, int top, int right, int bottom) {
        const RECT now = PlaceOf(dialog, ids[i]);
        const RECT then = before[i];
        EXPECT_EQ(now.left - then.left, left) << ids[i];
        EXPECT_EQ(now.top - then.top, top) << ids[i];
        EXPECT_EQ(now.right - then.right, right) << ids[i];
        EXPECT_EQ(now.bottom - then.bottom, bottom) << ids[i];
    };
    moved(0, 0, 0, DX, DY);   // the view grows
    moved(1, DX, DY, DX, DY); // Open keeps its place at the right
    moved(2, 0, DY, 0, DY);   // the case box at the left
    moved(3, DX, DY, DX, DY);
    moved(4, DX, DY, DX, DY);
    moved(5, 0, DY, 0, DY);   // About at the bottom left
    moved(6, 0, DY, DX, DY);  // the status line across the bottom
    moved(7, DX, DY, DX, DY); // Exit at the bottom right
    moved(8, 0, DY, DX, DY);

    ShowWindow(dialog, SW_MAXIMIZE);
    Settle(dialog);
    EXPECT_TRUE(IsZoomed(dialog));
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right - PlaceOf(dialog, IDC_EXIT).right, openedClient.right - before[7].right);
    EXPECT_EQ(client.bottom - PlaceOf(dialog, IDC_EXIT).bottom,
              openedClient.bottom - before[7].bottom);
}

} // namespace
