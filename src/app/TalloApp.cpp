/*
 * Sets up the common controls, the component model and the string tables, then runs the main
 * dialog on the command line's tail with the pause given to the constructor.
 */
#include "app/TalloApp.h"

#include "app/CommandLineTail.h"
#include "app/MainDialog.h"
#include "strings/UIStrings.h"
#include "win/ComLifetime.h"

#include <commctrl.h>

#include <windows.h>

bool TalloApp::InitInstance() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_LINK_CLASS};
    InitCommonControlsEx(&classes);
    // Taskbar progress needs the component model on the window thread.
    const CComApartment apartment;
    RegisterUIStrings();
    // Built after the apartment and so destroyed before it, while the component model is still
    // available.
    MainDialog dialog(CommandLineTail(reinterpret_cast<const char16_t*>(GetCommandLineW())),
                      m_filePauseMs);
    dialog.DoModal();
    return false;
}
