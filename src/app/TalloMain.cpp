#include "app/TalloApp.h"
#include "engine/HashJob.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    // Libraries loaded by name come from System32 only, never from the
    // program's own folder: a portable copy may sit in Downloads beside a
    // planted DLL, and "Add to Context Menu" restarts it with administrator
    // rights. The program imports only known DLLs (and comctl32, which its
    // manifest takes from the side-by-side store), so nothing was loaded
    // from there before this call.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    TalloApp app(FILE_PAUSE_MS);
    return app.Run();
}
