#include "shellext/HandOver.h"

#include "platform/win/WideText.h"
#include "win/KernelHandles.h"

#include <windows.h>

namespace {

// Explorer's thread waits no longer than this for the new window, and then
// no longer than the second bound for the window to take the list (it only
// splits the text and starts its run): ten seconds in all at the most.
constexpr DWORD WINDOW_WAIT_MS = 8000;
constexpr DWORD SEND_WAIT_MS = 2000;
constexpr DWORD POLL_INTERVAL_MS = 50;

struct WindowSearch {
    DWORD processId;
    HWND found;
};

bool IsDialogClass(HWND window) {
    wchar_t className[8] = {};
    GetClassNameW(window, className, 8);
    return lstrcmpW(className, L"#32770") == 0;
}

// The program's main window: its visible, unowned top-level dialog.
BOOL CALLBACK TakeMainWindowOfProcess(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId || !IsWindowVisible(window) ||
        GetWindow(window, GW_OWNER) != nullptr || !IsDialogClass(window)) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

std::u16string FolderOf(const std::u16string& path) {
    const std::u16string::size_type lastBackslash = path.rfind(u'\\');
    return lastBackslash == std::u16string::npos ? std::u16string() : path.substr(0, lastBackslash);
}

struct StartedProgram {
    UniqueHandle process;
    DWORD processId = 0;
};

StartedProgram StartProgram(const std::u16string& programPath) {
    std::u16string commandLine = u"\"" + programPath + u"\"";
    const std::u16string folder = FolderOf(programPath);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(Wide(programPath), reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                        nullptr, FALSE, 0, nullptr, folder.empty() ? nullptr : Wide(folder),
                        &startup, &process)) {
        return {};
    }
    CloseHandle(process.hThread);
    return {UniqueHandle(process.hProcess), process.dwProcessId};
}

HWND WaitForMainWindow(const StartedProgram& program) {
    const ULONGLONG deadline = GetTickCount64() + WINDOW_WAIT_MS;
    WaitForInputIdle(program.process.get(), WINDOW_WAIT_MS);
    // The window raises itself when it takes the list; Explorer, in the
    // foreground, lets it.
    AllowSetForegroundWindow(program.processId);
    for (;;) {
        WindowSearch search{program.processId, nullptr};
        EnumWindows(&TakeMainWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        if (GetTickCount64() >= deadline ||
            WaitForSingleObject(program.process.get(), POLL_INTERVAL_MS) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

bool SendArgumentText(HWND window, const std::u16string& text) {
    COPYDATASTRUCT payload{0, static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)),
                           const_cast<char16_t*>(text.c_str())};
    DWORD_PTR taken = FALSE;
    return SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&payload),
                               SMTO_ABORTIFHUNG, SEND_WAIT_MS, &taken) != 0 &&
           taken != FALSE;
}

} // namespace

std::u16string BuildArgumentText(const std::vector<std::u16string>& paths) {
    std::u16string text;
    for (const std::u16string& path : paths) {
        if (!text.empty()) {
            text += u' ';
        }
        text += u'"';
        text += path;
        text += u'"';
    }
    return text;
}

HandOverResult HandSelectionToProgram(const std::u16string& programPath,
                                      const std::vector<std::u16string>& paths) {
    const StartedProgram program = StartProgram(programPath);
    if (!program.process) {
        return HandOverResult::NotStarted;
    }
    const HWND window = WaitForMainWindow(program);
    if (window == nullptr || !SendArgumentText(window, BuildArgumentText(paths))) {
        return HandOverResult::NotAnswering;
    }
    return HandOverResult::Delivered;
}
