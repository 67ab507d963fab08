#pragma once
#include <windows.h>

#include <string>

// Deletes parent\name with everything below it, depth first. Returns the
// platform status: 0 when done, ERROR_FILE_NOT_FOUND when there was no key.
LSTATUS DeleteKeyTree(HKEY parent, const std::u16string& name);
