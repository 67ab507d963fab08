/*
 * Combines the access checks into one choice, where a single object that others can change is
 * enough for the user scope.
 */
#include "shell/EntryScope.h"

#include <algorithm>

EntryScope ChooseEntryScope(const ObjectSecurity& folder, const ObjectSecurity& parent,
                            std::span<const ObjectSecurity> files) {
    // The parent is tested for fewer rights, as adding items beside the folder does not alter the
    // folder.
    const bool othersCanChange = OthersHoldRights(folder, CHANGE_RIGHTS) ||
                                 OthersHoldRights(parent, RENAME_CHILD_RIGHTS) ||
                                 std::ranges::any_of(files, [](const ObjectSecurity& file) {
                                     return OthersHoldRights(file, CHANGE_RIGHTS);
                                 });
    return othersCanChange ? EntryScope::User : EntryScope::Machine;
}
