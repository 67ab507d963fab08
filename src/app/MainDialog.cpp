#include "app/MainDialog.h"

#include "app/NeedsElevation.h"
#include "app/ProgressBarFull.h"
#include "app/SplitArguments.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "strings/WindowsStrings.h"

#include <mutex>

using WindowsStrings::GetString;

MainDialog::MainDialog(std::u16string startupArguments)
    : CDialogBase(IDD_SUMORA_DIALOG),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_startupArguments(std::move(startupArguments)) {}

// The controller stops and collects a run still going before the bridge goes.
MainDialog::~MainDialog() {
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
        return Handled(OnHashLinkMenu(wParam));
    case WM_INITMENUPOPUP:
        if (HIWORD(lParam)) {
            return NotHandled();
        }
        OnInitHashMenu(reinterpret_cast<HMENU>(wParam));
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

// Buttons, menu items and the case label act on a click only: a double click
// on the label sends a click and then STN_DBLCLK, which must not toggle again.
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
    default:
        OnCommandOfTheBottomRows(id);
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
    m_btnExit.Attach(Item(IDC_EXIT));
    m_btnClear.Attach(Item(IDC_CLEAR));
    m_btnCopy.Attach(Item(IDC_COPY));
    m_btnVerify.Attach(Item(IDC_VERIFY));
    m_chkUpperCase.Attach(Item(IDC_UPPERCASE));
    m_btnContextMenu.Attach(Item(IDC_CONTEXT_MENU));
}

BOOL MainDialog::OnInitDialog() {
    BindControls();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    InitTaskbarProgress();
    m_state.needsElevation = NeedsElevation();
    ShowVerifyMode(false);

    m_speed.SetText(u"");
    m_timeValue.SetText(u"");
    CWindowRef(Item(IDC_UPPER_LABEL)).SetText(GetString(u"MAINDLG_UPPER_HASH"));
    CWindowRef(Item(IDC_TIME_TITLE)).SetText(GetString(u"MAINDLG_TIME_TITLE"));
    CWindowRef(Item(IDC_ABOUT)).SetText(GetString(u"MAINDLG_ABOUT"));
    m_btnOpen.SetText(GetString(u"MAINDLG_OPEN"));
    m_btnCopy.SetText(GetString(u"MAINDLG_COPY"));
    m_btnVerify.SetText(GetString(u"MAINDLG_VERIFY"));
    m_btnExit.SetText(GetString(u"MAINDLG_EXIT"));

    m_bridge = std::make_unique<DialogBridge>(m_hWnd, &m_resultLock, &m_resultView);
    m_runs = std::make_unique<RunController>(*m_bridge, FILE_PAUSE_MS);
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        SendMessageW(m_resultView.GetSafeHwnd(), EM_SETLIMITTEXT, 0xFFFFFFFF, 0);
        m_resultView.ClearText();
        m_resultView.AppendText(GetString(u"MAINDLG_INITINFO"));
        m_resultView.UpdateView();
    }

    ShowContextMenuAdded(IsContextMenuAdded());
    m_contextStatus.SetText(u"");
    SetCalculatingUI(false);
    m_progress.SetRange(0, PROGRESS_BAR_FULL);
    m_chkUpperCase.SetCheck(false);
    // Every start-up token is a path, empty ones included; the worker reports
    // what cannot be opened.
    m_runs->TakeFiles(SplitArguments(m_startupArguments));
    if (m_runs->FileCount() > 0) {
        SetTimer(m_hWnd, TIMER_DELAYED_START, DELAYED_START_MS, nullptr);
    }
    return TRUE;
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
        // Under an open box the start waits for the next tick.
        if (!m_runs->IsRunActive() && !m_runs->MayStartRun()) {
            break;
        }
        KillTimer(m_hWnd, TIMER_DELAYED_START);
        if (m_runs->MayStartRun() && m_runs->FileCount() > 0) {
            StartCalculation();
        }
        break;
    default:
        break;
    }
}
