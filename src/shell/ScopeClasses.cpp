/*
 * Maps a scope to its registry hive and opens or creates the classes key there with the caller's
 * access; callers test the returned key for failure.
 */
#include "shell/ScopeClasses.h"

namespace {

constexpr char16_t CLASSES_KEY[] = u"Software\\Classes";

HKEY HiveOf(EntryScope scope) {
    return scope == EntryScope::Machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

} // namespace

UniqueRegistryKey OpenScopeClasses(EntryScope scope, REGSAM access) {
    return OpenRegistryKey(HiveOf(scope), CLASSES_KEY, access);
}

UniqueRegistryKey CreateScopeClasses(EntryScope scope, REGSAM access) {
    return CreateRegistryKey(HiveOf(scope), CLASSES_KEY, access);
}
