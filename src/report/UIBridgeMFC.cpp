#include "report/UIBridgeMFC.h"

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

UIBridgeMFC::UIBridgeMFC(HWND dialog, CCriticalSection* resultLock, CHyperEditHash* view)
    : m_hDlg(dialog), m_pResultLock(resultLock), m_pView(view) {}

void UIBridgeMFC::Post(WPARAM subCode, LPARAM value) const {
    PostMessageW(m_hDlg, WM_UIBRIDGE, subCode, value);
}

void UIBridgeMFC::Lock() {
    m_pResultLock->lock();
}

void UIBridgeMFC::Unlock() {
    m_pResultLock->unlock();
}

// Shows a waiting line while the worker measures the files; on the first run
// it replaces the start-up hint.
void UIBridgeMFC::CalcPreparing() {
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
void UIBridgeMFC::CalcPrepared() {
    const BridgeLock lock(*this);
    m_pView->ClearText();
    m_pView->AppendText(m_savedText);
    m_pView->SetHashRanges(m_savedRanges);
}

void UIBridgeMFC::CalcStopped() {
    Post(UIB_CALC_STOPPED);
}

void UIBridgeMFC::CalcFinished() {
    Post(UIB_CALC_FINISHED);
}

void UIBridgeMFC::ShowFileName(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        RenderNameText(record, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

void UIBridgeMFC::ShowFileMeta(const FileHashResult& record) {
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
void UIBridgeMFC::ShowFileHash(const FileHashResult& record, bool upperCase) {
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

void UIBridgeMFC::ShowFileError(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        m_shownMeta.reset();
        RenderErrorText(record, *m_pView);
    }
    Post(UIB_TEXT_CHANGED);
}

int UIBridgeMFC::GetProgressMax() {
    return 100;
}

void UIBridgeMFC::UpdateFileProgress(int) {}

void UIBridgeMFC::UpdateTotalProgress(int value) {
    Post(UIB_TOTAL_PROGRESS, static_cast<LPARAM>(value));
}

void UIBridgeMFC::FileReadFinished() {}

void UIBridgeMFC::FileFinished() {}
