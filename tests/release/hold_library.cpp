// hold-library: keeps a library loaded, as Explorer keeps a context-menu
// handler, so that the setup meets a file it cannot overwrite or delete.
// Prints "loaded" once the library is in; runs until it is ended.
// Usage: hold-library LIBRARY
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 || LoadLibraryW(argv[1]) == nullptr) {
        return 2;
    }
    std::puts("loaded");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
