/*
 * Settles the scope from security data that the caller has already read; a single finding against
 * the folder, a parent, a file or the path is enough for the user's scope.
 */
#include "shell/EntryScope.h"

#include <algorithm>

EntryScope ChooseEntryScope(const ProgramFolderSecurity& folder,
                            std::span<const ObjectSecurity> files) {
    const auto othersCanChange = [](const ObjectSecurity& object) {
        return OthersHoldRights(object, CHANGE_RIGHTS);
    };
    const auto othersCanRename = [](const ObjectSecurity& parent) {
        return OthersHoldRights(parent, RENAME_CHILD_RIGHTS);
    };
    const bool changeable = folder.throughLink || othersCanChange(folder.folder) ||
                            std::ranges::any_of(folder.parents, othersCanRename) ||
                            std::ranges::any_of(files, othersCanChange);
    return changeable ? EntryScope::User : EntryScope::Machine;
}
