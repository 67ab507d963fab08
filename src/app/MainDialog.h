#pragma once
#include "app/ContextMenuButton.h"
#include "app/DialogBridge.h"
#include "app/ListReading.h"
#include "app/ResultViewController.h"
#include "app/RunController.h"
#include "app/StatusLabel.h"
#include "checksums/CheckPlan.h"
#include "view/HyperEditHash.h"
#include "win/ComLifetime.h"
#include "win/Controls.h"
#include "win/CriticalSection.h"
#include "win/DialogBase.h"

#include <shellapi.h>
#include <shobjidl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

constexpr UINT_PTR TIMER_ELAPSED = 1;
constexpr UINT_PTR TIMER_DELAYED_START = 4;
constexpr UINT ELAPSED_PERIOD_MS = 100;
constexpr UINT DELAYED_START_MS = 50;
// Posted by the list reader's thread when a check's plan is ready.
constexpr UINT WM_LISTS_READ = WM_USER + 18;

// The program's main window: turns clicks, intake and the worker's notices
// into calls of its RunController (the runs), ResultViewController (what the
// result view shows) and ContextMenuButton, and their answers into control
// updates.
class MainDialog : public CDialogBase {
  public:
    // startupArguments: the command-line text after the program's name.
    explicit MainDialog(std::u16string startupArguments);
    ~MainDialog() override;

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void OnCommand(int id, int code);
    void OnClose();
    void OnTimer(UINT_PTR id);
    void OnDelayedStart();
    void OnElapsedTick();
    LRESULT OnUIBridge(WPARAM subCode, LPARAM value);
    void OnCalcFinished();
    void OnCalcStopped();
    BOOL OnCopyData(HWND sender, const COPYDATASTRUCT* payload);
    void OnDropFiles(HDROP drop);
    bool OnPaintMinimized();

    void OnBnClickedOpen();
    void OnBnClickedExit();
    void OnBnClickedAbout();
    void OnBnClickedClear();
    void OnBnClickedCopy();
    void OnBnClickedUpperCase();
    void OnStnClickedUpperLabel();
    void OnBnClickedContextMenu();
    void OnVerify();
    // The result view's own menu and its commands.
    void OnViewMenu(POINT at);
    void OnCheckChecksumFile();
    void OnSaveChecksumFile();
    void OnCopyChecksumLines();

    // Intake: a new file list and, when it holds files, a run.
    bool TakeFilesAndStart(std::vector<std::u16string> paths);
    // Intake of checksum lists: read on the reader's thread; then a run over
    // the files they name, or the report at once when they name none.
    bool CheckListsAndStart(const std::vector<std::u16string>& lists);
    void OnListsRead();
    void TakeStartupArguments();
    void ShowCheckWithoutRun(CheckPlan plan);
    void StartCalculation(std::optional<CheckPlan> check = std::nullopt);
    // At a run's end: a check's report, and the clipboard's verdict.
    void ShowCheckEnd(bool stopped);
    void ShowClipboardVerdict();
    void BindControls();
    void SetCalculatingUI(bool busy);
    void ShowClearCaption();
    // The throttled publication of a run's text.
    void PublishWhenCaughtUp();
    void PublishUnpublishedText();
    // Shows the pending text; the worker waits for the copy only.
    void PublishResultView(ViewScroll scroll);
    void InitTaskbarProgress();
    void SetProgress(int32_t value);
    void ShowAverageSpeed(uint64_t bytes);

    HICON m_hIcon;
    CProgressRef m_progress;
    CHyperEditHash m_resultView;
    CWindowRef m_speed, m_timeValue, m_contextStatus;
    CButtonRef m_btnOpen, m_btnClear, m_chkUpperCase, m_btnContextMenu;
    // Guards the pending text and the records between the window and the worker.
    CCriticalSection m_resultLock;
    ResultViewController m_shown;
    ContextMenuButton m_contextMenu;
    StatusLabel m_status;
    ListReading m_listReading;
    // The bridge outlives the controller, whose worker reports through it.
    std::unique_ptr<DialogBridge> m_bridge;
    std::unique_ptr<RunController> m_runs;
    // While lists are read no other intake starts, as while a box is open.
    std::optional<RunController::ModalScope> m_readingScope;
    UniqueCom<ITaskbarList3> m_taskbar;
    std::u16string m_startupArguments;
};
