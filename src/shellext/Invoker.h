#pragma once
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <string>

// The caller of the menu command, as its invocation describes it: the window
// a message belongs to, whether it wants messages at all, how the program's
// window is to show, and whether the hand-over must be done before the invoke
// returns (a caller that may exit right after it).
struct Invoker {
    HWND window = nullptr;
    bool quiet = false;
    int show = SW_SHOWNORMAL;
    bool synchronous = false;
};

Invoker InvokerOf(const CMINVOKECOMMANDINFO& invocation);

// A failure the user asked for by clicking: said in a message box, unless
// the caller wants no interface.
void TellFailure(const Invoker& invoker, const char16_t* key, const std::u16string& detail);
