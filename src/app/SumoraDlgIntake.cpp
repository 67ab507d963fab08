#include "app/CopyDataPayload.h"
#include "app/SplitArguments.h"
#include "app/SumoraDlg.h"

void CSumoraDlg::ClearFileList() {
    m_job.paths.clear();
    m_job.fileCount = 0;
}

// Every start-up token is a path, empty ones included; the worker reports
// what cannot be opened.
void CSumoraDlg::TakeStartupFiles() {
    ClearFileList();
    for (std::u16string& token : SplitArguments(m_startupArguments)) {
        m_job.paths.push_back(std::move(token));
        ++m_job.fileCount;
    }
}

BOOL CSumoraDlg::OnCopyData(HWND, const COPYDATASTRUCT* payload) {
    if (!payload || payload->dwData != 0)
        return FALSE;
    SetForegroundWindow(m_hWnd);
    if (IsRunActive())
        return FALSE;
    ClearFileList();
    for (std::u16string& path : CopyDataPaths(payload->lpData, payload->cbData)) {
        m_job.paths.push_back(std::move(path));
        ++m_job.fileCount;
    }
    if (m_job.fileCount > 0)
        StartCalculation();
    return TRUE;
}

// Paths are read at their full length: a path cut short could name another
// file, while a too-long one becomes a failed record.
void CSumoraDlg::OnDropFiles(HDROP drop) {
    if (IsRunActive()) {
        DragFinish(drop);
        return;
    }
    DragAcceptFiles(m_hWnd, FALSE);
    ClearFileList();
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    m_job.fileCount = count;
    for (UINT i = 0; i < count; ++i) {
        std::u16string path(DragQueryFileW(drop, i, nullptr, 0) + 1, u'\0');
        const UINT copied = DragQueryFileW(drop, i, reinterpret_cast<wchar_t*>(path.data()),
                                           static_cast<UINT>(path.size()));
        path.resize(copied);
        m_job.paths.push_back(std::move(path));
    }
    DragFinish(drop);
    DragAcceptFiles(m_hWnd, TRUE);
    StartCalculation();
}
