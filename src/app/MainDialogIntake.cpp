// Files from another process and dropped files; the Open button is among the
// commands, the command line in the initialisation.
#include "app/CopyDataPayload.h"
#include "app/MainDialog.h"

bool MainDialog::TakeFilesAndStart(std::vector<std::u16string> paths) {
    if (!m_runs->TakeFiles(std::move(paths)))
        return false;
    if (m_runs->FileCount() > 0)
        StartCalculation();
    return true;
}

BOOL MainDialog::OnCopyData(HWND, const COPYDATASTRUCT* payload) {
    if (!payload || payload->dwData != 0)
        return FALSE;
    SetForegroundWindow(m_hWnd);
    return TakeFilesAndStart(CopyDataPaths(payload->lpData, payload->cbData));
}

// Paths are read at their full length: a path cut short could name another
// file, while a too-long one becomes a failed record.
void MainDialog::OnDropFiles(HDROP drop) {
    if (!m_runs->MayStartRun()) {
        DragFinish(drop);
        return;
    }
    DragAcceptFiles(m_hWnd, FALSE);
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::u16string> paths;
    for (UINT i = 0; i < count; ++i) {
        std::u16string path(DragQueryFileW(drop, i, nullptr, 0) + 1, u'\0');
        const UINT copied = DragQueryFileW(drop, i, reinterpret_cast<wchar_t*>(path.data()),
                                           static_cast<UINT>(path.size()));
        path.resize(copied);
        paths.push_back(std::move(path));
    }
    DragFinish(drop);
    DragAcceptFiles(m_hWnd, TRUE);
    TakeFilesAndStart(std::move(paths));
}
