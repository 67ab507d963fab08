/*
 * Polls from its own thread for a visible dialog of this process, records its caption and text,
 * and posts OK to it. Stop sets the flag, joins the thread and then returns the list, so m_boxes
 * is not read while Watch may still add to it.
 */
#include "MessageBoxWatcher.h"

#include "WindowProbe.h"

namespace {

// The message box keeps its text in the static control with this id.
constexpr int MESSAGE_TEXT_ID = 0xFFFF;

HWND FindVisibleDialogOfThisProcess() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            wchar_t name[8] = {};
            GetClassNameW(window, name, 8);
            if (processId != GetCurrentProcessId() || lstrcmpW(name, L"#32770") != 0 ||
                !IsWindowVisible(window)) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

MessageBoxWatcher::MessageBoxWatcher() : m_watcher([this] { Watch(); }) {}

MessageBoxWatcher::~MessageBoxWatcher() {
    Stop();
}

std::vector<MessageBoxWatcher::Box> MessageBoxWatcher::Stop() {
    m_stop = true;
    // False after a first Stop, so the destructor can call it again.
    if (m_watcher.joinable()) {
        m_watcher.join();
    }
    return m_boxes;
}

void MessageBoxWatcher::Watch() {
    while (!m_stop) {
        if (const HWND box = FindVisibleDialogOfThisProcess()) {
            m_boxes.push_back(
                {WindowProbe::Text(box), WindowProbe::ItemText(box, MESSAGE_TEXT_ID)});
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            // Without this wait the next pass could find the same box before it closes and record
            // it twice.
            WindowProbe::WaitUntil([&] { return !IsWindow(box); }, 60000);
        }
        Sleep(10);
    }
}
