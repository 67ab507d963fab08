#pragma once
#include "engine/Algorithms.h"
#include "platform/FileError.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// How far a record is filled; values are stable because views test them.
enum class ResultState : int32_t {
    New = 0,
    Named = 1,
    MetaReady = 2,
    Hashed = 3,
    OpenFailed = 4,
};

struct FurtherDigest {
    AlgorithmId id;
    std::u16string hex; // upper case
};

// One file of a run. Digest texts are always upper-case hexadecimal.
struct FileHashResult {
    ResultState state = ResultState::New;
    std::u16string path;
    uint64_t size = 0;
    std::u16string modifiedTime;
    std::u16string version;
    // One per recorded row of ALGORITHMS, empty until the record is hashed.
    std::array<std::u16string, RECORDED_COUNT> digests;
    // Those of the other rows that the file's checksum lines asked for.
    std::vector<FurtherDigest> further;
    std::u16string errorText;
    // Why a failed record failed, for the views that word a cause themselves.
    FileErrorCause errorCause = FileErrorCause::None;

    // A recorded digest.
    std::u16string& Digest(AlgorithmId id) { return digests.at(static_cast<size_t>(id)); }
    // Any digest; empty when the record does not hold it.
    const std::u16string& Digest(AlgorithmId id) const;
};
