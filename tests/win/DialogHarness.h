#pragma once
#include "win/KernelHandles.h"

#include <windows.h>

#include <string>

// Registers the string tables once per test program, as start-up does.
void RegisterStringsOnce();

// The real main dialog, run modally on a thread of its own as the program
// runs it; the test thread drives it by messages like another program would.
class RunningDialog {
  public:
    explicit RunningDialog(std::u16string startupArguments = u"");
    // Closes a dialog that is still open and waits for its thread.
    ~RunningDialog();
    RunningDialog(const RunningDialog&) = delete;
    RunningDialog& operator=(const RunningDialog&) = delete;

    HWND Window() const { return m_window; }
    DWORD ThreadId() const { return m_threadId; }
    // True once DoModal has returned.
    bool HasEnded() const;
    bool WaitForEnd(DWORD timeoutMs) const;

  private:
    static DWORD WINAPI ThreadMain(void* self);

    std::u16string m_startupArguments;
    UniqueHandle m_thread;
    DWORD m_threadId = 0;
    HWND m_window = nullptr;
};
