#pragma once
#include "shellext/Invoker.h"
#include "shellext/SelectionFromDataObject.h"

#include <cstdint>
#include <string>

// Hands the selection to the program, as the kind of list given (a
// WM_COPYDATA dwData), on a thread of the library's own and returns at once; a failure is told to
// the invoker from there, once. The thread holds a module lock and a reference to the library until
// it has ended, so that the library is not unloaded under it.
HRESULT StartHandOver(const std::u16string& programPath, const Selection& selection,
                      uintptr_t listKind, const Invoker& invoker);
