#pragma once
#include "engine/Algorithms.h"
#include "platform/FileError.h"

#include <array>
#include <cstdint>
#include <string>

// How far a record is filled; values are stable because views test them.
enum class ResultState : int32_t {
    New = 0,
    Named = 1,
    MetaReady = 2,
    Hashed = 3,
    OpenFailed = 4,
};

// One file of a run. Digest texts are always upper-case hexadecimal.
struct FileHashResult {
    ResultState state = ResultState::New;
    std::u16string path;
    uint64_t size = 0;
    std::u16string modifiedTime;
    std::u16string version;
    // One per row of ALGORITHMS, empty until the record is hashed.
    std::array<std::u16string, ALGORITHM_COUNT> digests;
    std::u16string errorText;
    // Why a failed record failed, for the views that word a cause themselves.
    FileErrorCause errorCause = FileErrorCause::None;

    std::u16string& Digest(AlgorithmId id) { return digests[static_cast<size_t>(id)]; }
    const std::u16string& Digest(AlgorithmId id) const { return digests[static_cast<size_t>(id)]; }
};
