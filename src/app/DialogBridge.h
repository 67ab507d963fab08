#pragma once
#include "engine/UIBridgeBase.h"
#include "view/HashTextBuffer.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class CCriticalSection;

// The worker's notices to the main dialog: posted, never sent.
constexpr UINT WM_UIBRIDGE = WM_USER + 1;
constexpr WPARAM UIB_CALC_STARTED = WM_USER + 2;
constexpr WPARAM UIB_CALC_FINISHED = WM_USER + 3;
constexpr WPARAM UIB_CALC_STOPPED = WM_USER + 4;
constexpr WPARAM UIB_TEXT_CHANGED = WM_USER + 5;
constexpr WPARAM UIB_TOTAL_PROGRESS = WM_USER + 7;

// Connects the worker to the main dialog: renders each stage into the result
// view's pending text under the dialog's result lock and posts WM_UIBRIDGE.
// It never touches a control; the window thread publishes the text.
class DialogBridge : public UIBridgeBase {
  public:
    DialogBridge(HWND dialog, CCriticalSection* resultLock, HashTextBuffer* view);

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

  private:
    void ShowFinalBody(const FileHashResult& record, bool upperCase);
    void Post(WPARAM subCode, LPARAM value = 0) const;

    HWND m_hDlg;
    CCriticalSection* m_pResultLock;
    HashTextBuffer* m_pView;
    std::vector<LinkRange> m_savedRanges;
    std::u16string m_savedText;
    // Where the body of the block being filled in starts in the pending text.
    std::optional<size_t> m_bodyStart;
};
