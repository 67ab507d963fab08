#include "cli/FileOutcome.h"

#include "engine/HashJob.h"
#include "engine/UIBridgeBase.h"
#include "report/ResultRenderer.h"
#include "report/ResultSink.h"

namespace {

// Keeps what the worker announces for one file instead of showing it.
class OutcomeCollector : public UIBridgeBase, private ResultSink {
  public:
    FileOutcome& Outcome() { return m_outcome; }

    void Lock() override {}
    void Unlock() override {}
    void CalcPreparing() override {}
    void CalcPrepared() override {}
    void CalcStopped() override {}
    void CalcFinished() override {}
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
    int GetProgressMax() override { return 100; }
    void UpdateFileProgress(int) override {}
    void UpdateTotalProgress(int) override {}
    void FileReadFinished() override {}
    void FileFinished() override {}

  private:
    void AppendText(const std::u16string& text) override { m_outcome.blockText += text; }
    void AppendHash(const std::u16string& text) override { AppendText(text); }

    FileOutcome m_outcome;
};

} // namespace

FileOutcome HashOneFile(const std::u16string& path, bool upperCase, bool digestHelper) {
    OutcomeCollector collector;
    HashJob job;
    job.bridge = &collector;
    job.paths = {path};
    job.fileCount = 1;
    job.digestHelper = digestHelper;
    job.MarkStarting(upperCase);
    HashThreadProc(&job);
    return std::move(collector.Outcome());
}
