#include "cli/ConsoleBridge.h"

#include "cli/Console.h"
#include "report/ResultRenderer.h"

#include <string>

void ConsoleBridge::ShowFileName(const FileHashResult& record) {
    RenderNameText(record, *this);
    Flush();
}

// Standard output cannot take a line back, so the size line is held until
// the digests show how many bytes were read (/proc reports none).
void ConsoleBridge::ShowFileMeta(const FileHashResult& record) {
    RenderMetaText(record, *this);
    m_heldMetaSize = record.size;
    m_progressWanted = m_showProgress && record.size >= PROGRESS_MIN_SIZE;
}

void ConsoleBridge::ShowFileHash(const FileHashResult& record, bool upperCase) {
    if (m_heldMetaSize && *m_heldMetaSize != record.size) {
        m_pending.clear();
        RenderMetaText(record, *this);
    }
    RenderHashText(record, upperCase, *this);
    Flush();
}

void ConsoleBridge::ShowFileError(const FileHashResult& record) {
    ClearProgress();
    RenderErrorText(record, *this);
    Flush();
    m_anyFailed = true;
}

void ConsoleBridge::UpdateFileProgress(int value) {
    if (!m_progressWanted) {
        return;
    }
    std::string percent = std::to_string(value);
    WriteErr(percent.insert(0, 1, '\r').append(1, '%'));
    m_progressShown = true;
}

void ConsoleBridge::FileReadFinished() {
    ClearProgress();
}

void ConsoleBridge::ClearProgress() {
    if (m_progressShown) {
        WriteErr("\r    \r");
    }
    m_progressShown = false;
    m_progressWanted = false;
}

void ConsoleBridge::AppendText(const std::u16string& text) {
    m_pending += text;
}

void ConsoleBridge::Flush() {
    WriteOut(m_pending);
    m_pending.clear();
    m_heldMetaSize.reset();
}
