#pragma once
#include "engine/FileHashResult.h"

// Progress in percent: the fixed scale of the worker's progress by files,
// and the scale every bridge of this program answers from GetProgressMax.
constexpr int PROGRESS_PERCENT = 100;

// The worker's only channel to a user interface. All operations but the
// destructor run on the worker thread, in the order the worker documents.
class UIBridgeBase {
  public:
    virtual ~UIBridgeBase() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
    virtual void CalcPreparing() = 0;
    virtual void CalcPrepared() = 0;
    virtual void CalcStopped() = 0;
    virtual void CalcFinished() = 0;
    virtual void ShowFileName(const FileHashResult& record) = 0;
    virtual void ShowFileMeta(const FileHashResult& record) = 0;
    virtual void ShowFileHash(const FileHashResult& record, bool upperCase) = 0;
    virtual void ShowFileError(const FileHashResult& record) = 0;
    virtual int GetProgressMax() = 0;
    virtual void UpdateFileProgress(int value) = 0;
    virtual void UpdateTotalProgress(int value) = 0;
    virtual void FileReadFinished() = 0;
    virtual void FileFinished() = 0;
};
