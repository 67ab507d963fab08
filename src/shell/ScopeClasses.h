#pragma once
#include "platform/win/RegistryKey.h"
#include "shell/EntryScope.h"

// A scope's own classes: the machine's "Software\Classes" below
// HKEY_LOCAL_MACHINE, the current user's below HKEY_CURRENT_USER. Never the
// classes root: Windows merges the user's classes over the machine's there,
// so a key read through it may be the user's, and a value written through it
// lands in the user's key whenever one of that name exists.
UniqueRegistryKey OpenScopeClasses(EntryScope scope, REGSAM access);
// The same, created when missing (a new user's hive may have none yet).
UniqueRegistryKey CreateScopeClasses(EntryScope scope, REGSAM access);
