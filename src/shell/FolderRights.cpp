/*
 * Judges, from an owner and access list already read, whether anyone but the administrative
 * accounts could alter an object. Doubt counts as yes: an unread descriptor, a missing list or
 * another owner settles the answer before any entry is examined. Deny entries are passed over and
 * never cancel a grant.
 */
#include "shell/FolderRights.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::u16string_view, 3> ADMINISTRATIVE_ACCOUNTS = {
    u"S-1-5-32-544",                                                   // Administrators
    u"S-1-5-18",                                                       // SYSTEM
    u"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464", // TrustedInstaller
};
// Stands for whoever owns the object.
constexpr std::u16string_view OWNER_RIGHTS = u"S-1-3-4";

bool IsAdministrative(std::u16string_view sid) {
    return std::ranges::find(ADMINISTRATIVE_ACCOUNTS, sid) != ADMINISTRATIVE_ACCOUNTS.end();
}

bool GrantsOthers(const AccessEntry& entry, const std::u16string& owner, uint32_t rights) {
    // A read and execute mask of 0x1200A9 shares no bit with CHANGE_RIGHTS, so such an entry
    // grants nothing here.
    if (!entry.allows || entry.inheritOnly || (entry.mask & rights) == 0) {
        return false;
    }
    // OthersHoldRights has already required an administrative owner, so an owner-rights entry
    // passes as administrative. An empty SID matches no listed account and counts as someone
    // else's.
    const std::u16string_view account = entry.sid == OWNER_RIGHTS ? owner : entry.sid;
    return !IsAdministrative(account);
}

} // namespace

bool OthersHoldRights(const ObjectSecurity& object, uint32_t rights) {
    if (!object.read || !object.hasAccessList || !IsAdministrative(object.owner)) {
        return true;
    }
    return std::ranges::any_of(object.entries, [&](const AccessEntry& entry) {
        return GrantsOthers(entry, object.owner, rights);
    });
}
