#pragma once
#include "app/WorkerNotice.h"
#include "engine/UIBridgeBase.h"
#include "view/HashTextBuffer.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Connects the worker to the window: renders each stage into the result
// view's pending text under the result lock and hands each notice to `post`,
// which must not wait for the window. It never touches a control; the window
// thread publishes the text.
class DialogBridge : public UIBridgeBase {
  public:
    using Post = std::function<void(WorkerNotice notice, int value)>;

    DialogBridge(std::mutex& resultLock, HashTextBuffer& view, Post post);

    void Lock() override;
    void Unlock() override;
    void CalcPreparing() override;
    void CalcPrepared() override;
    void CalcStopped() override;
    void CalcFinished() override;
    void ShowFileName(const FileHashResult& record) override;
    void ShowFileMeta(const FileHashResult& record) override;
    void ShowFileHash(const FileHashResult& record, bool upperCase) override;
    void ShowFileError(const FileHashResult& record) override;
    int GetProgressMax() override;
    void UpdateFileProgress(int value) override;
    void UpdateTotalProgress(int value) override;
    void FileReadFinished() override;
    void FileFinished() override;

    // How the worker ended its run (`Finished` or `Stopped`), once, after it
    // said so and before its notice arrives; nothing while it has not. Only
    // this ends a run on the window: anyone may post a notice of its number.
    std::optional<WorkerNotice> TakeRunEnd();

  private:
    void ShowFinalBody(const FileHashResult& record, bool upperCase);
    void Tell(WorkerNotice notice, int value = 0) const;

    std::mutex& m_resultLock;
    HashTextBuffer& m_view;
    Post m_post;
    // Where the waiting line starts, while it is shown.
    size_t m_waitingLineAt = 0;
    // Where the body of the block being filled in starts in the pending text.
    std::optional<size_t> m_bodyStart;
    // Under the result lock.
    std::optional<WorkerNotice> m_runEnd;
};
