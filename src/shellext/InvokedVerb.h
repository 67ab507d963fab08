#pragma once
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

// True when the invocation names the handler's only command: offset 0, or
// the verb (compared without regard to case) in either width.
bool IsOurVerb(const CMINVOKECOMMANDINFO& invocation, const char* verb);
