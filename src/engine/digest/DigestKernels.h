#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using Md5BlocksFn = void (*)(uint32_t state[4], const uint8_t* data, size_t blockCount);
using Sha1BlocksFn = void (*)(uint32_t state[5], const uint8_t* data, size_t blockCount);
using Sha256BlocksFn = void (*)(uint32_t state[8], const uint8_t* data, size_t blockCount);
using Sha1Sha256BlocksFn = void (*)(uint32_t sha1State[5], uint32_t sha256State[8],
                                    const uint8_t* data, size_t blockCount);
using Md5Sha1Sha256BlocksFn = void (*)(uint32_t md5State[4], uint32_t sha1State[5],
                                       uint32_t sha256State[8], const uint8_t* data,
                                       size_t blockCount);
using Crc32UpdateFn = uint32_t (*)(uint32_t crc, const uint8_t* data, size_t length);

// BLAKE2b compresses 128-byte blocks into 64-bit state words. `counter` is the
// message's byte count through the first block, 128 more for each next one;
// when `last`, the final block is the message's last, and its counter the
// message's length.
inline constexpr size_t BLAKE2B_BLOCK_SIZE = 128;
using Blake2bBlocksFn = void (*)(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                                 uint64_t counter, bool last);

// MD5, SHA-1 and SHA-256 of one message.
struct Md5Sha1Sha256State {
    uint32_t md5[4];
    uint32_t sha1[5];
    uint32_t sha256[8];
};
// The three of two messages together, blockCount blocks of each.
using Md5Sha1Sha256PairBlocksFn = void (*)(Md5Sha1Sha256State states[2],
                                           const uint8_t* const data[2], size_t blockCount);

// MD5 states of up to MD5_MAX_LANES messages side by side, word-major, so that
// one vector register holds one state word of every lane.
inline constexpr size_t MD5_MAX_LANES = 16;
struct Md5LaneStates {
    alignas(64) uint32_t words[4][MD5_MAX_LANES];
};
// Compresses blockCount blocks into each lane whose bit is set in activeLanes,
// lane l's from blocks[l] on; the others keep their state, and their pointers
// too must be readable for blockCount blocks.
using Md5LanesFn = void (*)(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                            uint32_t activeLanes, size_t blockCount);

// One engine's implementation. Code that must know which path runs asks the
// flag; the name ("portable", "sha-ni", ...) is for people.
template <class Fn> struct KernelChoice {
    const char* path;
    Fn fn;
    bool accelerated = false;
};

// MD5 over several messages at once, in `lanes` lanes of a vector register.
struct Md5LanesChoice : KernelChoice<Md5LanesFn> {
    size_t lanes = 1;
};

// The implementations the four engines and BLAKE2b use together.
struct DigestKernels {
    std::string name; // the accelerated paths it holds, or "portable"
    KernelChoice<Md5BlocksFn> md5;
    KernelChoice<Sha1BlocksFn> sha1;
    KernelChoice<Sha256BlocksFn> sha256;
    // Engines of the same blocks together, where the paths allow it faster
    // than one after the other.
    KernelChoice<Sha1Sha256BlocksFn> sha1Sha256;
    KernelChoice<Md5Sha1Sha256BlocksFn> md5Sha1Sha256;
    KernelChoice<Md5Sha1Sha256PairBlocksFn> md5Sha1Sha256Pair;
    KernelChoice<Crc32UpdateFn> crc32;
    KernelChoice<Blake2bBlocksFn> blake2b;
    // MD5 of separate messages side by side; the portable path runs one lane.
    Md5LanesChoice md5Lanes;
};

// An accelerated path of this program, and whether this processor runs it.
struct DigestPathAvailability {
    const char* path;
    bool available;
};
std::vector<DigestPathAvailability> AcceleratedDigestPaths();

// Every set this processor can run: the portable one first, then one per
// register width (128, 256, 512 bits) that adds a path, the fastest last
// (where vector chains are slow, the widest once more with the portable BLAKE2b).
std::span<const DigestKernels> AvailableDigestKernels();

// The set engines take when they are initialised: the fastest one, or the
// portable one when TALLO_PORTABLE_DIGESTS=1 (read once per process).
const DigestKernels& ActiveDigestKernels();

// Makes engines initialised from now on use kernels, which must be an element
// of AvailableDigestKernels(). For tests and benchmarks.
void SelectDigestKernels(const DigestKernels& kernels);

// Makes engines initialised within the scope use the given set.
class ScopedDigestKernels {
  public:
    explicit ScopedDigestKernels(const DigestKernels& kernels) : m_previous(ActiveDigestKernels()) {
        SelectDigestKernels(kernels);
    }
    ~ScopedDigestKernels() { SelectDigestKernels(m_previous); }
    ScopedDigestKernels(const ScopedDigestKernels&) = delete;
    ScopedDigestKernels& operator=(const ScopedDigestKernels&) = delete;

  private:
    const DigestKernels& m_previous;
};
