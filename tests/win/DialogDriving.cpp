/*
 * Finds windows of the dialog's thread, sends the dialog commands and waits until it has worked
 * through its messages. The searches enumerate windows with a callback that stores the first match
 * and stops, and the waiting variants poll through WindowProbe::WaitUntil. Settle joins a message
 * hook, a posted marker and a final sent message, and shares one flag with the hook, so two Settle
 * calls must not overlap.
 */
#include "DialogDriving.h"

#include "WindowProbe.h"

#include <atomic>
#include <cstring>

namespace {

constexpr DWORD WINDOW_TIMEOUT_MS = 30000;

// Written on the dialog's thread by the hook and polled on the test's thread, hence atomic.
std::atomic<bool> g_markerTaken{false};

UINT SettleMarker() {
    static const UINT marker = RegisterWindowMessageW(L"TalloTestSettleMarker");
    return marker;
}

// Runs on the dialog's thread as it takes a message from its queue.
LRESULT CALLBACK WatchForMarker(int code, WPARAM removal, LPARAM message) {
    const auto* taken = reinterpret_cast<const MSG*>(message);
    // A peek that leaves the message in the queue also reaches this hook. Counting it would end
    // the wait before the marker is really taken, so only PM_REMOVE is accepted.
    if (code == HC_ACTION && removal == PM_REMOVE && taken->message == SettleMarker()) {
        g_markerTaken = true;
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

} // namespace

HWND FindThreadWindow(DWORD threadId, HWND except, const wchar_t* className) {
    struct Search {
        HWND except;
        const wchar_t* className;
        HWND found;
    } search{except, className, nullptr};
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM state) -> BOOL {
            auto* s = reinterpret_cast<Search*>(state);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            // The buffer holds 31 characters and a NUL, and the class name is compared with regard
            // to case.
            if (window != s->except && IsWindowVisible(window) &&
                std::wstring(name) == s->className) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForThreadWindow(DWORD threadId, HWND except, const wchar_t* className) {
    HWND found = nullptr;
    WindowProbe::WaitUntil(
        [&] {
            found = FindThreadWindow(threadId, except, className);
            return found != nullptr;
        },
        WINDOW_TIMEOUT_MS);
    return found;
}

HWND FindChildWindow(HWND parent, const wchar_t* className,
                     const std::function<bool(HWND)>& match) {
    struct Search {
        const wchar_t* className;
        const std::function<bool(HWND)>* match;
        HWND found;
    } search{className, &match, nullptr};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM state) -> BOOL {
            auto* s = reinterpret_cast<Search*>(state);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            // Unlike FindThreadWindow, this ignores the case of the class name. The caller's
            // predicate runs last, only for visible windows of the right class.
            if (lstrcmpiW(name, s->className) == 0 && IsWindowVisible(window) &&
                (*s->match)(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A sent message overtakes posted ones, so a marker is posted behind them and
// watched for as the dialog's thread takes it.
void Settle(HWND dialog) {
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    // Cleared before the hook is set, or the marker of an earlier call would end this wait at
    // once.
    g_markerTaken = false;
    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, WatchForMarker, nullptr, thread);
    if (hook != nullptr) {
        if (PostMessageW(dialog, SettleMarker(), 0, 0)) {
            WindowProbe::WaitUntil([] { return g_markerTaken.load(); }, WINDOW_TIMEOUT_MS);
        }
        UnhookWindowsHookEx(hook);
    }
    // The hook runs while the marker is being fetched. This send returns only when the thread next
    // handles sent messages, and it still synchronises if the hook could not be set.
    SendMessageW(dialog, WM_NULL, 0, 0);
}

void Press(HWND dialog, int id) {
    // Sent rather than posted, so the call returns after the dialog has handled the click, and a
    // handler that opens a modal box keeps the caller waiting until that box closes.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool PutOnClipboard(const std::u16string& text) {
    // Another program may have the clipboard open for a moment, so opening is retried until the
    // timeout.
    if (!WindowProbe::WaitUntil([] { return OpenClipboard(nullptr) != FALSE; },
                                WINDOW_TIMEOUT_MS)) {
        return false;
    }
    EmptyClipboard();
    // The terminating NUL is counted: a text of two characters takes 6 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory, so it is not freed here.
    const bool taken = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return taken;
}
