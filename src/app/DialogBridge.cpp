#include "app/DialogBridge.h"

#include "report/ResultRenderer.h"
#include "strings/WindowsStrings.h"
#include "view/HyperEditHash.h"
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

DialogBridge::DialogBridge(HWND dialog, CCriticalSection* resultLock, CHyperEditHash* view)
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
    }
    Post(UIB_TEXT_CHANGED);
}

void DialogBridge::ShowFileMeta(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        m_shownMeta = ShownMeta{m_pView->GetTextLength(), record.size};
        RenderMetaText(record, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

// The size above the digests is the count they describe: when that differs
// from the length the file had when opened, the size and date lines are
// rendered again, so the block reads as a re-render of the record would.
void DialogBridge::ShowFileHash(const FileHashResult& record, bool upperCase) {
    {
        const BridgeLock lock(*this);
        if (m_shownMeta && m_shownMeta->size != record.size) {
            m_pView->TruncateText(m_shownMeta->start);
            RenderMetaText(record, *m_pView);
        }
        m_shownMeta.reset();
        RenderHashText(record, upperCase, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

void DialogBridge::ShowFileError(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        m_shownMeta.reset();
        RenderErrorText(record, *m_pView);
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
