#pragma once
#include "app/DialogBridge.h"
#include "app/MainDialogState.h"
#include "app/RunController.h"
#include "view/HyperEditHash.h"
#include "win/ComLifetime.h"
#include "win/Controls.h"
#include "win/CriticalSection.h"
#include "win/DialogBase.h"

#include <shellapi.h>
#include <shobjidl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr UINT_PTR TIMER_ELAPSED = 1;
constexpr UINT_PTR TIMER_DELAYED_START = 4;
constexpr UINT ELAPSED_PERIOD_MS = 100;
constexpr UINT DELAYED_START_MS = 50;

// The program's main window: shows the runs of its RunController and turns
// clicks, intake and the worker's notices into calls and control updates.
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
    void OnElapsedTick();
    LRESULT OnUIBridge(WPARAM subCode, LPARAM value);
    void OnCalcFinished();
    void OnCalcStopped();
    void PublishWhenCaughtUp();
    void PublishUnpublishedText();
    BOOL OnCopyData(HWND sender, const COPYDATASTRUCT* payload);
    void OnDropFiles(HDROP drop);
    void OnBnClickedOpen();
    void OnBnClickedExit();
    // The bottom rows' buttons, the case switch and Verify.
    void OnCommandOfTheBottomRows(int id);
    void OnBnClickedAbout();
    void OnBnClickedClear();
    void OnBnClickedCopy();
    void OnBnClickedUpperCase();
    void OnStnClickedUpperLabel();
    void OnBnClickedContextMenu();
    void OnVerify();
    void ShowVerifyMode(bool on);
    void ShowContextMenuAdded(bool added);
    void RenderAllResults();
    void RenderVerifyReport();
    // The digest link's context menu.
    LRESULT OnHashLinkMenu(WPARAM request);
    void OnInitHashMenu(HMENU popup);
    void OnHashMenuCommand(int id);
    bool OnPaintMinimized();

    // Intake: a new file list and, when it holds files, a run.
    bool TakeFilesAndStart(std::vector<std::u16string> paths);
    void StartCalculation();
    void BindControls();
    void SetCalculatingUI(bool busy);
    void RefreshResultView(bool scrollToEnd);
    void ScrollResultViewToEnd();
    void ScrollResultViewToLine(LRESULT line);
    void InitTaskbarProgress();
    void SetProgress(int32_t value);
    void ShowElapsedTime();
    void ShowAverageSpeed(uint64_t bytes);

    HICON m_hIcon;
    CProgressRef m_progress;
    CHyperEditHash m_resultView;
    CWindowRef m_speed, m_timeValue, m_contextStatus;
    CButtonRef m_btnOpen, m_btnExit, m_btnClear, m_btnCopy, m_btnVerify, m_chkUpperCase,
        m_btnContextMenu;
    CCriticalSection m_resultLock;
    // The bridge outlives the controller, whose worker reports through it.
    std::unique_ptr<DialogBridge> m_bridge;
    std::unique_ptr<RunController> m_runs;
    MainDialogState m_state;
    UniqueCom<ITaskbarList3> m_taskbar;
    std::u16string m_startupArguments;
};
