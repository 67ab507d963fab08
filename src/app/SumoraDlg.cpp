/*
 * Runs the main window's life: it sets up the dialog, routes messages to their handlers and closes
 * only when no run is active. OnInitDialog binds the controls, creates the bridge and lends it to
 * the job, then takes the start-up paths and, if there are some, arms a timer for the first run. A
 * close during a run only asks the run to stop; the run's end notice posts the close again.
 */
#include "app/SumoraDlg.h"

#include "app/NeedsElevation.h"
#include "res/resource.h"
#include "shell/ContextMenu.h"
#include "strings/WindowsStrings.h"

#include <mutex>

using WindowsStrings::GetString;

CSumoraDlg::CSumoraDlg(std::u16string startupArguments)
    : CDialogBase(IDD_SUMORA_DIALOG),
      m_hIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_startupArguments(std::move(startupArguments)) {}

// The job must outlive its worker, even when the modal loop ended otherwise
// than through the close request.
CSumoraDlg::~CSumoraDlg() {
    // The wait below has no time limit, so the stop request comes first; otherwise it would last
    // as long as the rest of the run.
    RequestStop();
    WaitForWorker();
}

CDialogBase::MessageResult CSumoraDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return Handled(OnInitDialog());
    case WM_COMMAND:
        OnCommand(LOWORD(wParam));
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
        if (reinterpret_cast<HWND>(lParam) != m_resultView.GetSafeHwnd())
            return NotHandled();
        return Handled(
            reinterpret_cast<LRESULT>(m_resultView.CtlColor(reinterpret_cast<HDC>(wParam))));
    case WM_HASHLINK_MENU:
        return Handled(OnHashLinkMenu(wParam));
    case WM_INITMENUPOPUP:
        // A non-zero high word marks the window menu, which is not the hash menu and keeps its
        // default handling.
        if (HIWORD(lParam))
            return NotHandled();
        OnInitHashMenu(reinterpret_cast<HMENU>(wParam));
        return Handled();
    case WM_PAINT:
        return OnPaintMinimized() ? Handled() : NotHandled();
    case WM_QUERYDRAGICON:
        return Handled(reinterpret_cast<LRESULT>(m_hIcon));
    case WM_DESTROY:
        // With both members reset, a later SetProgress call moves only the bar in the window and
        // skips the taskbar.
        m_taskbar.reset();
        m_taskbarReady = 0;
        return NotHandled();
    default:
        return NotHandled();
    }
}

void CSumoraDlg::OnCommand(int id) {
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

// The members refer to the dialog's child windows only after this, so it runs before any of them
// is given a text or a state.
void CSumoraDlg::BindControls() {
    m_progress.Attach(Item(IDC_PROGRESS));
    m_resultView.Attach(Item(IDC_RESULT_VIEW));
    m_btnOpen.Attach(Item(IDC_OPEN));
    m_btnExit.Attach(Item(IDC_EXIT));
    m_btnClear.Attach(Item(IDC_CLEAR));
    m_btnCopy.Attach(Item(IDC_COPY));
    m_btnVerify.Attach(Item(IDC_VERIFY));
    m_chkUpperCase.Attach(Item(IDC_UPPERCASE));
    m_btnContextMenu.Attach(Item(IDC_CONTEXT_MENU));
}

// The cast relies on wchar_t being 16 bits wide on Windows, the same size as char16_t.
void CSumoraDlg::SetItemText(int id, const char16_t* text) const {
    SetDlgItemTextW(m_hWnd, id, reinterpret_cast<const wchar_t*>(text));
}

BOOL CSumoraDlg::OnInitDialog() {
    BindControls();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    InitTaskbarProgress();
    m_verifyMode = 0;
    m_btnClear.SetText(GetString(u"MAINDLG_CLEAR"));
    m_hWorker.reset();
    m_closeAfterStop = 0;
    m_elapsed = 0;
    m_elapsedTimer = static_cast<UINT_PTR>(-1);
    m_needsElevation = NeedsElevation();

    SetItemText(IDC_SPEED, u"");
    SetItemText(IDC_TIME_VALUE, u"");
    SetItemText(IDC_UPPER_LABEL, GetString(u"MAINDLG_UPPER_HASH"));
    SetItemText(IDC_TIME_TITLE, GetString(u"MAINDLG_TIME_TITLE"));
    m_btnOpen.SetText(GetString(u"MAINDLG_OPEN"));
    m_btnCopy.SetText(GetString(u"MAINDLG_COPY"));
    m_btnVerify.SetText(GetString(u"MAINDLG_VERIFY"));
    m_btnExit.SetText(GetString(u"MAINDLG_EXIT"));
    SetItemText(IDC_ABOUT, GetString(u"MAINDLG_ABOUT"));

    // The bridge gets pointers to the dialog's own lock and view, and the job below borrows the
    // bridge as a plain pointer, so it has to stay alive throughout a run.
    m_bridge = std::make_unique<UIBridgeMFC>(m_hWnd, &m_resultLock, &m_resultView);
    {
        const std::lock_guard<CCriticalSection> lock(m_resultLock);
        m_job.bridge = m_bridge.get();
        m_job.upperCase = false;
        m_job.fileCount = 0;
        m_job.results.clear();
        m_job.filePauseMs = FILE_PAUSE_MS;
        SendMessageW(m_resultView.GetSafeHwnd(), EM_SETLIMITTEXT, 0xFFFFFFFF, 0);
        m_resultView.ClearText();
        m_resultView.AppendText(GetString(u"MAINDLG_INITINFO"));
        m_resultView.UpdateView();
    }

    m_btnContextMenu.SetText(GetString(IsContextMenuAdded() ? u"MAINDLG_REMOVE_CONTEXT_MENU"
                                                            : u"MAINDLG_ADD_CONTEXT_MENU"));
    SetItemText(IDC_CONTEXT_STATUS, u"");
    // This reads m_needsElevation for the shield on the context-menu button, so that value must be
    // set earlier.
    SetCalculatingUI(false);
    TakeStartupFiles();
    m_job.running = false;
    // The range ends at 99, the value OnCalcFinished sets for a full bar.
    m_progress.SetRange(0, 99);
    m_chkUpperCase.SetCheck(false);
    // Going through the timer lets this handler return before the first run starts, about 50 ms
    // later.
    if (m_job.fileCount > 0)
        SetTimer(m_hWnd, TIMER_DELAYED_START, DELAYED_START_MS, nullptr);
    return TRUE;
}

// A run counts as active until its end notice has been handled, so that a
// close or an intake cannot slip in while the worker is still returning.
bool CSumoraDlg::IsRunActive() const {
    return m_job.running || m_hWorker;
}

// During a run the window stays open. The flag makes OnCalcFinished or OnCalcStopped post WM_CLOSE
// once the worker has been waited for, and that second call ends the dialog.
void CSumoraDlg::OnClose() {
    if (IsRunActive()) {
        m_closeAfterStop = 1;
        RequestStop();
        return;
    }
    // Reached only when no worker is left, so no run can call the bridge while it is destroyed.
    m_bridge.reset();
    EndDialog(IDCANCEL);
}

void CSumoraDlg::OnBnClickedExit() {
    PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CSumoraDlg::OnTimer(UINT_PTR id) {
    switch (id) {
    case TIMER_ELAPSED:
        OnElapsedTick();
        break;
    case TIMER_DELAYED_START:
        // A drop or a WM_COPYDATA message may have started a run within the delay; that run is
        // left alone.
        if (!IsRunActive())
            StartCalculation();
        // A window timer repeats until it is killed, so without this the start would be tried
        // again every 50 ms.
        KillTimer(m_hWnd, TIMER_DELAYED_START);
        break;
    default:
        break;
    }
}
