#pragma once
#include "shellext/Invoker.h"
#include "shellext/SelectionFromDataObject.h"

#include <cstdint>
#include <string>

// HandOverAndTell on a thread of the library's own, returning at once. The
// thread holds a module lock and a reference to the library until it has
// ended, so that the library is not unloaded under it.
HRESULT StartHandOver(const std::u16string& programPath, const Selection& selection,
                      uintptr_t listKind, const Invoker& invoker);
