#include "app/SumoraApp.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    CSUMORAApp app;
    return app.Run();
}
