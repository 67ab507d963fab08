/*
 * Hashes a buffer in memory by copying it piece by piece into the blocks FileDigests hands out,
 * then widens the four texts into an array indexed by algorithm id.
 */
#include "engine/ByteDigests.h"

#include "engine/FileDigests.h"
#include "engine/HashJob.h"

#include <algorithm>
#include <cstring>

namespace {

std::u16string Wide(const std::string& hex) {
    return std::u16string(hex.begin(), hex.end());
}

} // namespace

std::array<std::u16string, RECORDED_COUNT> DigestsOfBytes(std::string_view bytes) {
    // No helper thread, so each UpdateBlock finishes its block before returning.
    FileDigests digests(false);
    digests.Init();
    // Empty input skips the loop, leaving the digests of an empty message.
    while (!bytes.empty()) {
        const size_t length = std::min<size_t>(bytes.size(), READ_BLOCK_SIZE);
        std::memcpy(digests.NextBlock(), bytes.data(), length);
        digests.UpdateBlock(static_cast<uint32_t>(length));
        bytes.remove_prefix(length);
    }
    digests.Final();
    std::array<std::u16string, RECORDED_COUNT> texts;
    texts[static_cast<size_t>(AlgorithmId::Md5)] = Wide(digests.Md5Text());
    texts[static_cast<size_t>(AlgorithmId::Sha1)] = Wide(digests.Sha1Text());
    texts[static_cast<size_t>(AlgorithmId::Sha256)] = Wide(digests.Sha256Text());
    texts[static_cast<size_t>(AlgorithmId::Crc32)] = Wide(digests.Crc32Text());
    return texts;
}
