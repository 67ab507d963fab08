// The main window and its boxes used with the keyboard alone, with a
// high-contrast colour scheme and resized: keys pressed through the system's
// input, sizes and colours measured from the controls.
#include "DialogDriving.h"
#include "DialogHarness.h"
#include "LanguageTexts.h"
#include "TestFiles.h"
#include "UserInput.h"
#include "WindowProbe.h"
#include "res/resource.h"

#include <gtest/gtest.h>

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

// The pixels of a control's client area as the screen shows them.
std::vector<COLORREF> Pixels(HWND control) {
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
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

} // namespace
