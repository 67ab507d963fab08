/*
 * Copies two flags through and offers saving only when idle with at least one hashed record; an
 * empty list offers none.
 */
#include "app/ViewMenuItems.h"

#include <algorithm>

ViewMenuItems ViewMenuItemsFor(bool hasSelection, bool mayStartRun, bool runActive,
                               const std::list<FileHashResult>& records) {
    const bool anyHashed = std::ranges::any_of(
        records, [](const FileHashResult& record) { return record.state == ResultState::Hashed; });
    return {hasSelection, mayStartRun, anyHashed && !runActive};
}
