// message-box-text: takes the setup's window through its pages with "Next"
// until it shows a message box (a dialog owned by another window, whose
// caption starts with PREFIX), prints the box's text in UTF-8, and answers
// it with OK. Exit status 1 when none shows in time.
// Usage: message-box-text PREFIX TIMEOUT-MS
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

struct Search {
    const wchar_t* prefix;
    HWND found;
    HWND setup;
};

BOOL CALLBACK Visit(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<Search*>(parameter);
    wchar_t name[64] = {};
    wchar_t caption[256] = {};
    GetClassNameW(window, name, 64);
    GetWindowTextW(window, caption, 256);
    if (std::wcscmp(name, L"#32770") != 0 ||
        std::wcsncmp(caption, search.prefix, std::wcslen(search.prefix)) != 0) {
        return TRUE;
    }
    (GetWindow(window, GW_OWNER) != nullptr ? search.found : search.setup) = window;
    return search.found == nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: message-box-text PREFIX TIMEOUT-MS\n", stderr);
        return 2;
    }
    Search search{argv[1], nullptr, nullptr};
    const ULONGLONG end = GetTickCount64() + std::wcstoul(argv[2], nullptr, 10);
    while (search.found == nullptr && GetTickCount64() < end) {
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found == nullptr) {
            // The setup's "Next" and "Install" button.
            if (search.setup != nullptr) {
                PostMessageW(search.setup, WM_COMMAND, IDOK, 0);
            }
            Sleep(300);
        }
    }
    if (search.found == nullptr) {
        return 1;
    }
    // A message box's text is its static control 0xFFFF.
    wchar_t text[4096] = {};
    GetDlgItemTextW(search.found, 0xFFFF, text, 4096);
    char utf8[16384] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    std::fwrite(utf8, 1, std::strlen(utf8), stdout);
    std::fflush(stdout);
    PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    return 0;
}
