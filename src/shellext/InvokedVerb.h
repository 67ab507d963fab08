#pragma once
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <optional>
#include <span>

// Which of the handler's items the invocation names: by its offset, or by
// its verb (compared without regard to case) in either width; none for
// anything else.
std::optional<size_t> InvokedItem(const CMINVOKECOMMANDINFO& invocation,
                                  std::span<const char* const> verbs);
