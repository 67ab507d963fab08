// Files from another process and dropped files; the Open button is among the
// commands, the command line in the initialisation.
#include "app/CopyDataPayload.h"
#include "app/MainDialog.h"
#include "shell/CopyDataKinds.h"
#include "win/DroppedPaths.h"

BOOL MainDialog::OnCopyData(const COPYDATASTRUCT* payload) {
    if (!payload ||
        (payload->dwData != COPYDATA_HASH_FILES && payload->dwData != COPYDATA_CHECK_LISTS &&
         payload->dwData != COPYDATA_COMPARE_FILES)) {
        return FALSE;
    }
    SetForegroundWindow(m_hWnd);
    std::vector<std::u16string> paths = CopyDataPaths(payload->lpData, payload->cbData);
    const ScreenUpdate update = payload->dwData == COPYDATA_CHECK_LISTS
                                    ? m_presenter->CheckLists(std::move(paths))
                                : payload->dwData == COPYDATA_COMPARE_FILES
                                    ? m_presenter->CompareFiles(std::move(paths), GetTickCount64())
                                    : m_presenter->TakeFiles(std::move(paths), GetTickCount64());
    Apply(update);
    return update.accepted;
}

// A path too long to open becomes a failed record.
void MainDialog::OnDropFiles(HDROP drop) {
    if (!m_presenter->Enabled().intake) {
        DragFinish(drop);
        return;
    }
    DragAcceptFiles(m_hWnd, FALSE);
    std::vector<std::u16string> paths = DroppedPaths(drop);
    DragFinish(drop);
    DragAcceptFiles(m_hWnd, TRUE);
    Apply(m_presenter->TakeFiles(std::move(paths), GetTickCount64()));
}
