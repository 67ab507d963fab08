#include "cli/FileOutcome.h"

#include "cli/QuietBridge.h"
#include "cli/WorkerRun.h"
#include "report/ResultRenderer.h"
#include "report/ResultSink.h"

namespace {

// Keeps what the worker announces for one file instead of showing it.
class OutcomeCollector : public QuietBridge, private ResultSink {
  public:
    FileOutcome& Outcome() { return m_outcome; }

    void ShowFileName(const FileHashResult& record) override { RenderNameText(record, *this); }
    void ShowFileMeta(const FileHashResult& record) override { RenderMetaText(record, *this); }
    void ShowFileHash(const FileHashResult& record, bool upperCase) override {
        RenderHashText(record, upperCase, *this);
        m_outcome.record = record;
    }
    void ShowFileError(const FileHashResult& record) override {
        RenderErrorText(record, *this);
        m_outcome.record = record;
    }

  private:
    void AppendText(const std::u16string& text) override { m_outcome.blockText += text; }
    void AppendHash(const std::u16string& text) override { AppendText(text); }

    FileOutcome m_outcome;
};

} // namespace

FileOutcome HashOneFile(const std::u16string& path, bool upperCase, bool digestHelper) {
    OutcomeCollector collector;
    RunWorker(collector, {path}, upperCase, digestHelper);
    return std::move(collector.Outcome());
}
