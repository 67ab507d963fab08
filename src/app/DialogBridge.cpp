#include "app/DialogBridge.h"

#include "report/ResultRenderer.h"
#include "strings/WindowsStrings.h"
#include "win/CriticalSection.h"

using WindowsStrings::GetString;

namespace {

// Holds the bridge's lock through its own Lock and Unlock for a scope.
class BridgeLock {
  public:
    explicit BridgeLock(UIBridgeBase& bridge) : m_bridge(bridge) { m_bridge.Lock(); }
    ~BridgeLock() { m_bridge.Unlock(); }
    BridgeLock(const BridgeLock&) = delete;
    BridgeLock& operator=(const BridgeLock&) = delete;

  private:
    UIBridgeBase& m_bridge;
};

} // namespace

DialogBridge::DialogBridge(HWND dialog, CCriticalSection* resultLock, HashTextBuffer* view)
    : m_hDlg(dialog), m_pResultLock(resultLock), m_pView(view) {}

void DialogBridge::Post(WPARAM subCode, LPARAM value) const {
    PostMessageW(m_hDlg, WM_UIBRIDGE, subCode, value);
}

void DialogBridge::Lock() {
    m_pResultLock->lock();
}

void DialogBridge::Unlock() {
    m_pResultLock->unlock();
}

// Shows a waiting line while the worker measures the files; on the first run
// it replaces the start-up hint.
void DialogBridge::CalcPreparing() {
    Post(UIB_CALC_STARTED);
    {
        const BridgeLock lock(*this);
        m_savedText = m_pView->GetText();
        m_pView->GetHashRanges(m_savedRanges);
        if (m_savedText == GetString(u"MAINDLG_INITINFO")) {
            m_savedText.clear();
            m_savedRanges.clear();
            m_pView->ClearText();
        }
        m_pView->AppendText(GetString(u"MAINDLG_WAITING_START"));
        m_pView->AppendText(u"\r\n");
    }
    Post(UIB_TEXT_CHANGED);
}

// Takes the waiting line away; the next text notice shows the result.
void DialogBridge::CalcPrepared() {
    const BridgeLock lock(*this);
    m_pView->ClearText();
    m_pView->AppendText(m_savedText);
    m_pView->SetHashRanges(m_savedRanges);
}

void DialogBridge::CalcStopped() {
    Post(UIB_CALC_STOPPED);
}

void DialogBridge::CalcFinished() {
    Post(UIB_CALC_FINISHED);
}

void DialogBridge::ShowFileName(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        RenderNameText(record, *m_pView);
        m_bodyStart = m_pView->GetTextLength();
    }
    Post(UIB_TEXT_CHANGED);
}

void DialogBridge::ShowFileMeta(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        RenderMetaText(record, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

void DialogBridge::ShowFileHash(const FileHashResult& record, bool upperCase) {
    ShowFinalBody(record, upperCase);
}

// An error block holds no digests, so the case does not matter.
void DialogBridge::ShowFileError(const FileHashResult& record) {
    ShowFinalBody(record, false);
}

// The final record's body takes the place of the pieces shown while it was
// filled in, so the block reads exactly as a re-render of the record: the
// size above the digests is the count they describe, and a file whose read
// failed keeps no size and date lines.
void DialogBridge::ShowFinalBody(const FileHashResult& record, bool upperCase) {
    {
        const BridgeLock lock(*this);
        if (m_bodyStart) {
            m_pView->TruncateText(*m_bodyStart);
        }
        m_bodyStart.reset();
        RenderResultBody(record, upperCase, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

int DialogBridge::GetProgressMax() {
    return PROGRESS_PERCENT;
}

void DialogBridge::UpdateFileProgress(int) {}

void DialogBridge::UpdateTotalProgress(int value) {
    Post(UIB_TOTAL_PROGRESS, static_cast<LPARAM>(value));
}

void DialogBridge::FileReadFinished() {}

void DialogBridge::FileFinished() {}
