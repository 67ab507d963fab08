#include "win/Application.h"

int CApplication::Run() {
    // Nothing throws into the system: an escaping exception ends the program.
    try {
        InitInstance();
    } catch (...) {
        return 1;
    }
    return 0;
}
