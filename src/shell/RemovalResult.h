#pragma once
#include <cstdint>
#include <span>

// Whether a removal of the context-menu entry is done, from the platform
// statuses of the deletions it attempted: each one must have deleted its key
// (0) or found none to delete (ERROR_FILE_NOT_FOUND). With no deletion
// attempted, nothing was removed.
bool IsRemovalDone(std::span<const int32_t> deletionStatuses);
