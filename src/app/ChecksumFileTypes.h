#pragma once
#include "app/ChooseFiles.h"

#include <vector>

// The types the file boxes offer: checksum lists to check (and any file),
// and the forms a checksum file is saved in.
std::vector<FileType> ChecksumListFileTypes();
// minisign's and signify's public keys.
std::vector<FileType> PublicKeyFileTypes();
std::vector<FileType> SavedChecksumFileTypes();
