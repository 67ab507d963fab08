#include "app/WindowPresenter.h"

#include "app/ProgressBarFull.h"
#include "app/ProgressTexts.h"
#include "checksums/ChecksumFile.h"
#include "platform/TextConversion.h"
#include "strings/WindowsStrings.h"
#include "verify/ClipboardDigest.h"

#include <utility>

using WindowsStrings::GetString;

namespace {

std::u16string ElapsedText(float seconds) {
    return FormatElapsedText(seconds, GetString(u"SECOND_STRING"));
}

// An intake that was not taken; another process is told so.
ScreenUpdate Refused() {
    // Leaves without Answer, since a refusal changes nothing that the controls depend on.
    ScreenUpdate update;
    update.accepted = false;
    return update;
}

} // namespace

// m_bridge refers to the lock and to the view's pending text, and m_runs reports through m_bridge,
// so the order in which the members are declared matters. The notice outlet is taken from
// m_outlets because the parameter has already been moved from.
WindowPresenter::WindowPresenter(Outlets outlets, uint32_t filePauseMs,
                                 ContextMenuButton contextMenu)
    : m_outlets(std::move(outlets)),
      m_bridge(m_resultLock, m_shown.Pending(), m_outlets.workerNotice),
      m_runs(m_bridge, filePauseMs), m_contextMenu(contextMenu) {}

ScreenUpdate WindowPresenter::Start(const std::u16string& hint, StartupRequest startup) {
    {
        const std::lock_guard lock(m_resultLock);
        m_shown.ShowHint(hint);
    }
    m_shownControls.reset();
    ScreenUpdate update;
    update.publish = ViewScroll::None;
    update.progress = 0;
    if (startup.check) {
        update.accepted = startup.key ? StartKeyedReading(std::move(startup.paths),
                                                          KeysFrom(*startup.key), update)
                                      : StartReading(std::move(startup.paths));
    } else if (!startup.paths.empty()) {
        m_delayedStart = PendingStart{std::move(startup.paths), std::nullopt, {}, startup.compare};
        update.delayedStartTimer = TimerChange::Start;
    }
    return Answer(std::move(update));
}

// Another intake's run takes the start-up files' place; a box keeps them waiting.
ScreenUpdate WindowPresenter::DelayedStartTick(uint64_t now) {
    // No run is active and yet none may start, so a box holds intake back. The empty update leaves
    // the timer going, and a later tick tries again.
    const bool boxOpen = !m_runs.IsRunActive() && !m_runs.MayStartRun();
    if (m_delayedStart && boxOpen) {
        return {};
    }
    // The exchange empties the member, where a plain move would leave the optional engaged. The
    // files are taken even when another run is active, which drops them for good.
    std::optional<PendingStart> start = std::exchange(m_delayedStart, std::nullopt);
    ScreenUpdate update;
    if (start && m_runs.MayStartRun()) {
        update = StartRun(std::move(*start), now);
    }
    // Set after StartRun, whose answer replaces the whole update and would lose it.
    update.delayedStartTimer = TimerChange::Stop;
    return update;
}

// An intake that names nothing (an empty or blank payload) is refused and
// leaves the start-up files waiting.
ScreenUpdate WindowPresenter::TakeFiles(std::vector<std::u16string> paths, uint64_t now) {
    if (paths.empty() || !m_runs.MayStartRun()) {
        return Refused();
    }
    m_delayedStart.reset();
    return StartRun({std::move(paths), std::nullopt}, now);
}

ScreenUpdate WindowPresenter::CompareFiles(std::vector<std::u16string> paths, uint64_t now) {
    if (!m_runs.MayStartRun()) {
        return Refused();
    }
    if (paths.size() < 2) {
        ScreenUpdate update;
        update.status = GetString(u"COMPARE_CHOOSE_TWO");
        return update;
    }
    m_delayedStart.reset();
    return StartRun({std::move(paths), std::nullopt, {}, true}, now);
}

// While the text is hashed no run starts, as while a box is open.
ScreenUpdate WindowPresenter::HashText(std::u16string text, bool lineEndsAsLf) {
    if (!m_runs.MayStartRun() ||
        !m_textHashing.Start(std::move(text), lineEndsAsLf, m_outlets.textHashed)) {
        return Refused();
    }
    m_readingScope.emplace(m_runs);
    return Answer({});
}

ScreenUpdate WindowPresenter::TextHashed() {
    std::optional<HashedText> hashed = m_textHashing.Take();
    if (!hashed) {
        return {};
    }
    m_readingScope.reset();
    ScreenUpdate update;
    {
        const std::lock_guard lock(m_resultLock);
        update.publish = m_shown.ShowTextBlock(std::move(*hashed), m_upperCase);
    }
    return Answer(std::move(update));
}

// A list comes from anyone and may be large: it is read on a thread of its
// own, and the window goes on answering meanwhile.
ScreenUpdate WindowPresenter::CheckLists(std::vector<std::u16string> lists) {
    if (!StartReading(std::move(lists))) {
        return Refused();
    }
    return Answer({});
}

ScreenUpdate WindowPresenter::CheckListsWithKey(std::vector<std::u16string> lists,
                                                const std::u16string& keyFileOrText) {
    return CheckListsWithKey(std::move(lists), KeysFrom(keyFileOrText));
}

ScreenUpdate WindowPresenter::CheckListsWithKey(std::vector<std::u16string> lists,
                                                std::optional<KeySet> keys) {
    ScreenUpdate update;
    update.accepted = StartKeyedReading(std::move(lists), std::move(keys), update);
    return Answer(std::move(update));
}

bool WindowPresenter::StartKeyedReading(std::vector<std::u16string> lists,
                                        std::optional<KeySet> keys, ScreenUpdate& update) {
    if (!keys) {
        update.status = GetString(u"MAINDLG_NOT_A_KEY");
        return false;
    }
    return StartReading(std::move(lists), std::move(*keys));
}

bool WindowPresenter::StartReading(std::vector<std::u16string> lists, KeySet keys) {
    if (lists.empty() || !m_runs.MayStartRun() ||
        !m_listReading.Start(std::move(lists), m_outlets.listsRead, std::move(keys))) {
        return false;
    }
    m_delayedStart.reset();
    m_readingScope.emplace(m_runs);
    return true;
}

// A box opened during the read keeps the check's run waiting, as it keeps
// the start-up files, until it closes.
ScreenUpdate WindowPresenter::ListsRead(uint64_t now) {
    std::optional<CheckPlan> plan = m_listReading.Take();
    if (!plan) {
        return {};
    }
    m_readingScope.reset();
    ScreenUpdate update;
    if (!plan->files.empty()) {
        std::vector<std::u16string> files = plan->files;
        PendingStart start{std::move(files), std::move(*plan)};
        if (m_runs.MayStartRun()) {
            return StartRun(std::move(start), now);
        }
        m_delayedStart = std::move(start);
        update.delayedStartTimer = TimerChange::Start;
        return Answer(std::move(update));
    }
    {
        const std::lock_guard lock(m_resultLock);
        update.publish = m_shown.ShowCheckReport({std::move(*plan), {}, false}, m_upperCase);
    }
    return Answer(std::move(update));
}

// The files and the plan go to the run together, so a run never starts with
// another intake's files.
ScreenUpdate WindowPresenter::StartRun(PendingStart start, uint64_t now) {
    std::vector<AlgorithmSet> digests =
        start.check ? start.check->digestsOf
                    : std::vector<AlgorithmSet>(start.files.size(), start.further);
    // Files handed over to be hashed are checked against the lists beside them.
    m_beside.reset();
    decltype(HashJob::digestsBeside) beside;
    if (!start.check && start.further.Empty()) {
        m_beside = std::make_shared<ListsBeside>();
        beside = [lists = m_beside](const std::u16string& path, const std::atomic<bool>& stop) {
            return lists->DigestsFor(path, stop);
        };
    }
    {
        const std::lock_guard lock(m_resultLock);
        if (start.compare) {
            m_shown.OnCompareStarted();
        } else {
            m_shown.OnRunStarted(std::move(start.check));
        }
    }
    ScreenUpdate update;
    update.progress = 0;
    update.runStarted = true;
    if (m_runs.TakeFiles(std::move(start.files), std::move(digests), std::move(beside)) &&
        m_runs.StartRun(m_upperCase, now)) {
        update.elapsed = ElapsedText(0);
        update.speed = u"";
        update.elapsedTimer = TimerChange::Start;
    }
    return Answer(std::move(update));
}

ScreenUpdate WindowPresenter::Notice(WorkerNotice notice, int value, uint64_t now,
                                     bool noticesWaiting) {
    ScreenUpdate update;
    switch (notice) {
    case WorkerNotice::Started:
        break;
    case WorkerNotice::Finished:
    case WorkerNotice::Stopped:
        // Only the end the worker recorded ends a run, as it recorded it: a
        // notice someone else posts ends nothing and waits for nothing.
        if (const std::optional<WorkerNotice> end = m_bridge.TakeRunEnd()) {
            OnRunEnded(*end == WorkerNotice::Stopped, now, update);
        }
        break;
    case WorkerNotice::TextChanged:
        m_runs.NoteTextChanged();
        break;
    case WorkerNotice::TotalProgress:
        update.progress = value;
        break;
    }
    if (!update.publish) {
        PublishWhenCaughtUp(now, noticesWaiting, update);
    }
    return Answer(std::move(update));
}

// At a run's end: the time and speed of a finished run, a check's report,
// and whether the clipboard's digest is one of the run's.
void WindowPresenter::OnRunEnded(bool stopped, uint64_t now, ScreenUpdate& update) {
    update.closeNow = m_runs.OnRunEnded();
    update.elapsedTimer = TimerChange::Stop;
    if (stopped) {
        m_runs.DropUnpublishedText();
        update.elapsed = u"";
        update.progress = 0;
    } else {
        if (m_runs.TakeUnpublishedText(now)) {
            update.publish = ViewScroll::ToEnd;
        }
        const float seconds = m_runs.ElapsedSeconds(now);
        update.elapsed = ElapsedText(seconds);
        update.speed = FormatAverageSpeed(m_runs.TotalSize(), seconds);
        update.progress = PROGRESS_BAR_FULL;
    }
    {
        const std::lock_guard lock(m_resultLock);
        if (const std::optional<ViewScroll> scroll =
                m_shown.OnRunEnded(m_runs.LastRunResults(), stopped, m_upperCase)) {
            update.publish = scroll;
        }
        // The worker has ended: what it found beside the files is the window's now.
        if (const auto beside = std::exchange(m_beside, nullptr); beside && !stopped) {
            if (auto outcome = beside->OutcomeOf(m_runs.LastRunResults())) {
                update.publish = m_shown.ShowBesideReport(std::move(*outcome), m_upperCase);
            }
        }
    }
    std::optional<std::u16string> verdict;
    if (const std::optional<std::u16string> clipboard = m_outlets.clipboardText()) {
        verdict = ClipboardVerdict(*clipboard, m_runs.LastRunResults());
    }
    update.status = m_status.AfterRun(std::move(verdict));
    if (const std::optional<PendingSave> save = std::exchange(m_pendingSave, std::nullopt)) {
        update.status = stopped ? m_status.SaveStopped(save->path) : WriteChecksumFile(*save);
    }
}

// Publishing costs the window thread far more than a notice costs the worker,
// and more the longer the text is: the text is published once the window has
// caught up with the notices, at most once per the throttle's interval.
void WindowPresenter::PublishWhenCaughtUp(uint64_t now, bool noticesWaiting, ScreenUpdate& update) {
    if (m_runs.ShouldPublish(now, noticesWaiting)) {
        update.publish = ViewScroll::ToEnd;
    }
}

// The tick only refreshes the display; the time comes from the clock. It
// publishes text that no later notice did, within the throttle. A stop is
// asked again, for a read begun just after the last request. A run whose
// worker has ended it while no notice waits lost its end notice (a full
// queue refuses a post), and maybe text notices too: it ends here.
ScreenUpdate WindowPresenter::Tick(uint64_t now, bool noticesWaiting) {
    const std::optional<float> seconds = m_runs.ElapsedAtTick(now);
    if (!seconds) {
        return {};
    }
    ScreenUpdate update;
    if (const std::optional<WorkerNotice> end =
            noticesWaiting ? std::nullopt : m_bridge.TakeRunEnd()) {
        m_runs.NoteTextChanged();
        OnRunEnded(*end == WorkerNotice::Stopped, now, update);
        return Answer(std::move(update));
    }
    if (m_runs.StopRequested()) {
        m_runs.RequestStop();
    }
    update.elapsed = ElapsedText(*seconds);
    PublishWhenCaughtUp(now, false, update);
    return Answer(std::move(update));
}

bool WindowPresenter::StopRun() {
    if (!m_runs.IsRunActive()) {
        return false;
    }
    m_runs.RequestStop();
    return true;
}

bool WindowPresenter::RequestClose() {
    return m_runs.RequestClose();
}

ScreenUpdate WindowPresenter::Clear() {
    if (!Enabled().idle) {
        return {};
    }
    ScreenUpdate update;
    const std::lock_guard lock(m_resultLock);
    const ResultViewController::Cleared cleared = m_shown.Clear(m_runs.Results(), m_upperCase);
    update.publish = cleared.scroll;
    // Clearing may touch only what is shown. The time, the speed and the bar belong to the records
    // and are reset only when these go too.
    if (cleared.recordsToo) {
        m_runs.ClearResults();
        update.elapsed = u"";
        update.speed = u"";
        update.progress = 0;
    }
    return Answer(std::move(update));
}

ScreenUpdate WindowPresenter::SwitchCase() {
    if (!Enabled().idle) {
        return Answer({});
    }
    // Switched only while idle: a run is handed the case at its start and keeps it to its end.
    m_upperCase = !m_upperCase;
    const std::lock_guard lock(m_resultLock);
    ScreenUpdate update;
    update.publish = m_shown.SwitchCase(m_runs.Results(), m_upperCase);
    return Answer(std::move(update));
}

ScreenUpdate WindowPresenter::Verify(const std::u16string& query) {
    if (!Enabled().idle) {
        return {};
    }
    const std::lock_guard lock(m_resultLock);
    ScreenUpdate update;
    update.publish = m_shown.ShowVerifyReport(query, m_runs.Results(), m_upperCase);
    return Answer(std::move(update));
}

bool WindowPresenter::ContextMenuRestartsElevated(bool systemCanElevate) const {
    return m_contextMenu.RestartsElevated(systemCanElevate);
}

ScreenUpdate WindowPresenter::PressContextMenu(const ContextMenuButton::Entry& entry) {
    if (!Enabled().idle) {
        return {};
    }
    // The message below is not worded by m_status, so the label is told that its text gives way.
    m_status.Replaced();
    ScreenUpdate update;
    update.status = GetString(m_contextMenu.Press(entry));
    return Answer(std::move(update));
}

std::optional<std::u16string> WindowPresenter::ProposedChecksumFile() {
    if (!Enabled().save) {
        return std::nullopt;
    }
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::ProposedChecksumFile(m_runs.Results());
}

ScreenUpdate WindowPresenter::SaveChecksumFile(const std::u16string& path, unsigned typeIndex,
                                               FileWriter write, uint64_t now) {
    // The name was proposed in an earlier call, so whether saving is possible is asked again.
    if (!Enabled().save) {
        return {};
    }
    PendingSave save{path, SavedFormOf(path, typeIndex), std::move(write)};
    // Records that lack the chosen form's digest cannot be written out yet, so the save then waits
    // for a new run.
    if (!RecordsHold(m_runs.Results(), save.form)) {
        return SaveAfterRun(std::move(save), now);
    }
    ScreenUpdate update;
    update.status = WriteChecksumFile(save);
    return Answer(std::move(update));
}

// A digest beyond the four needs every file read again: the records and the
// text start over with a run of the same files, and the file is written at
// its end.
ScreenUpdate WindowPresenter::SaveAfterRun(PendingSave save, uint64_t now) {
    PendingStart start;
    // The paths are copied out before ClearResults removes the records that hold them.
    for (const FileHashResult& record : m_runs.Results()) {
        start.files.push_back(record.path);
    }
    start.further.Add(save.form);
    {
        const std::lock_guard lock(m_resultLock);
        m_shown.StartOver();
    }
    m_runs.ClearResults();
    ScreenUpdate update = StartRun(std::move(start), now);
    // Kept only if the run began; otherwise the save would linger and be written at the end of
    // some unrelated run. Setting it after StartRun is early enough, since the end notice is
    // handled in a later call on this same thread.
    if (m_runs.IsRunActive()) {
        m_pendingSave = std::move(save);
    }
    return update;
}

std::u16string WindowPresenter::WriteChecksumFile(const PendingSave& save) {
    // Reads the records, so it may be called only with no run active, as after OnRunEnded has
    // ended the run.
    const ChecksumFileText text = ChecksumFileFor(m_runs.Results(), save.form, save.path);
    return m_status.AfterSave(save.write(save.path, text.bytes), text, save.path);
}

ScreenUpdate WindowPresenter::CopyChecksumLines() {
    if (!Enabled().save) {
        return {};
    }
    const std::list<FileHashResult>& records = m_runs.Results();
    // The form is always SHA-256, and the proposed name serves as the path although no file is
    // written.
    const ChecksumFileText text =
        ChecksumFileFor(records, SavedForm::Sha256, ::ProposedChecksumFile(records));
    ScreenUpdate update;
    update.clipboard = Utf8ToUtf16(text.bytes);
    return update;
}

// Records are read only while no run is active, when no worker appends to them.
EnabledCommands WindowPresenter::Enabled() {
    return EnabledCommandsFor(m_runs.IsRunActive(), m_runs.MayStartRun(), m_listReading.IsReading(),
                              m_runs.Results());
}

void WindowPresenter::Painted(uint64_t costMs) {
    m_runs.NotePaintCost(costMs);
}

std::optional<TextChange> WindowPresenter::TakeChange() {
    const std::lock_guard lock(m_resultLock);
    return m_shown.Pending().TakeChange();
}

// The controls go with an answer only when they changed.
ScreenUpdate WindowPresenter::Answer(ScreenUpdate update) {
    // Must not take m_resultLock: Clear, SwitchCase and Verify call this while holding it, and
    // std::mutex cannot be locked twice by one thread.
    const Controls now = CurrentControls();
    if (now != m_shownControls) {
        // The focus is asked for on the first answer and when running flips. A change of case
        // alone sends the controls without it.
        update.focusOpen = !m_shownControls || m_shownControls->running != now.running;
        update.controls = now;
        m_shownControls = now;
    }
    return update;
}

Controls WindowPresenter::CurrentControls() {
    const EnabledCommands enabled = Enabled();
    return {.enabled = enabled,
            .running = !enabled.idle,
            .clearCaptionKey = m_shown.ClearCaptionKey(),
            .upperCase = m_upperCase,
            .contextMenuCaptionKey = m_contextMenu.CaptionKey(),
            .contextMenuShield = m_contextMenu.ShowsShield()};
}
