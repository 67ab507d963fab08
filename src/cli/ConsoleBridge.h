#pragma once
#include "cli/QuietBridge.h"
#include "report/ResultSink.h"

#include <cstdint>

// Writes each file's block to standard output as the run goes, the same text
// the window shows, with a percentage on a terminal for long files. The name
// line is written at once; the rest of the block when the record is final,
// as the record renders then, since standard output cannot take a line back.
class ConsoleBridge : public QuietBridge, private ResultSink {
  public:
    explicit ConsoleBridge(bool showProgress) : m_showProgress(showProgress) {}

    bool AnyFailed() const { return m_anyFailed; }

    void CalcStopped() override { Flush(); }
    void ShowFileName(const FileHashResult& record) override;
    void ShowFileMeta(const FileHashResult& record) override;
    void ShowFileHash(const FileHashResult& record, bool upperCase) override;
    void ShowFileError(const FileHashResult& record) override;
    void UpdateFileProgress(int value) override;
    void FileReadFinished() override;

  private:
    void AppendText(std::u16string_view text) override;
    void AppendHash(std::u16string_view text) override { AppendText(text); }
    void WriteFinalBody(const FileHashResult& record, bool upperCase);
    void Flush();
    void ClearProgress();

    // Files smaller than this finish too quickly for a percentage to help.
    static constexpr uint64_t PROGRESS_MIN_SIZE = 64ull << 20;

    bool m_showProgress;
    bool m_progressShown = false;
    bool m_progressWanted = false;
    bool m_anyFailed = false;
    // The block's text not yet written: the size and date lines wait here
    // for the record to be final, and a stopped run writes them as they are.
    std::u16string m_pending;
};
