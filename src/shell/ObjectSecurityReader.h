#pragma once
#include "shell/FolderRights.h"

#include <string>

// The owner and access list of a file or folder, as the system holds them;
// `read` is false when they could not be read.
ObjectSecurity ReadObjectSecurity(const std::u16string& path);
