#pragma once
#include "checksums/ChecksumLine.h"
#include "engine/FileHashResult.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The checksum lines of one hashed record under `name` (as the list holds
// it), one per kind in the given form, each ending in CR LF; nullopt when
// the form cannot hold the name.
std::optional<std::string> RecordLines(const FileHashResult& record,
                                       std::span<const AlgorithmId> kinds, SumForm form,
                                       std::string_view name);
