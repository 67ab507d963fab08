#pragma once
#include "cli/QuietBridge.h"
#include "report/ResultSink.h"

#include <cstdint>
#include <optional>

// Writes each stage of a run to standard output as it happens, the same text
// blocks the window shows, with a percentage on a terminal for long files.
// The size and date lines wait for the digests, whose byte count they show.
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
    void AppendText(const std::u16string& text) override;
    void AppendHash(const std::u16string& text) override { AppendText(text); }
    void Flush();
    void ClearProgress();

    // Files smaller than this finish too quickly for a percentage to help.
    static constexpr uint64_t PROGRESS_MIN_SIZE = 64ull << 20;

    bool m_showProgress;
    bool m_progressShown = false;
    bool m_progressWanted = false;
    bool m_anyFailed = false;
    std::u16string m_pending;
    // The size in the held size line, while one is held.
    std::optional<uint64_t> m_heldMetaSize;
};
