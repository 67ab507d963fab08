#pragma once
#include "shellext/Invoker.h"
#include "shellext/SelectionFromDataObject.h"

#include <cstdint>
#include <string>

// Hands the selection to the program, as the kind of list given (a
// WM_COPYDATA dwData), on the calling thread, and tells a failure to the
// invoker, once. Bounded by the hand-over's own limits. The answer is the
// invoke's: S_OK once the window has taken the list.
HRESULT HandOverAndTell(const std::u16string& programPath, const Selection& selection,
                        uintptr_t listKind, const Invoker& invoker);
