// The program with no pause before each file, for window_run_timing only: its
// runs cost what the window itself does per file. Tallo.exe keeps its pause.
#include "app/TalloApp.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    TalloApp app(0);
    return app.Run();
}
