/*
 * Accepts deletion statuses when there is at least one and none is a real failure: {0, 2} passes,
 * {0, 5} does not.
 */
#include "shell/RemovalResult.h"

#include <algorithm>

namespace {

constexpr int32_t STATUS_SUCCESS = 0;
constexpr int32_t STATUS_FILE_NOT_FOUND = 2;

} // namespace

bool IsRemovalDone(std::span<const int32_t> deletionStatuses) {
    // all_of is true for an empty span, hence the test before it.
    return !deletionStatuses.empty() && std::ranges::all_of(deletionStatuses, [](int32_t status) {
        return status == STATUS_SUCCESS || status == STATUS_FILE_NOT_FOUND;
    });
}
