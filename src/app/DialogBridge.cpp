#include "app/DialogBridge.h"

#include "report/ResultRenderer.h"
#include "strings/WindowsStrings.h"

#include <utility>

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

DialogBridge::DialogBridge(std::mutex& resultLock, HashTextBuffer& view, Post post)
    : m_resultLock(resultLock), m_view(view), m_post(std::move(post)) {}

void DialogBridge::Tell(WorkerNotice notice, int value) const {
    m_post(notice, value);
}

void DialogBridge::Lock() {
    m_resultLock.lock();
}

void DialogBridge::Unlock() {
    m_resultLock.unlock();
}

// Shows a waiting line below the earlier text while the worker measures the
// files.
void DialogBridge::CalcPreparing() {
    Tell(WorkerNotice::Started);
    {
        const BridgeLock lock(*this);
        m_waitingLineAt = m_view.GetTextLength();
        m_view.AppendText(GetString(u"MAINDLG_WAITING_START"));
        m_view.AppendText(u"\r\n");
    }
    Tell(WorkerNotice::TextChanged);
}

// Takes the waiting line away; the next text notice shows the result.
void DialogBridge::CalcPrepared() {
    const BridgeLock lock(*this);
    m_view.TruncateText(m_waitingLineAt);
    m_view.Settle();
}

void DialogBridge::CalcStopped() {
    {
        const BridgeLock lock(*this);
        m_runEnd = WorkerNotice::Stopped;
    }
    Tell(WorkerNotice::Stopped);
}

void DialogBridge::CalcFinished() {
    {
        const BridgeLock lock(*this);
        m_runEnd = WorkerNotice::Finished;
    }
    Tell(WorkerNotice::Finished);
}

std::optional<WorkerNotice> DialogBridge::TakeRunEnd() {
    const BridgeLock lock(*this);
    return std::exchange(m_runEnd, std::nullopt);
}

void DialogBridge::ShowFileName(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        RenderNameText(record, m_view);
        m_bodyStart = m_view.GetTextLength();
    }
    Tell(WorkerNotice::TextChanged);
}

void DialogBridge::ShowFileMeta(const FileHashResult& record) {
    {
        const BridgeLock lock(*this);
        RenderMetaText(record, m_view);
    }
    Tell(WorkerNotice::TextChanged);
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
// failed keeps no size and date lines. The finished block is settled.
void DialogBridge::ShowFinalBody(const FileHashResult& record, bool upperCase) {
    {
        const BridgeLock lock(*this);
        if (m_bodyStart) {
            m_view.TruncateText(*m_bodyStart);
        }
        m_bodyStart.reset();
        RenderResultBody(record, upperCase, m_view);
        m_view.Settle();
    }
    Tell(WorkerNotice::TextChanged);
}

int DialogBridge::GetProgressMax() {
    return PROGRESS_PERCENT;
}

void DialogBridge::UpdateFileProgress(int) {}

void DialogBridge::UpdateTotalProgress(int value) {
    Tell(WorkerNotice::TotalProgress, value);
}

void DialogBridge::FileReadFinished() {}

void DialogBridge::FileFinished() {}
