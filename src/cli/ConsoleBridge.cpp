#include "cli/ConsoleBridge.h"

#include "cli/Console.h"
#include "report/ResultRenderer.h"

#include <string>

void ConsoleBridge::ShowFileName(const FileHashResult& record) {
    RenderNameText(record, *this);
    Flush();
}

void ConsoleBridge::ShowFileMeta(const FileHashResult& record) {
    RenderMetaText(record, *this);
    m_progressWanted = m_showProgress && record.size >= PROGRESS_MIN_SIZE;
}

void ConsoleBridge::ShowFileHash(const FileHashResult& record, bool upperCase) {
    WriteFinalBody(record, upperCase);
}

// An error block holds no digests, so the case does not matter.
void ConsoleBridge::ShowFileError(const FileHashResult& record) {
    ClearProgress();
    WriteFinalBody(record, false);
    m_anyFailed = true;
}

// The final record's body in place of the lines held back: the size above the
// digests is the count they describe (/proc reports none), and a file whose
// read failed keeps no size and date lines.
void ConsoleBridge::WriteFinalBody(const FileHashResult& record, bool upperCase) {
    m_pending.clear();
    RenderResultBody(record, upperCase, *this);
    Flush();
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

void ConsoleBridge::AppendText(std::u16string_view text) {
    m_pending += text;
}

void ConsoleBridge::Flush() {
    WriteOut(m_pending);
    m_pending.clear();
}
