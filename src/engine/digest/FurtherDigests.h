#pragma once
#include "engine/Algorithms.h"
#include "engine/FileHashResult.h"
#include "engine/digest/Blake2bStream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The digests beyond the one pass's four that a file's lines ask for,
// computed from the same blocks: BLAKE2b-512 by our own engine, the others by
// libgcrypt, one handle for all of them.
class FurtherDigests {
  public:
    FurtherDigests() = default;
    ~FurtherDigests();
    FurtherDigests(const FurtherDigests&) = delete;
    FurtherDigests& operator=(const FurtherDigests&) = delete;

    // Starts a stream for these algorithms; the recorded ones are left out.
    void Init(AlgorithmSet wanted);
    void Update(const uint8_t* data, size_t length);
    // Upper-case texts of the stream so far; none when the library failed.
    std::vector<FurtherDigest> Final();

  private:
    void Close();

    struct gcry_md_handle* m_handle = nullptr;
    std::vector<AlgorithmId> m_wanted; // the library's
    bool m_blake2bWanted = false;
    Blake2bStream m_blake2b;
};
