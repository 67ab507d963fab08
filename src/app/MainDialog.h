#pragma once
#include "app/ProgressDisplay.h"
#include "app/WindowPresenter.h"
#include "view/HyperEditHash.h"
#include "win/AnchoredLayout.h"
#include "win/Controls.h"
#include "win/DialogBase.h"
#include "win/ToolTip.h"

#include <shellapi.h>

#include <memory>
#include <string>

constexpr UINT_PTR TIMER_ELAPSED = 1;
constexpr UINT_PTR TIMER_DELAYED_START = 4;
constexpr UINT ELAPSED_PERIOD_MS = 100;
constexpr UINT DELAYED_START_MS = 50;
// The worker's notices, posted: wParam is a WorkerNotice, lParam its value.
// Not in the WM_USER range, where the dialog manager's own DM_SETDEFID would
// read as a notice.
constexpr UINT WM_UIBRIDGE = WM_APP + 1;
// Posted by the list reader's thread when a check's plan is ready.
constexpr UINT WM_LISTS_READ = WM_USER + 18;
// Posted by the text's hashing thread when its block is ready.
constexpr UINT WM_TEXT_HASHED = WM_USER + 19;

// The program's main window: binds the controls, turns messages into the
// presenter's intents, runs the boxes, the clipboard and the file writes, and
// applies the presenter's answers in one place.
class MainDialog : public CDialogBase {
  public:
    // startupArguments: the command-line text after the program's name;
    // filePauseMs: the pause before each file of a run.
    MainDialog(std::u16string startupArguments, uint32_t filePauseMs);

  protected:
    MessageResult HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    BOOL OnInitDialog();
    void BindControls();
    void OnCommand(int id, int code);
    void OnTimer(UINT_PTR id);
    void OnClose();
    BOOL OnCopyData(const COPYDATASTRUCT* payload);
    void OnDropFiles(HDROP drop);
    bool OnPaintMinimized();
    // The controls' places follow the window's size, never below the
    // template's.
    void CaptureLayout();
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    // True when worker notices wait in the queue.
    bool NoticesWaiting() const;

    void OnOpen();
    void OnAbout();
    void OnCopy();
    void OnCaseLabel();
    void OnVerify();
    void OnContextMenu();
    void OnViewMenu(POINT at);
    // Where the public key for the lists' signatures comes from: none is
    // used, the user chooses its .pub file, or its text was copied.
    enum class KeySource { None, File, Clipboard };
    // Chooses lists to check, with the key of `keySource`.
    void OnCheckChecksumFile(KeySource keySource);
    void OnSaveChecksumFile();
    void OnCompareFiles();
    void OnHashText();

    // The one place where the presenter's answers reach the controls.
    void Apply(const ScreenUpdate& update);
    // The captions, check mark and enabled state, and the focus.
    void ApplyControls(const ScreenUpdate& update);
    void ApplyTimer(UINT_PTR id, UINT periodMs, TimerChange change);
    // Only the copy of the pending text is made under the result lock: the
    // worker is not kept waiting while the control lays the text out.
    void PublishResultView(ViewScroll scroll);

    HICON m_hIcon;
    ProgressDisplay m_progress;
    CHyperEditHash m_resultView;
    CWindowRef m_speed, m_timeValue, m_contextStatus;
    // The status line's whole text, which its room may shorten.
    CToolTip m_statusTip;
    CAnchoredLayout m_layout;
    CButtonRef m_btnOpen, m_btnClear, m_chkUpperCase, m_btnContextMenu;
    std::u16string m_startupArguments;
    uint32_t m_filePauseMs;
    std::unique_ptr<WindowPresenter> m_presenter;
};
