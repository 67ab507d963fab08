#pragma once
#include "engine/UIBridgeBase.h"

// A bridge that shows nothing: the base of the command line's bridges, which
// override only what they show. Progress is counted in percent.
class QuietBridge : public UIBridgeBase {
  public:
    void Lock() override {}
    void Unlock() override {}
    void CalcPreparing() override {}
    void CalcPrepared() override {}
    void CalcStopped() override {}
    void CalcFinished() override {}
    void ShowFileName(const FileHashResult&) override {}
    void ShowFileMeta(const FileHashResult&) override {}
    void ShowFileHash(const FileHashResult&, bool) override {}
    void ShowFileError(const FileHashResult&) override {}
    int GetProgressMax() override { return PROGRESS_PERCENT; }
    void UpdateFileProgress(int) override {}
    void UpdateTotalProgress(int) override {}
    void FileReadFinished() override {}
    void FileFinished() override {}
};
