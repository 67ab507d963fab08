/*
 * Builds the result view's text in a pending buffer and keeps, as a closure, the way to build it
 * again. Without a closure the text is each record's block; ShowReport sets one in place of the
 * blocks, and Follow wraps the current one and adds a tail. A run's start drops the closure and
 * notes the kind of run, which OnRunEnded uses up to choose what follows. Render rebuilds the
 * whole text, while the other paths append to the buffer or empty it.
 */
#include "app/ResultViewController.h"

#include "report/CompareVerdict.h"
#include "report/ResultRenderer.h"
#include "verify/CheckReport.h"
#include "verify/FindInResults.h"

#include <memory>
#include <utility>

const char16_t* ResultViewController::ClearCaptionKey() const {
    return ShowsReport() ? u"MAINDLG_CLEAR_VERIFY" : u"MAINDLG_CLEAR";
}

void ResultViewController::ShowHint(const std::u16string& hint) {
    m_pending.ClearText();
    m_pending.AppendText(hint);
    m_showsHint = true;
}

void ResultViewController::OnRunStarted(std::optional<CheckPlan> check) {
    // Only a hint is cleared: text of earlier runs stays and the new blocks go after it. Taking
    // and resetting the flag in one step keeps the next run from clearing this one's text.
    if (std::exchange(m_showsHint, false)) {
        m_pending.ClearText();
    }
    m_report = nullptr;
    m_check = std::move(check);
    m_compare = false;
}

void ResultViewController::OnCompareStarted() {
    OnRunStarted();
    m_compare = true;
}

ViewScroll ResultViewController::ShowTextBlock(HashedText text, bool upperCase) {
    if (std::exchange(m_showsHint, false)) {
        m_pending.ClearText();
    }
    // A std::function copies what it captures, and a later Follow copies this closure into its
    // own; through the shared pointer the copies hold one text.
    const auto shown = std::make_shared<const HashedText>(std::move(text));
    return Follow([shown](bool upper, ResultSink& view) { RenderTextBlock(*shown, upper, view); },
                  upperCase);
}

ViewScroll ResultViewController::Follow(std::function<void(bool, ResultSink&)> tail,
                                        bool upperCase) {
    Report before = std::move(m_report);
    // The closures nest. With a compare's verdict and then a text block shown, the outer closure
    // calls the verdict's, which renders the records and the verdict, and then adds the text, so
    // the order stays as it was.
    m_report = [before, tail](const Records& records, bool upper, ResultSink& view) {
        if (before) {
            before(records, upper, view);
        } else {
            for (const FileHashResult& record : records) {
                RenderResultText(record, upper, view);
            }
        }
        tail(upper, view);
    };
    tail(upperCase, m_pending);
    m_pending.Settle();
    return ViewScroll::ToEnd;
}

void ResultViewController::StartOver() {
    m_showsHint = false;
    m_report = nullptr;
    m_check.reset();
    m_compare = false;
    m_pending.ClearText();
}

std::optional<ViewScroll> ResultViewController::OnRunEnded(RecordRange run, bool stopped,
                                                           bool upperCase) {
    // Reset even when the run was stopped. A compare carries no plan, so a stopped one goes on to
    // OnRunStopped below.
    if (std::exchange(m_compare, false) && !stopped) {
        // Worked out once from this run's records, so a later rendering gives the same lines
        // whatever the record list then holds.
        const auto verdict = std::make_shared<const CompareVerdict>(
            CompareRecords(std::vector<FileHashResult>(run.begin(), run.end())));
        return Follow(
            [verdict](bool, ResultSink& view) {
                for (const std::u16string& line : verdict->lines) {
                    view.AppendText(line + u"\r\n");
                }
            },
            upperCase);
    }
    if (!m_check) {
        return stopped ? std::optional(OnRunStopped()) : std::nullopt;
    }
    CheckOutcome outcome = OutcomeOfRun(std::move(*m_check), run, stopped);
    // Moving the plan out leaves the optional engaged; only this reset makes it read as no check.
    m_check.reset();
    return ShowCheckReport(std::move(outcome), upperCase);
}

// The report is rendered from its own copy of the run's records, so a case
// switch renders it again the same.
ViewScroll ResultViewController::ShowCheckReport(CheckOutcome outcome, bool upperCase) {
    const auto shown = std::make_shared<const CheckOutcome>(std::move(outcome));
    // An empty record list is enough, as the closure ignores it and reads the outcome.
    return ShowReport([shown](const Records&, bool upper,
                              ResultSink& view) { RenderCheckReport(*shown, upper, view); },
                      {}, upperCase);
}

ViewScroll ResultViewController::ShowBesideReport(CheckOutcome outcome, bool upperCase) {
    const auto shown = std::make_shared<const CheckOutcome>(std::move(outcome));
    return Follow([shown](bool upper, ResultSink& view) { RenderCheckReport(*shown, upper, view); },
                  upperCase);
}

ViewScroll ResultViewController::OnRunStopped() {
    m_pending.AppendText(u"\r\n");
    return ViewScroll::ToEnd;
}

// The hint does not come back after an emptying Clear.
ResultViewController::Cleared ResultViewController::Clear(const Records& records, bool upperCase) {
    if (ShowsReport()) {
        // Must precede Render, which chooses between report and records by this field.
        m_report = nullptr;
        Render(records, upperCase);
        return {false, ViewScroll::ToEnd};
    }
    m_showsHint = false;
    m_pending.ClearText();
    return {true, ViewScroll::None};
}

std::optional<ViewScroll> ResultViewController::ShowVerifyReport(const std::u16string& query,
                                                                 const Records& records,
                                                                 bool upperCase) {
    const std::u16string trimmed = TrimVerifyQuery(query);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // Captures the query, not its matches: each rendering searches the records it is handed.
    return ShowReport([trimmed](const Records& all, bool upper,
                                ResultSink& view) { FindInResults(trimmed, all, upper, view); },
                      records, upperCase);
}

// The report is shown from its top and keeps its place on a case switch.
ViewScroll ResultViewController::ShowReport(Report report, const Records& records, bool upperCase) {
    m_report = std::move(report);
    Render(records, upperCase);
    return ViewScroll::None;
}

ViewScroll ResultViewController::SwitchCase(const Records& records, bool upperCase) {
    Render(records, upperCase);
    return ViewScroll::KeepFirstLine;
}

// A rendered text is final: once the view has taken it, the buffer lets it go.
void ResultViewController::Render(const Records& records, bool upperCase) {
    m_showsHint = false;
    m_pending.ClearText();
    if (m_report) {
        m_report(records, upperCase, m_pending);
    } else {
        for (const FileHashResult& record : records) {
            RenderResultText(record, upperCase, m_pending);
        }
    }
    m_pending.Settle();
}
