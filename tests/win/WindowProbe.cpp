/*
 * Finds dialog windows and reads their state from outside, using window enumeration and messages.
 * The three finders fill a shared Search record through callbacks that return FALSE at the first
 * match. Text underlies every caption and field read, and the run checks combine those reads into
 * finished or idle. WaitUntil is the polling loop that turns such a check into a wait.
 */
#include "WindowProbe.h"

#include "res/resource.h"

#include <commctrl.h>

namespace WindowProbe {

namespace {

bool IsDialogWindow(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    // This is the system's class name for dialog boxes. Message boxes carry it too, so the finders
    // can return one.
    return std::wstring(className) == L"#32770";
}

// Input and output of one enumeration, passed by address through LPARAM. Each callback reads only
// the fields it needs, so the finders leave the others zero or empty.
struct Search {
    DWORD processId;
    std::u16string captionStart;
    HWND found;
};

BOOL CALLBACK TakeFirstDialog(HWND window, LPARAM search) {
    if (!IsDialogWindow(window)) {
        return TRUE;
    }
    // Visibility is not checked, so a dialog still hidden during its start-up can be returned.
    reinterpret_cast<Search*>(search)->found = window;
    return FALSE;
}

BOOL CALLBACK TakeDialogOfProcess(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // A dialog with a parent or owner is passed over, which leaves out boxes opened on top of the
    // main dialog.
    if (processId != search->processId || !IsDialogWindow(window) || GetParent(window)) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

BOOL CALLBACK TakeDialogByCaption(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. An empty prefix would match the first dialog of any process.
    if (!IsDialogWindow(window) || Text(window).rfind(search->captionStart, 0) != 0) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

} // namespace

HWND FindDialogOfThread(DWORD threadId) {
    Search search{0, {}, nullptr};
    EnumThreadWindows(threadId, &TakeFirstDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindDialogOfProcess(DWORD processId) {
    Search search{processId, {}, nullptr};
    EnumWindows(&TakeDialogOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindDialogByCaption(const std::u16string& captionStart) {
    Search search{0, captionStart, nullptr};
    EnumWindows(&TakeDialogByCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::u16string Text(HWND window) {
    DWORD_PTR length = 0;
    // The timeout keeps a hung window from blocking the caller for good. A failed send reads as
    // empty text.
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length)) {
        return {};
    }
    // WM_GETTEXT counts the terminator in the buffer size but not in its result: a text of 4 needs
    // 5 characters here and is cut back to 4 below.
    std::u16string text(length + 1, u'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_NORMAL, 10000, &copied);
    text.resize(copied);
    return text;
}

std::u16string ItemText(HWND dialog, int id) {
    return Text(GetDlgItem(dialog, id));
}

int ProgressPosition(HWND dialog) {
    return static_cast<int>(SendMessageW(GetDlgItem(dialog, IDC_PROGRESS), PBM_GETPOS, 0, 0));
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    // The condition is tested before the clock, so it is tried at least once even with a timeout
    // of 0. A slow condition can overrun the deadline, as time is checked only between tries.
    while (!condition()) {
        if (GetTickCount64() > deadline) {
            return false;
        }
        Sleep(10);
    }
    return true;
}

namespace {

// No run is active: Open no longer reads Stop and Clear can be pressed. The
// caption of either language: tallo-peek watches a window whose language is
// the user's, not a test's.
bool ShowsIdleControls(HWND dialog) {
    const std::u16string open = ItemText(dialog, IDC_OPEN);
    return (open == u"&Open..." || open == u"打开(&O)...") &&
           IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR));
}

} // namespace

// The reads are not one snapshot, so the time is read first: a run shows its
// time only once its controls are busy, and they turn idle again only after
// its text and time are shown.
bool IsRunFinished(HWND dialog) {
    const bool timeShown = !ItemText(dialog, IDC_TIME_VALUE).empty();
    return timeShown && ShowsIdleControls(dialog);
}

bool IsIdle(HWND dialog) {
    // The bar tells a stopped run from a finished one that left it filled.
    return ShowsIdleControls(dialog) && ProgressPosition(dialog) == 0;
}

LRESULT SendFiles(HWND dialog, const std::u16string& argumentText, ULONG_PTR dwData) {
    // The size is in bytes and includes the NUL: 3 characters give 8.
    COPYDATASTRUCT payload{dwData, static_cast<DWORD>((argumentText.size() + 1) * sizeof(char16_t)),
                           const_cast<char16_t*>(argumentText.c_str())};
    // The payload points into the caller's string and this frame, so it has to be sent, which
    // keeps both alive until the dialog answers.
    return SendMessageW(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&payload));
}

std::u16string QuotedList(std::initializer_list<std::u16string> paths) {
    std::u16string list;
    for (const std::u16string& path : paths) {
        // The blank goes before every path but the first, so a and b give "a" "b", and no paths
        // give an empty string.
        if (!list.empty()) {
            list += u' ';
        }
        list += u'"' + path + u'"';
    }
    return list;
}

} // namespace WindowProbe
