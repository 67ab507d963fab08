#pragma once
#include "checksums/CheckOutcome.h"
#include "engine/FileHashResult.h"
#include "engine/RecordRange.h"
#include "report/ResultSink.h"
#include "report/TextBlock.h"
#include "view/HashTextBuffer.h"
#include "view/ViewScroll.h"

#include <functional>
#include <list>
#include <optional>
#include <string>

// What the main window's result view shows, without the window: every
// record's block, or a report that the Clear button takes back (the verify
// report, a check's report); the Clear caption; and where the view scrolls
// after each change. It owns the view's pending text, to which the worker's
// bridge adds the blocks of a run. The window thread makes every call under
// its result lock, then publishes the pending text scrolled as answered.
// Apart from a run's end, the calls are for idle times only.
class ResultViewController {
  public:
    using Records = std::list<FileHashResult>;

    HashTextBuffer& Pending() { return m_pending; }
    const HashTextBuffer& Pending() const { return m_pending; }

    bool ShowsReport() const { return static_cast<bool>(m_report); }
    // The Clear button's caption key.
    const char16_t* ClearCaptionKey() const;

    // The hint shown before the first run.
    void ShowHint(const std::u16string& hint);
    // The hint gives way to the run's blocks; a report on screen stays and
    // the blocks follow it, but Clear no longer takes it back. A check's run
    // comes with its plan.
    void OnRunStarted(std::optional<CheckPlan> check = std::nullopt);
    // A compare's run: at its end, unless stopped, its verdict follows the blocks.
    void OnCompareStarted();
    // A text's block follows what is shown.
    ViewScroll ShowTextBlock(HashedText text, bool upperCase);
    // A save that hashes every file again: the text starts empty, as the
    // records do, and the run's blocks take its place.
    void StartOver();
    // A run has ended. A check's report takes the place of its blocks, shown
    // from its top, stopped or not; another stopped run is as OnRunStopped;
    // another finished run changes nothing.
    std::optional<ViewScroll> OnRunEnded(RecordRange run, bool stopped, bool upperCase);
    // A check with no file to hash: its report at once.
    ViewScroll ShowCheckReport(CheckOutcome outcome, bool upperCase);
    // The check of the run's files by the lists beside them follows what is
    // shown, as a compare's verdict does.
    ViewScroll ShowBesideReport(CheckOutcome outcome, bool upperCase);
    // A stopped run's text ends with one more line break.
    ViewScroll OnRunStopped();

    // The Clear button: a report gives way to every record's block, scrolled
    // to the end; otherwise the text is emptied, and the caller empties the
    // records and the run's displays too.
    struct Cleared {
        bool recordsToo;
        ViewScroll scroll;
    };
    Cleared Clear(const Records& records, bool upperCase);
    // Verify: the report for the query without the white space around it,
    // shown from its top; a blank query changes nothing.
    std::optional<ViewScroll> ShowVerifyReport(const std::u16string& query, const Records& records,
                                               bool upperCase);
    // The case switch: what is shown, rendered again in the chosen case.
    ViewScroll SwitchCase(const Records& records, bool upperCase);

  private:
    using Report = std::function<void(const Records& records, bool upperCase, ResultSink& view)>;

    ViewScroll ShowReport(Report report, const Records& records, bool upperCase);
    // Appends `tail` to what is shown; a case switch renders both again,
    // and Clear takes the tail back.
    ViewScroll Follow(std::function<void(bool upperCase, ResultSink& view)> tail, bool upperCase);
    void Render(const Records& records, bool upperCase);

    HashTextBuffer m_pending;
    // Empty while the view shows the records' blocks.
    Report m_report;
    // The plan of the check that the current run is.
    std::optional<CheckPlan> m_check;
    // Whether the current run compares its files.
    bool m_compare = false;
    // Known by what was shown, not by the text: a file's block could read the same.
    bool m_showsHint = false;
};
