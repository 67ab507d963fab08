// The result view's menu commands that compare files and hash a text.
#include "app/ChooseFiles.h"
#include "app/HashTextDlg.h"
#include "app/MainDialog.h"

#include <optional>

// The menu command can arrive while intake is closed; the check comes first so that no box opens
// for files that would be refused.
void MainDialog::OnCompareFiles() {
    if (!m_presenter->Enabled().intake) {
        return;
    }
    std::optional<std::vector<std::u16string>> paths;
    {
        const auto box = m_presenter->BoxOpen();
        const FileType anyFile = AnyFileType();
        paths = ChooseFiles(m_hWnd, {&anyFile, 1});
    }
    if (paths) {
        Apply(m_presenter->CompareFiles(std::move(*paths), GetTickCount64()));
    }
}

void MainDialog::OnHashText() {
    if (!m_presenter->Enabled().intake) {
        return;
    }
    // The box object outlives the inner scope because its text is read after the guard is
    // released. The hash's end comes back later as WM_TEXT_HASHED.
    CHashTextDlg box;
    INT_PTR answer;
    {
        const auto open = m_presenter->BoxOpen();
        answer = box.DoModal(m_hWnd);
    }
    if (answer == IDOK) {
        Apply(m_presenter->HashText(box.GetText(), box.LineEndsAsLf()));
    }
}
