// run-unelevated: runs a command line with the unelevated half of the
// caller's token, as an administrator's program runs before it is elevated,
// and ends with the command's exit status. Wine knows no standard account;
// this token is the nearest thing it has to one.
// Usage: run-unelevated COMMAND-LINE   (the rest of the line, as typed)
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// The caller's command line after the program's own name.
std::wstring CommandAfterOwnName() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    while (*line != L'\0' && (quoted || *line != L' ')) {
        quoted ^= *line == L'"';
        ++line;
    }
    while (*line == L' ') {
        ++line;
    }
    return line;
}

HANDLE UnelevatedToken() {
    HANDLE own = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &own)) {
        return nullptr;
    }
    TOKEN_LINKED_TOKEN linked{};
    DWORD size = 0;
    const BOOL found = GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked), &size);
    CloseHandle(own);
    return found ? linked.LinkedToken : nullptr;
}

} // namespace

int wmain() {
    std::wstring command = CommandAfterOwnName();
    const HANDLE token = UnelevatedToken();
    if (command.empty() || token == nullptr) {
        std::fputs("run-unelevated: no command or no unelevated token\n", stderr);
        return -1;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessAsUserW(token, nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process)) {
        std::fprintf(stderr, "run-unelevated: cannot start (error %lu)\n", GetLastError());
        return -1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
