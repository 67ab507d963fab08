/*
 * Routes the main window's messages to the presenter and its answers back to the screen.
 * HandleMessage receives everything, and most events become a call on m_presenter whose
 * ScreenUpdate goes to Apply. OnInitDialog binds the controls first, then creates the presenter,
 * and only then hands it the start-up files, since Apply needs both. Other threads touch neither
 * the controls nor the presenter from here: their callbacks just post messages, which the window's
 * own thread handles in turn.
 */
#include "app/MainDialog.h"

#include "app/Captions.h"
#include "app/Clipboard.h"
#include "app/HashLinkMenu.h"
#include "app/NeedsElevation.h"
#include "app/SplitArguments.h"
#include "app/StartupRequest.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "shell/ProgramEntryScope.h"
#include "shell/ProgramPath.h"
#include "strings/WindowsStrings.h"
#include "win/FocusFrame.h"

#include <windowsx.h>

#include <utility>

using WindowsStrings::GetString;

namespace {

constexpr DWORD POST_RETRY_MS = 50;

// The end of a list read or a text hash is the one thing that frees the
// window's intake: a full queue that refuses its post makes the posting
// thread, not the window, wait for room.
void PostUntilTaken(HWND window, UINT message) {
    // PostMessageW also fails once the window is destroyed. IsWindow ends the loop then; without
    // it the thread would retry for ever, and so would block anyone waiting for it to finish.
    while (!PostMessageW(window, message, 0, 0) && IsWindow(window)) {
        Sleep(POST_RETRY_MS);
    }
}

// The template's texts are placeholders; the state-dependent captions (Clear,
// Open/Stop, the context-menu button) are set with their state.
constexpr Caption CAPTIONS[] = {
    {IDC_UPPER_LABEL, u"MAINDLG_UPPER_HASH"},
    {IDC_TIME_TITLE, u"MAINDLG_TIME_TITLE"},
    {IDC_ABOUT, u"MAINDLG_ABOUT"},
    {IDC_OPEN, u"MAINDLG_OPEN"},
    {IDC_COPY, u"MAINDLG_COPY"},
    {IDC_VERIFY, u"MAINDLG_VERIFY"},
    {IDC_EXIT, u"MAINDLG_EXIT"},
};

} // namespace

// The arguments are only stored here: the presenter that takes them does not exist before
// OnInitDialog. LoadIconW returns a shared icon, so m_hIcon is not to be destroyed.
MainDialog::MainDialog(std::u16string startupArguments, uint32_t filePauseMs)
    : CDialogBase(IDD_SUMORA_DIALOG),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_startupArguments(std::move(startupArguments)), m_filePauseMs(filePauseMs) {}

// Handled carries the value the message's sender gets, while NotHandled leaves the message to the
// default processing.
CDialogBase::MessageResult MainDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return Handled(OnInitDialog());
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return Handled();
    case WM_CLOSE:
        OnClose();
        return Handled();
    case WM_TIMER:
        OnTimer(wParam);
        return Handled();
    case WM_UIBRIDGE:
        // Publishing waits until the window has caught up with the notices.
        Apply(m_presenter->Notice(static_cast<WorkerNotice>(wParam), static_cast<int>(lParam),
                                  GetTickCount64(), NoticesWaiting()));
        return Handled(0);
    // This message and WM_TEXT_HASHED carry no data, as PostUntilTaken posts zeros; they only tell
    // the presenter that a result can be fetched.
    case WM_LISTS_READ:
        Apply(m_presenter->ListsRead(GetTickCount64()));
        return Handled();
    case WM_TEXT_HASHED:
        Apply(m_presenter->TextHashed());
        return Handled();
    case WM_COPYDATA:
        // The answer travels back to the sending process: TRUE when the presenter accepted the
        // files, FALSE when it refused them or the kind of data is unknown.
        return Handled(OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return Handled();
    case WM_CTLCOLORSTATIC:
        // A read-only edit control asks as a static one does.
        if (reinterpret_cast<HWND>(lParam) != m_resultView.GetSafeHwnd()) {
            return NotHandled();
        }
        return Handled(
            reinterpret_cast<LRESULT>(m_resultView.CtlColor(reinterpret_cast<HDC>(wParam))));
    case WM_HASHLINK_MENU:
        if (wParam == HASHLINK_MENU_REQUEST) {
            ShowHashLinkMenu(m_hWnd, m_resultView.LastClick().at);
        }
        return Handled(0);
    case WM_RESULTVIEW_MENU:
        if (wParam == RESULTVIEW_MENU_REQUEST) {
            // The macros read signed halves: a coordinate of -10 travels as 0xFFF6, which LOWORD
            // would turn into 65526.
            OnViewMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        }
        return Handled(0);
    case WM_INITMENUPOPUP:
        // A nonzero high word marks the window's system menu, whose items are not ours to caption.
        if (HIWORD(lParam)) {
            return NotHandled();
        }
        CaptionHashLinkMenu(reinterpret_cast<HMENU>(wParam));
        return Handled();
    case WM_PAINT:
        return OnPaintMinimized() ? Handled() : NotHandled();
    case WM_SIZE:
        // A minimized window has no room for its controls, so their places are left as they were.
        if (wParam != SIZE_MINIMIZED) {
            m_layout.Apply();
        }
        return Handled();
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return Handled();
    case WM_QUERYDRAGICON:
        return Handled(reinterpret_cast<LRESULT>(m_hIcon));
    case WM_DESTROY:
        m_progress.Detach();
        return NotHandled();
    default:
        return NotHandled();
    }
}

// Every command of the window: buttons, the case label and the items of the
// digest menu and of the view's menu. They act on a click only: a double
// click on the label sends a click and then STN_DBLCLK, which must not toggle
// again.
void MainDialog::OnCommand(int id, int code) {
    // BN_CLICKED is 0, the code that menu items and a label's STN_CLICKED carry too, so one test
    // admits all three. The digest menu's commands are tried first; the table below sees only what
    // they leave.
    if (code != BN_CLICKED || CarryOutHashLinkCommand(id, m_resultView.LastClick().digest)) {
        return;
    }
    using Handler = void (*)(MainDialog&);
    // The lambdas capture nothing and so convert to plain function pointers, which lets the table
    // be a compile-time constant; the dialog is passed in instead. Exit posts WM_CLOSE and Escape
    // calls OnClose directly, but both end in RequestClose.
    static constexpr struct {
        int id;
        Handler handler;
    } COMMANDS[] = {
        {IDC_OPEN, [](MainDialog& d) { d.OnOpen(); }},
        {IDC_EXIT, [](MainDialog& d) { PostMessageW(d.m_hWnd, WM_CLOSE, 0, 0); }},
        // Escape: the same close request as the close box, deferred during a run.
        {IDCANCEL, [](MainDialog& d) { d.OnClose(); }},
        {IDC_ABOUT, [](MainDialog& d) { d.OnAbout(); }},
        {IDC_CLEAR, [](MainDialog& d) { d.Apply(d.m_presenter->Clear()); }},
        {IDC_COPY, [](MainDialog& d) { d.OnCopy(); }},
        {IDC_UPPERCASE, [](MainDialog& d) { d.Apply(d.m_presenter->SwitchCase()); }},
        {IDC_UPPER_LABEL, [](MainDialog& d) { d.OnCaseLabel(); }},
        {IDC_VERIFY, [](MainDialog& d) { d.OnVerify(); }},
        {IDC_CONTEXT_MENU, [](MainDialog& d) { d.OnContextMenu(); }},
        {ID_VIEWMENU_COPY,
         [](MainDialog& d) { SendMessageW(d.m_resultView.GetSafeHwnd(), WM_COPY, 0, 0); }},
        {ID_VIEWMENU_SELECT_ALL,
         [](MainDialog& d) { SendMessageW(d.m_resultView.GetSafeHwnd(), EM_SETSEL, 0, -1); }},
        {ID_VIEWMENU_CHECK, [](MainDialog& d) { d.OnCheckChecksumFile(KeySource::None); }},
        {ID_VIEWMENU_CHECK_WITH_KEY, [](MainDialog& d) { d.OnCheckChecksumFile(KeySource::File); }},
        {ID_VIEWMENU_CHECK_WITH_COPIED_KEY,
         [](MainDialog& d) { d.OnCheckChecksumFile(KeySource::Clipboard); }},
        {ID_VIEWMENU_SAVE, [](MainDialog& d) { d.OnSaveChecksumFile(); }},
        {ID_VIEWMENU_COPY_LINES,
         [](MainDialog& d) { d.Apply(d.m_presenter->CopyChecksumLines()); }},
        {ID_VIEWMENU_COMPARE, [](MainDialog& d) { d.OnCompareFiles(); }},
        {ID_VIEWMENU_HASH_TEXT, [](MainDialog& d) { d.OnHashText(); }},
    };
    // An id that is not in the table is ignored.
    for (const auto& command : COMMANDS) {
        if (command.id == id) {
            command.handler(*this);
            return;
        }
    }
}

void MainDialog::BindControls() {
    m_progress.Attach(m_hWnd, Item(IDC_PROGRESS));
    m_resultView.Attach(Item(IDC_RESULT_VIEW));
    m_speed.Attach(Item(IDC_SPEED));
    m_timeValue.Attach(Item(IDC_TIME_VALUE));
    m_contextStatus.Attach(Item(IDC_CONTEXT_STATUS));
    m_statusTip.Create(m_hWnd, Item(IDC_CONTEXT_STATUS));
    // The layout takes its reference from the places the controls have now, so this belongs before
    // any resizing.
    CaptureLayout();
    m_btnOpen.Attach(Item(IDC_OPEN));
    m_btnClear.Attach(Item(IDC_CLEAR));
    m_chkUpperCase.Attach(Item(IDC_UPPERCASE));
    DrawFocusFrameAround(Item(IDC_UPPERCASE));
    m_btnContextMenu.Attach(Item(IDC_CONTEXT_MENU));
}

BOOL MainDialog::OnInitDialog() {
    BindControls();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    SetDialogCaptions(m_hWnd, CAPTIONS);
    m_speed.SetText(u"");
    m_timeValue.SetText(u"");
    m_contextStatus.SetText(u"");
    // Raises the edit control's default text limit, which the results of many files could exceed.
    SendMessageW(m_resultView.GetSafeHwnd(), EM_SETLIMITTEXT, 0xFFFFFFFF, 0);

    // The callbacks run on other threads, so they capture a copy of the handle and not the dialog
    // itself.
    const HWND window = m_hWnd;
    m_presenter = std::make_unique<WindowPresenter>(
        WindowPresenter::Outlets{
            .workerNotice =
                [window](WorkerNotice notice, int value) {
                    // Posted, not sent: the worker goes on without waiting for the window to
                    // handle the notice.
                    PostMessageW(window, WM_UIBRIDGE, static_cast<WPARAM>(notice),
                                 static_cast<LPARAM>(value));
                },
            .listsRead = [window] { PostUntilTaken(window, WM_LISTS_READ); },
            .clipboardText = ClipboardUnicodeText,
            .textHashed = [window] { PostUntilTaken(window, WM_TEXT_HASHED); }},
        m_filePauseMs,
        ContextMenuButton({.machine = IsContextMenuAdded(EntryScope::Machine),
                           .user = IsContextMenuAdded(EntryScope::User)},
                          NeedsElevation() != 0, EntryScopeFor(GetProgramPath())));
    // Every start-up token is a path, empty ones included; the worker reports
    // what cannot be opened.
    Apply(m_presenter->Start(GetString(u"MAINDLG_INITINFO"),
                             StartupRequestOf(SplitArguments(m_startupArguments))));
    // TRUE lets the dialog manager set the initial focus.
    return TRUE;
}

// Only looks: PM_NOREMOVE leaves the notice in the queue for HandleMessage, and the filter admits
// WM_UIBRIDGE alone.
bool MainDialog::NoticesWaiting() const {
    MSG waiting;
    return PeekMessageW(&waiting, m_hWnd, WM_UIBRIDGE, WM_UIBRIDGE,
                        PM_NOREMOVE | PM_NOYIELD | PM_QS_POSTMESSAGE);
}

// When the presenter refuses, the window stays open. A later update with closeNow set posts
// WM_CLOSE, which leads here again.
void MainDialog::OnClose() {
    if (m_presenter->RequestClose()) {
        EndDialog(IDCANCEL);
    }
}

// ApplyTimer starts and stops both timers as the presenter's answers demand. Each tick passes the
// clock's time, so late or dropped ticks do not distort what is measured.
void MainDialog::OnTimer(UINT_PTR id) {
    switch (id) {
    case TIMER_ELAPSED:
        Apply(m_presenter->Tick(GetTickCount64(), NoticesWaiting()));
        break;
    case TIMER_DELAYED_START:
        Apply(m_presenter->DelayedStartTick(GetTickCount64()));
        break;
    default:
        break;
    }
}
