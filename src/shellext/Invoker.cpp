/*
 * Reduces an invocation to the few values the hand-over needs later, copied out so that nothing
 * points back into the caller's structure, and uses them to decide whether and over which window a
 * failure is shown.
 */
#include "shellext/Invoker.h"

#include "platform/win/WideText.h"
#include "shellext/ShellExtStrings.h"

Invoker InvokerOf(const CMINVOKECOMMANDINFO& invocation) {
    return {invocation.hwnd, (invocation.fMask & CMIC_MASK_FLAG_NO_UI) != 0, invocation.nShow,
            (invocation.fMask & CMIC_MASK_NOASYNC) != 0};
}

void TellFailure(const Invoker& invoker, const char16_t* key, const std::u16string& detail) {
    if (invoker.quiet) {
        return;
    }
    std::u16string message = ShellExtText(key);
    if (!detail.empty()) {
        message += u"\r\n\r\n" + detail;
    }
    // The folder window may have closed while the program started.
    const HWND owner = IsWindow(invoker.window) ? invoker.window : nullptr;
    // Blocks the calling thread until the user closes the box.
    MessageBoxW(owner, Wide(message), Wide(ShellExtText(u"SHELLEXT_MESSAGE_TITLE")),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
