#pragma once
#include "app/ContextMenuButton.h"
#include "app/DialogBridge.h"
#include "app/ListReading.h"
#include "app/ResultViewController.h"
#include "app/RunController.h"
#include "app/ScreenUpdate.h"
#include "app/StartupRequest.h"
#include "app/StatusLabel.h"
#include "app/TextHashing.h"
#include "app/WorkerNotice.h"
#include "checksums/CheckPlan.h"
#include "checksums/ChecksumFile.h"
#include "checksums/ListsBeside.h"
#include "view/HashTextBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The main window without the window: owns the runs, what the result view,
// the status line and the context-menu button show, the case, the files
// start-up took and the one rule of which commands are enabled. Each intent
// answers what the screen must show. The window thread makes every call;
// times are milliseconds of any steady clock the caller chooses.
class WindowPresenter {
  public:
    // How the presenter reaches the window.
    struct Outlets {
        // Called on the worker's thread; must not wait for the window.
        DialogBridge::Post workerNotice;
        // Called on the list reader's thread once a check's plan is ready.
        std::function<void()> listsRead;
        // The clipboard's text, read at a run's end.
        std::function<std::optional<std::u16string>()> clipboardText;
        // Called on the text's hashing thread once its block is ready.
        std::function<void()> textHashed;
    };
    // Writes a checksum file's bytes whole; false when it could not.
    using FileWriter = std::function<bool(const std::u16string& path, const std::string& bytes)>;

    WindowPresenter(Outlets outlets, uint32_t filePauseMs, ContextMenuButton contextMenu);
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // The window is up: the hint, and what the command line asked for.
    // Files start after a delay, so that the window shows first.
    ScreenUpdate Start(const std::u16string& hint, StartupRequest startup);
    // The delayed start's timer ticked.
    ScreenUpdate DelayedStartTick(uint64_t now);

    // Intake: files to hash, or checksum lists to read and check. Refused
    // (`accepted` false) while a run is active, a box is open or lists are
    // read, and when it names nothing.
    ScreenUpdate TakeFiles(std::vector<std::u16string> paths, uint64_t now);
    ScreenUpdate CheckLists(std::vector<std::u16string> lists);
    // Files to hash and then compare: their verdict follows their blocks.
    // Fewer than two start nothing, and the status line says so.
    ScreenUpdate CompareFiles(std::vector<std::u16string> paths, uint64_t now);
    // A text to hash, off the window's thread; its block follows what is
    // shown once `textHashed` arrived and TextHashed is called.
    ScreenUpdate HashText(std::u16string text, bool lineEndsAsLf);
    ScreenUpdate TextHashed();
    // The same, with the lists' signatures checked with this key's text, or
    // the key of the .pub file it names; nothing starts when it holds no key,
    // and the status line says so.
    ScreenUpdate CheckListsWithKey(std::vector<std::u16string> lists,
                                   const std::u16string& keyFileOrText);
    // The same with keys already read (as from the clipboard's text), or none.
    ScreenUpdate CheckListsWithKey(std::vector<std::u16string> lists, std::optional<KeySet> keys);
    // The reader's `listsRead` arrived: the check's run, or its report at
    // once when the lists name no file.
    ScreenUpdate ListsRead(uint64_t now);

    // A worker notice arrived; `noticesWaiting` when more are queued.
    ScreenUpdate Notice(WorkerNotice notice, int value, uint64_t now, bool noticesWaiting);
    // The elapsed time's timer ticked; `noticesWaiting` when worker notices
    // are queued.
    ScreenUpdate Tick(uint64_t now, bool noticesWaiting);

    // Open during a run: true when it asked the run to stop.
    bool StopRun();
    // True when the window may close now; otherwise at the run's end.
    bool RequestClose();
    ScreenUpdate Clear();
    ScreenUpdate SwitchCase();
    ScreenUpdate Verify(const std::u16string& query);
    // The context-menu button: whether a press first restarts the program
    // elevated, and the press itself.
    bool ContextMenuRestartsElevated(bool systemCanElevate) const;
    ScreenUpdate PressContextMenu(const ContextMenuButton::Entry& entry);
    // "Save checksum file...": the name to propose, or nothing when saving is
    // not possible now; then the save of the chosen file, at once, or at the
    // end of a run that reads every file again for a digest the records lack.
    std::optional<std::u16string> ProposedChecksumFile();
    ScreenUpdate SaveChecksumFile(const std::u16string& path, unsigned typeIndex, FileWriter write,
                                  uint64_t now);
    // "Copy checksum lines": the lines a save would write, for the clipboard.
    ScreenUpdate CopyChecksumLines();

    EnabledCommands Enabled();
    bool UpperCase() const { return m_upperCase; }
    // While one lives, one of the window's own boxes is open and intake is refused.
    RunController::ModalScope BoxOpen() { return RunController::ModalScope(m_runs); }
    // What changed in the pending text since the last take, copied under the
    // result lock for the view to show.
    std::optional<TextChange> TakeChange();
    // How long the view took to paint after the last change: later changes
    // wait longer when painting costs more.
    void Painted(uint64_t costMs);

  private:
    // Files and, for a check, its plan: what one run starts with.
    struct PendingStart {
        std::vector<std::u16string> files;
        std::optional<CheckPlan> check;
        // Beyond the four, for every file: what a save waits for.
        AlgorithmSet further{};
        bool compare = false;
    };
    // A checksum file to write once the records hold its digest.
    struct PendingSave {
        std::u16string path;
        SavedForm form;
        FileWriter write;
    };

    bool StartReading(std::vector<std::u16string> lists, KeySet keys = {});
    // With these keys; without any the status line says it was none.
    bool StartKeyedReading(std::vector<std::u16string> lists, std::optional<KeySet> keys,
                           ScreenUpdate& update);
    ScreenUpdate StartRun(PendingStart start, uint64_t now);
    ScreenUpdate SaveAfterRun(PendingSave save, uint64_t now);
    // The file written, and what the status line says of it.
    std::u16string WriteChecksumFile(const PendingSave& save);
    void OnRunEnded(bool stopped, uint64_t now, ScreenUpdate& update);
    void PublishWhenCaughtUp(uint64_t now, bool noticesWaiting, ScreenUpdate& update);
    ScreenUpdate Answer(ScreenUpdate update);
    Controls CurrentControls();

    Outlets m_outlets;
    // Guards the pending text between the window and the worker.
    std::mutex m_resultLock;
    ResultViewController m_shown;
    // The bridge outlives the runs, whose worker reports through it.
    DialogBridge m_bridge;
    RunController m_runs;
    ListReading m_listReading;
    TextHashing m_textHashing;
    // While lists are read no other intake starts, as while a box is open.
    std::optional<RunController::ModalScope> m_readingScope;
    std::optional<PendingStart> m_delayedStart;
    std::optional<PendingSave> m_pendingSave;
    // The lists beside the files of the run under way, for its end.
    std::shared_ptr<ListsBeside> m_beside;
    StatusLabel m_status;
    ContextMenuButton m_contextMenu;
    bool m_upperCase = false;
    std::optional<Controls> m_shownControls;
};
