// tallo-peek: finds the running Tallo window, waits until its run has
// finished, prints the result view's text as UTF-8 and can close the window.
// Usage: tallo-peek [--timeout SECONDS] [--close]
// Exit status: 0 after a finished run, 1 when the wait timed out (the text is
// printed anyway), 2 when no Tallo window appeared.
#include "WindowProbe.h"
#include "res/resource.h"

#include <windows.h>

#include <string>

namespace {

void WriteUtf8(const std::u16string& text) {
    std::u16string lines;
    for (char16_t c : text) {
        if (c != u'\r') {
            lines += c;
        }
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(lines.c_str());
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(utf8.size() - 1);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    DWORD timeoutMs = 120000;
    bool close = false;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--close") {
            close = true;
        } else if (argument == L"--timeout" && i + 1 < argc) {
            timeoutMs = static_cast<DWORD>(_wtoi(argv[++i])) * 1000;
        }
    }

    HWND dialog = nullptr;
    WindowProbe::WaitUntil(
        [&] { return (dialog = WindowProbe::FindDialogByCaption(u"Tallo - V")) != nullptr; },
        timeoutMs);
    if (!dialog) {
        return 2;
    }
    const bool finished =
        WindowProbe::WaitUntil([&] { return WindowProbe::IsRunFinished(dialog); }, timeoutMs);
    WriteUtf8(WindowProbe::ItemText(dialog, IDC_RESULT_VIEW));
    if (close) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
    return finished ? 0 : 1;
}
