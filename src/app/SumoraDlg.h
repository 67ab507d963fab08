#pragma once
#include "engine/HashJob.h"
#include "report/UIBridgeMFC.h"
#include "view/HyperEditHash.h"
#include "win/ComLifetime.h"
#include "win/Controls.h"
#include "win/CriticalSection.h"
#include "win/DialogBase.h"
#include "win/KernelHandles.h"

#include <shellapi.h>
#include <shobjidl.h>

#include <cstdint>
#include <memory>
#include <string>

constexpr UINT_PTR TIMER_ELAPSED = 1;
constexpr UINT_PTR TIMER_DELAYED_START = 4;
constexpr UINT ELAPSED_PERIOD_MS = 100;
constexpr UINT DELAYED_START_MS = 50;
constexpr ULONGLONG PUBLISH_INTERVAL_MS = 250;

// The program's main window: owns the calculation job, the result view, the
// result lock and the bridge; starts and stops runs and shows their notices.
class CSumoraDlg : public CDialogBase {
  public:
    // startupArguments: the command-line text after the program's name.
    explicit CSumoraDlg(std::u16string startupArguments);
    ~CSumoraDlg() override;

    void StartCalculation();
    void RequestStop();
    void ClearFileList();
    void SetCalculatingUI(bool busy);
    void RefreshResultView(bool scrollToEnd);

    void InitTaskbarProgress();
    void SetProgress(int32_t value);
    void ShowAverageSpeed(uint64_t bytes);

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void OnCommand(int id);
    void OnClose();
    void OnTimer(UINT_PTR id);
    void OnElapsedTick();
    float SecondsSinceStart() const;
    LRESULT OnUIBridge(WPARAM subCode, LPARAM value);
    void OnCalcFinished();
    void OnCalcStopped();
    void PublishWhenCaughtUp();
    void PublishPendingText();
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
    void RenderAllResults();
    void RenderVerifyReport();
    // The digest link's context menu.
    LRESULT OnHashLinkMenu(WPARAM request);
    void OnInitHashMenu(HMENU popup);
    void OnHashMenuCommand(int id);
    bool OnPaintMinimized();

    bool IsRunActive() const;
    void BindControls();
    void SetItemText(int id, const char16_t* text) const;
    void TakeStartupFiles();
    void SetBusyControls(bool busy);
    void ScrollResultViewToEnd();
    void WaitForWorker();
    static unsigned __stdcall WorkerEntry(void* job);

    HICON m_hIcon;
    CProgressRef m_progress;
    CHyperEditHash m_resultView;
    CButtonRef m_btnOpen, m_btnExit, m_btnClear, m_btnCopy, m_btnVerify, m_chkUpperCase,
        m_btnContextMenu;
    CCriticalSection m_resultLock;
    std::unique_ptr<UIBridgeMFC> m_bridge;
    HashJob m_job;
    UniqueHandle m_hWorker;
    float m_elapsed = 0;
    ULONGLONG m_runStart = 0;
    UINT_PTR m_elapsedTimer = static_cast<UINT_PTR>(-1);
    int32_t m_closeAfterStop = 0;
    int32_t m_taskbarReady = 0;
    UniqueCom<ITaskbarList3> m_taskbar;
    int32_t m_verifyMode = 0;
    // The last non-empty verify query, for the case switch.
    std::u16string m_verifyQuery;
    int32_t m_needsElevation = 0;
    // A text notice has not been published yet.
    bool m_textChanged = false;
    ULONGLONG m_lastPublished = 0;
    std::u16string m_startupArguments;
};
