#include "win/Application.h"

#include "app/CommandLineTail.h"

#include <windows.h>

int CApplication::Run() {
    m_commandLine = CommandLineTail(reinterpret_cast<const char16_t*>(GetCommandLineW()));
    // Nothing throws into the system: an escaping exception ends the program.
    try {
        InitInstance();
    } catch (...) {
        return 1;
    }
    return 0;
}
