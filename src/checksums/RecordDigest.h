#pragma once
#include "checksums/DigestKind.h"
#include "engine/FileHashResult.h"

#include <string>

// The record's digest of that kind as lower-case hexadecimal.
std::string RecordDigest(const FileHashResult& record, DigestKind kind);
