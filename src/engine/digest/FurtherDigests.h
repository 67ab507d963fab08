#pragma once
#include "engine/Algorithms.h"
#include "engine/FileHashResult.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The digests beyond the one pass's four that a file's lines ask for,
// computed by libgcrypt from the same blocks: one handle for all of them.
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
    std::vector<AlgorithmId> m_wanted;
};
