/*
 * Runs the main dialog on its own thread and ties that thread's life to a RunningDialog object.
 * The constructor registers the strings, starts the thread and polls until the dialog is visible
 * or the thread has ended. The destructor asks for a close and waits, because the thread works
 * with a pointer to the object. Failures to open or close are recorded as test failures, not
 * thrown.
 */
#include "DialogHarness.h"

#include "WindowProbe.h"
#include "app/MainDialog.h"
#include "engine/HashJob.h"
#include "strings/UIStrings.h"
#include "win/ComLifetime.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <mutex>

namespace {

constexpr DWORD OPEN_TIMEOUT_MS = 30000;
constexpr DWORD END_TIMEOUT_MS = 120000;

} // namespace

void RegisterStringsOnce() {
    static std::once_flag registered;
    std::call_once(registered, [] { RegisterUIStrings(); });
}

RunningDialog::RunningDialog(std::u16string startupArguments)
    : m_startupArguments(std::move(startupArguments)) {
    RegisterStringsOnce();
    // The new thread may run before this constructor returns. It reads only m_startupArguments,
    // which is already set.
    m_thread.reset(CreateThread(nullptr, 0, &RunningDialog::ThreadMain, this, 0, &m_threadId));
    WindowProbe::WaitUntil(
        [this] {
            m_window = WindowProbe::FindDialogOfThread(m_threadId);
            // Checking for an ended thread avoids sitting out the whole timeout when the dialog
            // closes early or never opens.
            return (m_window && IsWindowVisible(m_window)) || HasEnded();
        },
        OPEN_TIMEOUT_MS);
    if (!m_window) {
        ADD_FAILURE() << "the main dialog did not open";
    }
}

RunningDialog::~RunningDialog() {
    if (!HasEnded() && IsWindow(m_window)) {
        // Posted, so the destructor does not block here and the bounded wait below decides.
        PostMessageW(m_window, WM_CLOSE, 0, 0);
    }
    if (!WaitForEnd(END_TIMEOUT_MS)) {
        ADD_FAILURE() << "the main dialog did not close";
    }
}

// The thread does what the application's start-up does for its window thread.
DWORD WINAPI RunningDialog::ThreadMain(void* self) {
    auto* harness = static_cast<RunningDialog*>(self);
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
    // Declared before the dialog, so it is destroyed after it.
    const CComApartment apartment;
    MainDialog dialog(harness->m_startupArguments, FILE_PAUSE_MS);
    dialog.DoModal();
    return 0;
}

bool RunningDialog::HasEnded() const {
    return WaitForSingleObject(m_thread.get(), 0) == WAIT_OBJECT_0;
}

bool RunningDialog::WaitForEnd(DWORD timeoutMs) const {
    return WaitForSingleObject(m_thread.get(), timeoutMs) == WAIT_OBJECT_0;
}
