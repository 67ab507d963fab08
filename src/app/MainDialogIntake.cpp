// Files from another process and dropped files; the Open button is among the
// commands, the command line in the initialisation.
#include "app/CopyDataPayload.h"
#include "app/MainDialog.h"
#include "shell/CopyDataKinds.h"
#include "win/DroppedPaths.h"

bool MainDialog::TakeFilesAndStart(std::vector<std::u16string> paths) {
    if (!m_runs->TakeFiles(std::move(paths))) {
        return false;
    }
    if (m_runs->FileCount() > 0) {
        StartCalculation();
    }
    return true;
}

BOOL MainDialog::OnCopyData(HWND, const COPYDATASTRUCT* payload) {
    if (!payload ||
        (payload->dwData != COPYDATA_HASH_FILES && payload->dwData != COPYDATA_CHECK_LISTS)) {
        return FALSE;
    }
    SetForegroundWindow(m_hWnd);
    std::vector<std::u16string> paths = CopyDataPaths(payload->lpData, payload->cbData);
    if (payload->dwData == COPYDATA_CHECK_LISTS) {
        return CheckListsAndStart(paths);
    }
    return TakeFilesAndStart(std::move(paths));
}

// A path too long to open becomes a failed record.
void MainDialog::OnDropFiles(HDROP drop) {
    if (!m_runs->MayStartRun()) {
        DragFinish(drop);
        return;
    }
    DragAcceptFiles(m_hWnd, FALSE);
    std::vector<std::u16string> paths = DroppedPaths(drop);
    DragFinish(drop);
    DragAcceptFiles(m_hWnd, TRUE);
    TakeFilesAndStart(std::move(paths));
}
