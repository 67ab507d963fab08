/*
 * Derives the command flags from the run state and the results; runActive is tested first, so the
 * records are not walked during a run.
 */
#include "app/EnabledCommands.h"

#include <algorithm>

EnabledCommands EnabledCommandsFor(bool runActive, bool mayStartRun, bool listsRead,
                                   const std::list<FileHashResult>& records) {
    const bool anyHashed = !runActive && std::ranges::any_of(records, [](const auto& record) {
        return record.state == ResultState::Hashed;
    });
    return {
        .idle = !runActive, .intake = mayStartRun && !runActive, .save = anyHashed && !listsRead};
}
