#pragma once
#include "engine/FileHashResult.h"
#include "support/KnownDigests.h"

#include <string>

// Records as the worker leaves them. A hashed one at a path: size and
// digests filled in, no date or version; tests set what else they need.
inline FileHashResult HashedRecordOf(std::u16string path, uint64_t size, std::u16string md5,
                                     std::u16string sha1, std::u16string sha256,
                                     std::u16string crc32) {
    FileHashResult record;
    record.state = ResultState::Hashed;
    record.path = std::move(path);
    record.size = size;
    record.Digest(AlgorithmId::Md5) = std::move(md5);
    record.Digest(AlgorithmId::Sha1) = std::move(sha1);
    record.Digest(AlgorithmId::Sha256) = std::move(sha256);
    record.Digest(AlgorithmId::Crc32) = std::move(crc32);
    return record;
}

inline FileHashResult AbcRecord(std::u16string path) {
    return HashedRecordOf(std::move(path), 3, ABC_MD5, ABC_SHA1, ABC_SHA256, ABC_CRC32);
}

inline FileHashResult EmptyRecord(std::u16string path) {
    return HashedRecordOf(std::move(path), 0, EMPTY_MD5, EMPTY_SHA1, EMPTY_SHA256, EMPTY_CRC32);
}

// A record whose file could not be opened or read, with the system's message.
inline FileHashResult FailedRecord(std::u16string path, std::u16string errorText) {
    FileHashResult record;
    record.state = ResultState::OpenFailed;
    record.path = std::move(path);
    record.errorText = std::move(errorText);
    return record;
}
