#include "app/TalloApp.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    TalloApp app;
    return app.Run();
}
