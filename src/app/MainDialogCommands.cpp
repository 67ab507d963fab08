// The main dialog's buttons and the case label: the boxes they open run a
// nested message loop, during which intake stays refused.
#include "about/AboutDlg.h"
#include "app/ChooseFiles.h"
#include "app/Clipboard.h"
#include "app/MainDialog.h"
#include "app/RunElevated.h"
#include "shell/ContextMenu.h"
#include "verify/FindDlg.h"
#include "win/FocusReturn.h"

#include <optional>

// The button is Stop during a run: when StopRun reports that it took the click, no box opens.
void MainDialog::OnOpen() {
    if (m_presenter->StopRun()) {
        return;
    }
    std::optional<std::vector<std::u16string>> paths;
    {
        // Intake is refused while this guard lives, so its scope must close before TakeFiles
        // below. The focus guard, declared later, is released first.
        const auto box = m_presenter->BoxOpen();
        const CFocusReturn focus(m_hWnd);
        const FileType anyFile = AnyFileType();
        paths = ChooseFiles(m_hWnd, {&anyFile, 1});
    }
    // No value means that nothing was chosen, and the window stays as it is.
    if (paths) {
        Apply(m_presenter->TakeFiles(std::move(*paths), GetTickCount64()));
    }
}

void MainDialog::OnAbout() {
    const auto box = m_presenter->BoxOpen();
    const CFocusReturn focus(m_hWnd);
    CAboutDlg about;
    about.DoModal(m_hWnd);
}

void MainDialog::OnCopy() {
    if (m_presenter->Enabled().idle) {
        CopyTextToClipboard(CWindowRef(m_resultView.GetSafeHwnd()).GetText());
    }
}

// ApplyControls disables the check box but not its label, so the label has to ask for the box's
// state.
void MainDialog::OnCaseLabel() {
    if (m_chkUpperCase.IsEnabled()) {
        Apply(m_presenter->SwitchCase());
    }
}

void MainDialog::OnVerify() {
    if (!m_presenter->Enabled().idle) {
        return;
    }
    CFindDlg find;
    find.SetHash(u"");
    INT_PTR answer;
    {
        const auto box = m_presenter->BoxOpen();
        const CFocusReturn focus(m_hWnd);
        answer = find.DoModal(m_hWnd);
    }
    if (answer == IDOK) {
        Apply(m_presenter->Verify(find.GetHash()));
    }
}

void MainDialog::OnContextMenu() {
    // RunElevated is tried only if the presenter wants a restart. On success this process ends at
    // once, without running destructors up the stack; on failure the button acts here, without the
    // restart.
    if (m_presenter->ContextMenuRestartsElevated(SystemCanElevate()) && RunElevated()) {
        ExitProcess(0);
    }
    Apply(m_presenter->PressContextMenu(
        {.add = [](EntryScope scope) { return AddContextMenu(scope); },
         .remove = [](EntryScope scope) { return RemoveContextMenu(scope); }}));
}
