/*
 * Prepares the common control classes, the component model and the string tables, then runs the
 * main dialog modally on the stored command line.
 */
#include "app/SumoraApp.h"

#include "app/SumoraDlg.h"
#include "strings/UIStrings.h"
#include "win/ComLifetime.h"

#include <commctrl.h>

#include <windows.h>

bool CSUMORAApp::InitInstance() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_LINK_CLASS};
    InitCommonControlsEx(&classes);
    // Taskbar progress needs the component model on the window thread.
    const CComApartment apartment;
    RegisterUIStrings();
    // Declared after the apartment, so the dialog and its taskbar pointer are destroyed first.
    CSumoraDlg dialog(m_commandLine);
    dialog.DoModal();
    return false;
}
