/*
 * Restarts the program's own file through the shell's "runas" verb and tells from the system's
 * major version whether that can work.
 */
#include "app/RunElevated.h"

#include "platform/win/OSVersionInfo.h"

#include <windows.h>

#include <shellapi.h>

bool RunElevated() {
    wchar_t path[MAX_PATH] = {};
    // A truncated path returns the buffer size itself, which the >= test catches.
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A cut-off name would start some other file.
    if (length == 0 || length >= MAX_PATH) {
        return false;
    }
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof(request);
    request.lpVerb = L"runas";
    request.lpFile = path;
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) != FALSE;
}

bool SystemCanElevate() {
    OSVERSIONINFOEXW record{};
    bool extended = false;
    return GetOSVersionInfo(record, extended) && record.dwMajorVersion >= 6;
}
