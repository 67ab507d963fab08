#include "shellext/HandOver.h"

#include "platform/win/WideText.h"
#include "shellext/ProcessElevation.h"
#include "win/KernelHandles.h"

#include <windows.h>

#include <shellapi.h>

namespace {

// The program's window may be slow to come (a cold start, a scan of the new
// process); without it after this long, nothing was handed over.
constexpr DWORD WINDOW_WAIT_MS = 120000;
constexpr DWORD POLL_INTERVAL_MS = 50;
// A window that takes longer to answer would hold the hand-over, and with it
// the library, in Explorer; a window that has stopped answering ends the wait
// at once.
constexpr UINT ANSWER_LIMIT_MS = 30000;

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
    DWORD error = ERROR_SUCCESS;
};

// Through the shell, which asks for consent when the program is marked to
// run as administrator and passes the show command on.
StartedProgram StartProgram(const std::u16string& programPath, int show) {
    const std::u16string folder = FolderOf(programPath);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    request.lpFile = Wide(programPath);
    request.lpDirectory = folder.empty() ? nullptr : Wide(folder);
    request.nShow = show;
    if (!ShellExecuteExW(&request)) {
        return {nullptr, GetLastError()};
    }
    return {UniqueHandle(request.hProcess)};
}

HWND WaitForMainWindow(HANDLE process) {
    const DWORD processId = GetProcessId(process);
    // The window raises itself when it takes the list; Explorer, in the
    // foreground, lets it.
    AllowSetForegroundWindow(processId);
    const ULONGLONG deadline = GetTickCount64() + WINDOW_WAIT_MS;
    for (;;) {
        WindowSearch search{processId, nullptr};
        EnumWindows(&TakeMainWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) {
            return search.found;
        }
        if (GetTickCount64() >= deadline ||
            WaitForSingleObject(process, POLL_INTERVAL_MS) == WAIT_OBJECT_0) {
            return nullptr;
        }
    }
}

// Tallo keeps its message filter closed, so that no lower process can drive
// it when it runs as administrator: then the list is not even sent.
HandOverResult SendArgumentText(HWND window, HANDLE process, uintptr_t listKind,
                                const std::u16string& text) {
    if (RunsAboveThisProcess(process)) {
        return HandOverResult::Elevated;
    }
    COPYDATASTRUCT payload{listKind, static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)),
                           const_cast<char16_t*>(text.c_str())};
    DWORD_PTR taken = FALSE;
    if (SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&payload),
                            SMTO_ABORTIFHUNG, ANSWER_LIMIT_MS, &taken) != 0) {
        return taken != FALSE ? HandOverResult::Delivered : HandOverResult::NotAnswering;
    }
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
        // The system's message filter dropped it: a higher level than ours
        // whose token we could not read.
        return HandOverResult::Elevated;
    case ERROR_INVALID_WINDOW_HANDLE:
        return HandOverResult::NotAnswering;
    default:
        return HandOverResult::Busy;
    }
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
                                      const std::vector<std::u16string>& paths, uintptr_t listKind,
                                      int show) {
    const StartedProgram program = StartProgram(programPath, show);
    if (!program.process) {
        return program.error == ERROR_CANCELLED ? HandOverResult::Cancelled
                                                : HandOverResult::NotStarted;
    }
    const HWND window = WaitForMainWindow(program.process.get());
    if (window == nullptr) {
        return HandOverResult::NotAnswering;
    }
    return SendArgumentText(window, program.process.get(), listKind, BuildArgumentText(paths));
}
