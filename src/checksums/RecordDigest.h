#pragma once
#include "engine/FileHashResult.h"

#include <string>

// The record's digest of that algorithm as lower-case hexadecimal.
std::string RecordDigest(const FileHashResult& record, AlgorithmId algorithm);
