// The result view on a real edit control in a host window: hash links are
// hit-tested, clicked, drawn and published as the main dialog uses them.
#include "ClipboardText.h"
#include "support/KnownDigests.h"
#include "view/HashTextBuffer.h"
#include "view/HyperEditHash.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr char16_t NAME_LINE[] = u"Name: C:\\files\\a.txt\r\n";
constexpr char16_t MD5_LABEL[] = u"MD5: ";
constexpr char16_t MD5[] = ABC_MD5_LOWER;
constexpr char16_t SHA1_LABEL[] = u"\r\nSHA1: ";
constexpr char16_t SHA1[] = ABC_SHA1_LOWER;
// Ends the SHA-1 line and adds an empty line, which one test uses as a place to click.
constexpr char16_t BLOCK_END[] = u"\r\n\r\n";

// A top-level window holding an edit control styled like the result view; it
// counts the menu requests that reach it.
class HostWindow {
  public:
    HostWindow() {
        // A window class can be registered under its name only once per process, and
        // ShowScrollTest, a suite of its own, creates another host. The static keeps the one atom
        // for both.
        static const ATOM registered = [] {
            WNDCLASSW windowClass{};
            windowClass.lpfnWndProc = &HostWindow::Procedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.lpszClassName = L"TalloTestHost";
            return RegisterClassW(&windowClass);
        }();
        m_window =
            CreateWindowExW(0, MAKEINTATOM(registered), L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            0, 0, 640, 480, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        // Set once the window exists. Messages that arrive during creation find a null pointer,
        // which Procedure checks for before it counts.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        // ES_AUTOHSCROLL keeps lines from wrapping, so one line of text is one line on screen. The
        // tests that compute positions from line numbers rely on this.
        m_edit = CreateWindowExW(0, L"EDIT", L"",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                     ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY | ES_WANTRETURN,
                                 10, 10, 600, 400, m_window, nullptr, GetModuleHandleW(nullptr),
                                 nullptr);
        // The tests measure positions and line heights in pixels, and these depend on the font.
        SendMessageW(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
    }
    // Destroying the parent destroys the edit control with it, so the child needs no call of its
    // own.
    ~HostWindow() { DestroyWindow(m_window); }
    // The window holds a raw pointer to this object and the destructor destroys the window, so a
    // copy would destroy it a second time.
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Edit() const { return m_edit; }
    HWND Window() const { return m_window; }
    // Menu requests that arrived since the last call.
    int MenuRequests() {
        // Handles waiting messages first, so that a request still in the queue is counted. The
        // exchange then sets the counter back to 0 for the next call.
        Pump();
        return std::exchange(m_menuRequests, 0);
    }

    static void Pump() {
        MSG msg;
        // Takes messages for the windows of this thread and returns as soon as the queue is empty,
        // where GetMessage would wait.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

  private:
    // Counts a menu request and still passes it on to the default handling, like other messages.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* host = reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (host && message == WM_HASHLINK_MENU && wParam == HASHLINK_MENU_REQUEST) {
            ++host->m_menuRequests;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
    HWND m_edit = nullptr;
    int m_menuRequests = 0;
};

// m_pending holds the text a test wants and m_view drives the real control. Text reaches the
// control through Publish alone, so between calls the two may differ, which some tests use on
// purpose.
class HyperEditTest : public ::testing::Test {
  protected:
    // One host for the suite: creating a top-level window is slow under Wine.
    static void SetUpTestSuite() { s_host = new HostWindow(); }
    static void TearDownTestSuite() {
        delete s_host;
        s_host = nullptr;
    }

    void SetUp() override {
        // The control outlives the test, while the view and the buffer are new each time. The
        // buffer's first change starts at 0, so it replaces whatever the previous test left in the
        // control.
        m_view.Attach(m_host.Edit());
        m_pending.AppendText(NAME_LINE);
        m_pending.AppendText(MD5_LABEL);
        m_pending.AppendHash(MD5);
        m_pending.AppendText(SHA1_LABEL);
        m_pending.AppendHash(SHA1);
        m_pending.AppendText(BLOCK_END);
        Publish();
        // Removes a selection left by an earlier test, since a release with text selected is not
        // treated as a click.
        SendMessageW(m_host.Edit(), EM_SETSEL, 0, 0);
        UpdateWindow(m_host.Window());
        // Throws away requests left over from before, so each test counts from 0.
        m_host.MenuRequests();
    }

    // Taking the change consumes it, so the next call passes on just what was altered after this
    // one.
    void Publish(ViewScroll scroll = ViewScroll::None) {
        m_view.Show(m_pending.TakeChange(), scroll);
    }

    // A point in the middle of the character at an index of the text.
    POINT PointAt(size_t index) const {
        // The message packs x and y into signed 16-bit halves. The casts to short keep negative
        // values for characters scrolled out of view. The small offsets move from the character's
        // top left corner into its body.
        const LRESULT position = SendMessageW(m_host.Edit(), EM_POSFROMCHAR, index, 0);
        return {static_cast<short>(LOWORD(position)) + 2, static_cast<short>(HIWORD(position)) + 5};
    }
    // Finds the first occurrence, so a digest that is used twice gives the earlier one. The index
    // fits the control only when the pending text has been published.
    size_t IndexOf(const std::u16string& piece) const { return m_pending.GetText().find(piece); }
    std::u16string ControlText() const {
        // GetWindowTextW needs room for the terminating null but does not count it in its result,
        // so the string is made one unit longer and then cut to the number returned.
        std::u16string text(static_cast<size_t>(GetWindowTextLengthW(m_host.Edit())) + 1, u'\0');
        text.resize(static_cast<size_t>(GetWindowTextW(m_host.Edit(),
                                                       reinterpret_cast<wchar_t*>(text.data()),
                                                       static_cast<int>(text.size()))));
        return text;
    }
    // Press and release go straight to the control, at the same point in its client coordinates,
    // with no selection made in between.
    void Click(POINT point) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        SendMessageW(m_host.Edit(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(m_host.Edit(), WM_LBUTTONUP, 0, at);
    }

    static inline HostWindow* s_host = nullptr;
    // The fixture object is built after SetUpTestSuite has run, so the pointer is already set when
    // it is dereferenced here.
    HostWindow& m_host = *s_host;
    HashTextBuffer m_pending;
    CHyperEditHash m_view;
};

TEST_F(HyperEditTest, AClickOnADigestRequestsTheMenuOnceWithThatDigest) {
    const POINT point = PointAt(IndexOf(MD5) + 5);
    Click(point);
    EXPECT_EQ(m_host.MenuRequests(), 1);
    // The click was on the sixth digit, but the view reports the whole digest.
    EXPECT_EQ(m_view.LastClick().digest, MD5);
    POINT screen = point;
    // The view reports the place of the click in screen coordinates, so the expected point has to
    // be converted from the control's.
    ClientToScreen(m_host.Edit(), &screen);
    EXPECT_EQ(m_view.LastClick().at.x, screen.x);
    EXPECT_EQ(m_view.LastClick().at.y, screen.y);

    Click(PointAt(IndexOf(SHA1) + 30));
    EXPECT_EQ(m_host.MenuRequests(), 1);
    EXPECT_EQ(m_view.LastClick().digest, SHA1);
}

TEST_F(HyperEditTest, AClickOutsideTheDigestsRequestsNothing) {
    // The text ends in two line breaks. Two units before the end is the start of the second one,
    // which is the empty line.
    const size_t emptyLine = m_pending.GetText().size() - 2;
    for (const size_t index :
         {size_t{8}, IndexOf(MD5_LABEL) + 1, IndexOf(u"SHA1:") + 2, emptyLine}) {
        Click(PointAt(index));
    }
    EXPECT_EQ(m_host.MenuRequests(), 0);
    // The view is new in each test, so an empty digest means that none of the four clicks was
    // recorded.
    EXPECT_EQ(m_view.LastClick().digest, u"");
}

TEST_F(HyperEditTest, ADragThatSelectsTextIsNoClick) {
    const LPARAM at = MAKELPARAM(PointAt(IndexOf(MD5) + 5).x, PointAt(IndexOf(MD5) + 5).y);
    SendMessageW(m_host.Edit(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    // Stands in for the mouse movement of a drag. The button goes down and up at the same point on
    // a digest, so the selection alone tells this from a click.
    SendMessageW(m_host.Edit(), EM_SETSEL, IndexOf(MD5), IndexOf(MD5) + 10);
    SendMessageW(m_host.Edit(), WM_LBUTTONUP, 0, at);
    EXPECT_EQ(m_host.MenuRequests(), 0);
}

TEST_F(HyperEditTest, TextAppendedAfterPublishingIsClickableOnlyOncePublished) {
    const std::u16string crc = u"352441c2";
    m_pending.AppendText(u"CRC32: ");
    m_pending.AppendHash(crc);
    // Counted back from the end because the digest was appended last. The index stays valid for
    // the second click, as publishing does not alter the pending text.
    const size_t crcIndex = m_pending.GetText().size() - crc.size();
    Click(PointAt(crcIndex + 2));
    EXPECT_EQ(m_host.MenuRequests(), 0);

    Publish();
    Click(PointAt(crcIndex + 2));
    EXPECT_EQ(m_host.MenuRequests(), 1);
    EXPECT_EQ(m_view.LastClick().digest, crc);
}

TEST_F(HyperEditTest, AnEmptiedTextFilledAgainHasItsDigestsClickable) {
    m_pending.ClearText();
    Publish();
    EXPECT_EQ(GetWindowTextLengthW(m_host.Edit()), 0);
    Click(PointAt(IndexOf(MD5) + 5));
    EXPECT_EQ(m_host.MenuRequests(), 0);

    // The digest now follows the name line without a label, so a range left from the old text
    // would not match its position.
    m_pending.AppendText(NAME_LINE);
    m_pending.AppendHash(SHA1);
    Publish();
    Click(PointAt(IndexOf(SHA1) + 3));
    EXPECT_EQ(m_host.MenuRequests(), 1);
    EXPECT_EQ(m_view.LastClick().digest, SHA1);
}

// A block filled in piece by piece is cut back and ended anew, as the worker
// does with a file's final digests: the control shows exactly the pending
// text, the earlier block keeps its links and the new block's are links.
TEST_F(HyperEditTest, ATailCutAndWrittenAgainReplacesOnlyTheTail) {
    const size_t blockStart = m_pending.GetTextLength();
    m_pending.AppendText(u"Name: C:\\files\\b.txt\r\nFile Size: 0 Byte(s)\r\n");
    // Publishes the unfinished block, so that the control really holds text which the next change
    // has to take out.
    Publish();
    m_pending.TruncateText(blockStart);
    m_pending.AppendText(u"Name: C:\\files\\b.txt\r\nMD5: ");
    m_pending.AppendHash(QUICK_FOX_MD5_LOWER);
    m_pending.AppendText(BLOCK_END);
    Publish();

    // Compares the lengths first: a remainder of the longer, unfinished block would show up here.
    EXPECT_EQ(GetWindowTextLengthW(m_host.Edit()), static_cast<int>(m_pending.GetTextLength()));
    EXPECT_EQ(ControlText(), m_pending.GetText());
    Click(PointAt(IndexOf(QUICK_FOX_MD5_LOWER) + 4));
    EXPECT_EQ(m_host.MenuRequests(), 1);
    EXPECT_EQ(m_view.LastClick().digest, QUICK_FOX_MD5_LOWER);
    // The second change carries links from blockStart on, so this link works only if the view kept
    // the earlier ones.
    Click(PointAt(IndexOf(MD5) + 4));
    EXPECT_EQ(m_host.MenuRequests(), 1);
    EXPECT_EQ(m_view.LastClick().digest, MD5);
}

// The Ctrl key held down in this thread's keyboard state.
class CtrlKeyDown {
  public:
    // The high bit of a key's state byte means that the key is down.
    CtrlKeyDown() { SetControl(0x80); }
    // Releases the key even when the test returns early, as the state belongs to the thread and
    // would reach later tests.
    ~CtrlKeyDown() { SetControl(0); }
    CtrlKeyDown(const CtrlKeyDown&) = delete;
    CtrlKeyDown& operator=(const CtrlKeyDown&) = delete;

  private:
    static void SetControl(BYTE state) {
        BYTE keys[256] = {};
        // Reads the present state first, so that writing the table back changes no other key.
        GetKeyboardState(keys);
        keys[VK_CONTROL] = state;
        SetKeyboardState(keys);
    }
};

TEST_F(HyperEditTest, CtrlShortcutsActOnlyWithTheFocus) {
    // Emptied so that finding no text after the first shortcut shows that nothing was copied.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    SendMessageW(m_host.Edit(), EM_SETSEL, IndexOf(MD5), IndexOf(MD5) + 32);
    const CtrlKeyDown ctrl;
    // The key message still goes to the edit control; only the focus differs between the two
    // attempts.
    SetFocus(m_host.Window());
    SendMessageW(m_host.Edit(), WM_KEYDOWN, 'C', 0);
    EXPECT_EQ(ClipboardText(), std::nullopt);

    SetFocus(m_host.Edit());
    // Sent directly and not through TranslateMessage, so no WM_CHAR follows and the copy has to
    // come from the key-down message itself.
    SendMessageW(m_host.Edit(), WM_KEYDOWN, 'C', 0);
    EXPECT_EQ(ClipboardText(), MD5);

    SendMessageW(m_host.Edit(), WM_KEYDOWN, 'A', 0);
    // Both start at 1, a value that neither check accepts, so a query that wrote nothing would
    // fail.
    DWORD start = 1;
    DWORD end = 1;
    SendMessageW(m_host.Edit(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, static_cast<DWORD>(m_pending.GetText().size()));
}

TEST_F(HyperEditTest, TheControlIsPaintedOnWhite) {
    LOGBRUSH brush{};
    // Reads the colour back from the brush that the view returns for painting the background.
    GetObjectW(m_view.CtlColor(GetDC(m_host.Edit())), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(255, 255, 255));
}

// An underline is a pixel row, within the line of the text, that is black
// across the whole width of the text.
bool HasUnderline(HWND edit, POINT from, POINT to, int lineHeight) {
    const HDC dc = GetDC(edit);
    bool found = false;
    // Scans the rows of one text line from its top and stops at the first that qualifies. Only the
    // x of the second point is used, so both points must lie on the same line.
    for (int y = from.y; y < from.y + lineHeight && !found; ++y) {
        int black = 0;
        for (int x = from.x; x < to.x; ++x) {
            black += GetPixel(dc, x, y) == RGB(0, 0, 0) ? 1 : 0;
        }
        // Nine tenths is enough, which leaves room for a few pixels of another colour: a width of
        // 200 needs 180 black ones. Rows that merely cross the letters have gaps and stay below
        // that.
        found = black >= (to.x - from.x) * 9 / 10;
    }
    ReleaseDC(edit, dc);
    return found;
}

TEST_F(HyperEditTest, DigestsAreDrawnUnderlinedInBlack) {
    // UpdateWindow paints before it returns, so the pixels read below belong to the current text.
    InvalidateRect(m_host.Edit(), nullptr, TRUE);
    UpdateWindow(m_host.Edit());
    const auto corner = [&](size_t index) {
        const LRESULT position = SendMessageW(m_host.Edit(), EM_POSFROMCHAR, index, 0);
        return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    };
    // The MD5 label starts the second line, so the difference between the two tops is the height
    // of one line.
    const int lineHeight = corner(IndexOf(MD5_LABEL)).y - corner(0).y;
    // Character 31 is the last digit, and its left edge ends the strip, so the check covers the 31
    // digits before it.
    EXPECT_TRUE(
        HasUnderline(m_host.Edit(), corner(IndexOf(MD5)), corner(IndexOf(MD5) + 31), lineHeight));
    // The same check on part of the path must fail, which shows that the black row comes from the
    // link and not from ordinary text.
    EXPECT_FALSE(HasUnderline(m_host.Edit(), corner(6), corner(18), lineHeight));
}

// A view scrolled into a long text: the digest of every line in view, down
// to the last, is hit and drawn as a link.
TEST_F(HyperEditTest, EveryDigestInAScrolledViewIsHitAndDrawn) {
    const auto digestOfLine = [](int line) {
        std::u16string digest = MD5;
        // Writes the line number into the first two digits, 50 as 32 and 119 as 77. Each line then
        // has its own digest, and a click that hits the wrong line is noticed.
        digest[0] = u"0123456789abcdef"[line / 16];
        digest[1] = u"0123456789abcdef"[line % 16];
        return digest;
    };
    m_pending.ClearText();
    for (int line = 0; line < 120; ++line) {
        m_pending.AppendText(MD5_LABEL);
        m_pending.AppendHash(digestOfLine(line));
        m_pending.AppendText(u"\r\n");
    }
    Publish();
    const HWND edit = m_host.Edit();
    SendMessageW(edit, EM_LINESCROLL, 0, 50);
    InvalidateRect(edit, nullptr, TRUE);
    UpdateWindow(edit);
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const auto corner = [&](size_t index) {
        const LRESULT position = SendMessageW(edit, EM_POSFROMCHAR, index, 0);
        return POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    };
    const size_t lineLength = std::u16string(MD5_LABEL).size() + 32 + 2;
    // Both lines are scrolled out above the view, but the difference between their positions is
    // still the line height.
    const int lineHeight = corner(lineLength).y - corner(0).y;
    int linesInView = 0;
    for (int line = 50; line < 120; ++line) {
        const size_t digestStart = line * lineLength + std::u16string(MD5_LABEL).size();
        const POINT at = corner(digestStart);
        // Stops at the first line that does not fit completely, as its underline could be cut off.
        if (at.y + lineHeight > area.bottom) {
            break;
        }
        Click(PointAt(digestStart + 20));
        EXPECT_EQ(m_host.MenuRequests(), 1) << line;
        EXPECT_EQ(m_view.LastClick().digest, digestOfLine(line)) << line;
        EXPECT_TRUE(HasUnderline(edit, at, corner(digestStart + 31), lineHeight)) << line;
        ++linesInView;
    }
    // Guards the loop itself: had it stopped at once, the checks above would have passed without
    // testing a line.
    EXPECT_GT(linesInView, 10);
}

// Enough lines that the view scrolls: each publication replaces the text (its
// case changes) and scrolls as asked, from the tenth line.
struct ScrollCase {
    const char* name;
    ViewScroll scroll;
    // The first visible line afterwards; -1: the last line in view.
    LRESULT firstLine;
};

// Runs as a suite of its own and inherits the set-up of the shared host, so it creates and
// destroys a separate one.
class ShowScrollTest : public HyperEditTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ShowScrollTest, ScrollsAsAskedAfterReplacingTheText) {
    m_pending.ClearText();
    for (int line = 0; line < 60; ++line) {
        m_pending.AppendText(MD5_LABEL);
        m_pending.AppendHash(MD5);
        m_pending.AppendText(u"\r\n");
    }
    Publish();
    const HWND edit = m_host.Edit();
    // Goes up by more lines than there are, which reaches the top from wherever the view stands.
    // Ten lines down from there is then a known start.
    SendMessageW(edit, EM_LINESCROLL, 0, -1000);
    SendMessageW(edit, EM_LINESCROLL, 0, 10);
    ASSERT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 10);

    const size_t length = m_pending.GetTextLength();
    m_pending.ClearText();
    for (int line = 0; line < 60; ++line) {
        m_pending.AppendText(MD5_LABEL);
        m_pending.AppendHash(ABC_MD5);
        m_pending.AppendText(u"\r\n");
    }
    Publish(GetParam().scroll);

    ASSERT_EQ(GetWindowTextLengthW(edit), static_cast<int>(length));
    // An exact first line is known for two of the cases. For -1 it depends on the height of the
    // control, so the position of the last line is checked instead.
    if (GetParam().firstLine >= 0) {
        EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), GetParam().firstLine);
        return;
    }
    RECT area{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    // Lines count from 0, so 59 is the last one with a digest. The final line break leaves an
    // empty line after it.
    const LRESULT lastLineStart = SendMessageW(edit, EM_LINEINDEX, 59, 0);
    const LRESULT position = SendMessageW(edit, EM_POSFROMCHAR, lastLineStart, 0);
    // Read as signed, so a line above the view gives a negative top and fails the first check.
    const auto top = static_cast<short>(HIWORD(position));
    EXPECT_GE(top, area.top);
    EXPECT_LT(top, area.bottom);
}

const ScrollCase SCROLLS[] = {
    {"NoneShowsTheNewTextFromItsTop", ViewScroll::None, 0},
    {"KeepFirstLineStaysOnTheSameLine", ViewScroll::KeepFirstLine, 10},
    {"ToEndBringsTheLastLineIntoView", ViewScroll::ToEnd, -1},
};
INSTANTIATE_TEST_SUITE_P(Scrolls, ShowScrollTest, ::testing::ValuesIn(SCROLLS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
