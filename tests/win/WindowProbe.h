#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Looks at a main window from another thread or process, through messages
// only, as a sender of files would.
namespace WindowProbe {

// The first dialog window of a thread or process, or null.
HWND FindDialogOfThread(DWORD threadId);
HWND FindDialogOfProcess(DWORD processId);
// The first top-level dialog whose caption starts with the given text.
HWND FindDialogByCaption(const std::u16string& captionStart);

std::u16string Text(HWND window);
std::u16string ItemText(HWND dialog, int id);
int ProgressPosition(HWND dialog);

// Polls a condition until it holds or the deadline passes.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// A run has finished when no run is active (the Open caption back, Clear
// enabled) and its elapsed time is shown, which only a finished run leaves:
// before a start and after a stop the time is empty.
bool IsRunFinished(HWND dialog);
// Idle after a stop: no run active and the progress bar empty.
bool IsIdle(HWND dialog);

// Sends a file list as another process would; the dialog's answer.
LRESULT SendFiles(HWND dialog, const std::u16string& argumentText, ULONG_PTR dwData = 0);
// Quotes each path and joins them with single spaces.
std::u16string QuotedList(std::initializer_list<std::u16string> paths);

} // namespace WindowProbe
