#include "app/MainDialog.h"

#include "about/OpenWithShell.h"
#include "app/Captions.h"
#include "app/Clipboard.h"
#include "app/HashLinkMenu.h"
#include "app/NeedsElevation.h"
#include "app/ProgressBarFull.h"
#include "app/SearchAddress.h"
#include "app/SplitArguments.h"
#include "app/StartupRequest.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "shell/ProgramEntryScope.h"
#include "shell/ProgramPath.h"
#include "strings/WindowsStrings.h"

#include <windowsx.h>

#include <mutex>
#include <utility>

using WindowsStrings::GetString;

namespace {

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

MainDialog::MainDialog(std::u16string startupArguments)
    : CDialogBase(IDD_SUMORA_DIALOG),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_startupArguments(std::move(startupArguments)) {}

// The controller stops and collects a run still going before the bridge goes.
MainDialog::~MainDialog() {
    m_readingScope.reset();
    m_runs.reset();
}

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
        return Handled(OnUIBridge(wParam, lParam));
    case WM_LISTS_READ:
        OnListsRead();
        return Handled();
    case WM_COPYDATA:
        return Handled(OnCopyData(reinterpret_cast<HWND>(wParam),
                                  reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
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
            OnViewMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        }
        return Handled(0);
    case WM_INITMENUPOPUP:
        if (HIWORD(lParam)) {
            return NotHandled();
        }
        CaptionHashLinkMenu(reinterpret_cast<HMENU>(wParam));
        return Handled();
    case WM_PAINT:
        return OnPaintMinimized() ? Handled() : NotHandled();
    case WM_QUERYDRAGICON:
        return Handled(reinterpret_cast<LRESULT>(m_hIcon));
    case WM_DESTROY:
        m_taskbar.reset();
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
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case IDC_OPEN:
        OnBnClickedOpen();
        break;
    case IDC_EXIT:
        OnBnClickedExit();
        break;
    case IDCANCEL:
        // Escape: the same close request as the close box, deferred during a run.
        OnClose();
        break;
    case IDC_ABOUT:
        OnBnClickedAbout();
        break;
    case IDC_CLEAR:
        OnBnClickedClear();
        break;
    case IDC_COPY:
        OnBnClickedCopy();
        break;
    case IDC_UPPERCASE:
        OnBnClickedUpperCase();
        break;
    case IDC_UPPER_LABEL:
        OnStnClickedUpperLabel();
        break;
    case IDC_VERIFY:
        OnVerify();
        break;
    case IDC_CONTEXT_MENU:
        OnBnClickedContextMenu();
        break;
    case ID_HASHMENU_COPY:
        CopyTextToClipboard(m_resultView.LastClick().digest);
        break;
    case ID_HASHMENU_SEARCH_WEB:
        OpenWithShell(
            WebSearchAddress(m_resultView.LastClick().digest, WindowsStrings::GetLanguageId()));
        break;
    case ID_HASHMENU_SEARCH_VIRUSTOTAL:
        OpenWithShell(VirusTotalSearchAddress(m_resultView.LastClick().digest));
        break;
    case ID_VIEWMENU_COPY:
        SendMessageW(m_resultView.GetSafeHwnd(), WM_COPY, 0, 0);
        break;
    case ID_VIEWMENU_SELECT_ALL:
        SendMessageW(m_resultView.GetSafeHwnd(), EM_SETSEL, 0, -1);
        break;
    case ID_VIEWMENU_CHECK:
        OnCheckChecksumFile();
        break;
    case ID_VIEWMENU_SAVE:
        OnSaveChecksumFile();
        break;
    case ID_VIEWMENU_COPY_LINES:
        OnCopyChecksumLines();
        break;
    default:
        break;
    }
}

void MainDialog::BindControls() {
    m_progress.Attach(Item(IDC_PROGRESS));
    m_resultView.Attach(Item(IDC_RESULT_VIEW));
    m_speed.Attach(Item(IDC_SPEED));
    m_timeValue.Attach(Item(IDC_TIME_VALUE));
    m_contextStatus.Attach(Item(IDC_CONTEXT_STATUS));
    m_btnOpen.Attach(Item(IDC_OPEN));
    m_btnClear.Attach(Item(IDC_CLEAR));
    m_chkUpperCase.Attach(Item(IDC_UPPERCASE));
    m_btnContextMenu.Attach(Item(IDC_CONTEXT_MENU));
}

BOOL MainDialog::OnInitDialog() {
    BindControls();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    InitTaskbarProgress();
    SetDialogCaptions(m_hWnd, CAPTIONS);
    ShowClearCaption();
    m_speed.SetText(u"");
    m_timeValue.SetText(u"");
    m_contextStatus.SetText(u"");

    m_bridge = std::make_unique<DialogBridge>(m_hWnd, &m_resultLock, &m_shown.Pending());
    m_runs = std::make_unique<RunController>(*m_bridge, FILE_PAUSE_MS);
    SendMessageW(m_resultView.GetSafeHwnd(), EM_SETLIMITTEXT, 0xFFFFFFFF, 0);
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        m_shown.ShowHint(GetString(u"MAINDLG_INITINFO"));
    }
    PublishResultView(ViewScroll::None);

    m_contextMenu = ContextMenuButton({.machine = IsContextMenuAdded(EntryScope::Machine),
                                       .user = IsContextMenuAdded(EntryScope::User)},
                                      NeedsElevation() != 0, EntryScopeFor(GetProgramPath()));
    m_btnContextMenu.SetText(GetString(m_contextMenu.CaptionKey()));
    SetCalculatingUI(false);
    m_progress.SetRange(0, PROGRESS_BAR_FULL);
    m_chkUpperCase.SetCheck(false);
    TakeStartupArguments();
    return TRUE;
}

// Every start-up token is a path, empty ones included; the worker reports
// what cannot be opened.
void MainDialog::TakeStartupArguments() {
    StartupRequest startup = StartupRequestOf(SplitArguments(m_startupArguments));
    if (startup.check) {
        CheckListsAndStart(startup.paths);
        return;
    }
    m_runs->TakeFiles(std::move(startup.paths));
    if (m_runs->FileCount() > 0) {
        SetTimer(m_hWnd, TIMER_DELAYED_START, DELAYED_START_MS, nullptr);
    }
}

void MainDialog::OnClose() {
    if (!m_runs->RequestClose()) {
        return;
    }
    EndDialog(IDCANCEL);
}

void MainDialog::OnBnClickedExit() {
    PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void MainDialog::OnTimer(UINT_PTR id) {
    switch (id) {
    case TIMER_ELAPSED:
        OnElapsedTick();
        break;
    case TIMER_DELAYED_START:
        OnDelayedStart();
        break;
    default:
        break;
    }
}

void MainDialog::OnDelayedStart() {
    const RunController::DelayedStart answer = m_runs->DelayedStartAtTick();
    if (answer == RunController::DelayedStart::Wait) {
        return;
    }
    KillTimer(m_hWnd, TIMER_DELAYED_START);
    if (answer == RunController::DelayedStart::Start) {
        StartCalculation();
    }
}
