/*
 * Builds the sets of digest kernels this processor can run and keeps a pointer to the one in use.
 * BuildAvailable starts from the portable set and overwrites choices as the CPU features allow, so
 * each later set begins with what the one before held. The list is built once, on first use, and
 * the active slot points into it; the slot starts at the last set, or at the first when the
 * environment asks for it. Engines read the slot through ActiveDigestKernels, and
 * SelectDigestKernels moves it.
 */
#include "engine/digest/DigestKernels.h"

#include "engine/CpuFeatures.h"
#include "engine/digest/DigestKernelFunctions.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void Sha1Sha256BlocksPortable(uint32_t sha1State[5], uint32_t sha256State[8], const uint8_t* data,
                              size_t blockCount) {
    Sha1BlocksPortable(sha1State, data, blockCount);
    Sha256BlocksPortable(sha256State, data, blockCount);
}

void Md5Sha1Sha256BlocksPortable(uint32_t md5State[4], uint32_t sha1State[5],
                                 uint32_t sha256State[8], const uint8_t* data, size_t blockCount) {
    Md5Blocks(md5State, data, blockCount);
    Sha1Sha256BlocksPortable(sha1State, sha256State, data, blockCount);
}

void Md5Sha1Sha256PairBlocksPortable(Md5Sha1Sha256State states[2], const uint8_t* const data[2],
                                     size_t blockCount) {
    for (int i = 0; i < 2; ++i) {
        Md5Sha1Sha256BlocksPortable(states[i].md5, states[i].sha1, states[i].sha256, data[i],
                                    blockCount);
    }
}

DigestKernels PortableKernels() {
    // The fields are filled by position, so the order must follow the struct. The accelerated flag
    // keeps its default of false, which is what makes AppendPath leave these paths out of a name.
    return {"portable",
            {"portable", Md5Blocks},
            {"portable", Sha1BlocksPortable},
            {"portable", Sha256BlocksPortable},
            {"portable", Sha1Sha256BlocksPortable},
            {"portable", Md5Sha1Sha256BlocksPortable},
            {"portable", Md5Sha1Sha256PairBlocksPortable},
            {"portable", Crc32Portable},
            {"portable", Blake2bBlocksPortable},
            {{"portable", Md5LanesPortable}, 1}};
}

// What each accelerated path needs of the processor, in one place for the
// sets and for the list of paths.
bool RunsShaNi(const CpuFeatures& cpu) {
    return cpu.sha && cpu.sse41 && cpu.ssse3;
}
bool RunsPclmul(const CpuFeatures& cpu) {
    return cpu.pclmul && cpu.sse41;
}
bool RunsVpclmulAvx2(const CpuFeatures& cpu) {
    return RunsPclmul(cpu) && cpu.vpclmul && cpu.avx2;
}
bool RunsVpclmulAvx512(const CpuFeatures& cpu) {
    return RunsPclmul(cpu) && cpu.vpclmul && cpu.avx512;
}

constexpr const char* SHA_NI = "sha-ni";
// Eight 32-bit words fill a 256-bit register, sixteen a 512-bit one.
const Md5LanesChoice MD5_LANES_AVX2{{"md5x8-avx2", Md5LanesAvx2, true}, 8};
const Md5LanesChoice MD5_LANES_AVX512{{"md5x16-avx512", Md5LanesAvx512, true}, 16};
constexpr KernelChoice<Blake2bBlocksFn> BLAKE2B_AVX2{"blake2b-avx2", Blake2bBlocksAvx2, true};
constexpr KernelChoice<Blake2bBlocksFn> BLAKE2B_AVX512{"blake2b-avx512", Blake2bBlocksAvx512, true};
constexpr KernelChoice<Crc32UpdateFn> CRC32_PCLMUL{"pclmul", Crc32Pclmul, true};
constexpr KernelChoice<Crc32UpdateFn> CRC32_VPCLMUL_AVX2{"vpclmul-avx2", Crc32VpclmulAvx2, true};
constexpr KernelChoice<Crc32UpdateFn> CRC32_VPCLMUL_AVX512{"vpclmul-avx512", Crc32VpclmulAvx512,
                                                           true};

// Adds the path to a name of paths joined by '+', once.
template <class Fn> void AppendPath(std::string& name, const KernelChoice<Fn>& choice) {
    // The plus signs at both ends make only whole names match: without them "pclmul" would be
    // found inside "vpclmul-avx2" and be left out.
    const std::string token = std::string("+") + choice.path + "+";
    if (!choice.accelerated || ("+" + name + "+").find(token) != std::string::npos) {
        return;
    }
    if (!name.empty()) {
        name += '+';
    }
    name += choice.path;
}

// SHA-1 and SHA-256 on the same path give one "sha-ni". The combined kernels are not asked, since
// BuildAvailable sets them together with these two.
std::string JoinAcceleratedPaths(const DigestKernels& kernels) {
    std::string name;
    AppendPath(name, kernels.md5);
    AppendPath(name, kernels.sha1);
    AppendPath(name, kernels.sha256);
    AppendPath(name, kernels.crc32);
    AppendPath(name, kernels.md5Lanes);
    AppendPath(name, kernels.blake2b);
    return name.empty() ? "portable" : name;
}

// The set comes by value, so naming it leaves the caller's own untouched for further changes. The
// list must not be empty, as the last element is read.
void AddIfNew(std::vector<DigestKernels>& sets, DigestKernels set) {
    set.name = JoinAcceleratedPaths(set);
    if (set.name != sets.back().name) {
        sets.push_back(std::move(set));
    }
}

// The portable set, then per register width the widest paths up to it, each
// set with the SHA extensions where present; the fastest last.
std::vector<DigestKernels> BuildAvailable() {
    const CpuFeatures& cpu = GetCpuFeatures();
    std::vector<DigestKernels> sets{PortableKernels()};
    DigestKernels set = sets.front();
    if (RunsShaNi(cpu)) {
        set.sha1 = {SHA_NI, Sha1BlocksShaNi, true};
        set.sha256 = {SHA_NI, Sha256BlocksShaNi, true};
        set.sha1Sha256 = {SHA_NI, Sha1Sha256BlocksShaNi, true};
        set.md5Sha1Sha256 = {SHA_NI, Md5Sha1Sha256BlocksShaNi, true};
        set.md5Sha1Sha256Pair = {SHA_NI, Md5Sha1Sha256PairBlocksShaNi, true};
    }
    if (RunsPclmul(cpu)) {
        set.crc32 = CRC32_PCLMUL;
    }
    // With neither extension the name is still "portable", equal to the first set's, and nothing
    // is added.
    AddIfNew(sets, set);
    if (cpu.avx2) {
        set.md5Lanes = MD5_LANES_AVX2;
        set.blake2b = BLAKE2B_AVX2;
        if (RunsVpclmulAvx2(cpu)) {
            set.crc32 = CRC32_VPCLMUL_AVX2;
        }
        AddIfNew(sets, set);
    }
    if (cpu.avx512) {
        set.md5Lanes = MD5_LANES_AVX512;
        set.blake2b = BLAKE2B_AVX512;
        if (RunsVpclmulAvx512(cpu)) {
            set.crc32 = CRC32_VPCLMUL_AVX512;
        }
        // With every feature present this adds the fourth set,
        // "sha-ni+vpclmul-avx512+md5x16-avx512+blake2b-avx512".
        AddIfNew(sets, set);
    }
    // Where vector chains are slow the portable BLAKE2b outruns the vector
    // paths: the fastest set takes it, and the sets before keep them for tests.
    if (cpu.slowVectorChains && set.blake2b.accelerated) {
        // Dropping the accelerated BLAKE2b path changes the name, so AddIfNew does add this set,
        // and being last it becomes the default.
        set.blake2b = sets.front().blake2b;
        AddIfNew(sets, set);
    }
    return sets;
}

bool PortableRequestedByEnvironment() {
    const char* value = std::getenv("TALLO_PORTABLE_DIGESTS");
    return value != nullptr && std::string_view(value) == "1";
}

std::atomic<const DigestKernels*>& ActiveSlot() {
    // Both ends exist because the portable set is in the list on every processor.
    static std::atomic<const DigestKernels*> slot{PortableRequestedByEnvironment()
                                                      ? &AvailableDigestKernels().front()
                                                      : &AvailableDigestKernels().back()};
    return slot;
}

} // namespace

std::vector<DigestPathAvailability> AcceleratedDigestPaths() {
    const CpuFeatures& cpu = GetCpuFeatures();
    return {{SHA_NI, RunsShaNi(cpu)},
            {CRC32_PCLMUL.path, RunsPclmul(cpu)},
            {CRC32_VPCLMUL_AVX2.path, RunsVpclmulAvx2(cpu)},
            {CRC32_VPCLMUL_AVX512.path, RunsVpclmulAvx512(cpu)},
            {MD5_LANES_AVX2.path, cpu.avx2},
            {MD5_LANES_AVX512.path, cpu.avx512},
            {BLAKE2B_AVX2.path, cpu.avx2},
            {BLAKE2B_AVX512.path, cpu.avx512}};
}

std::span<const DigestKernels> AvailableDigestKernels() {
    // Not changed after it is built, so the pointer in the slot and the references handed out stay
    // valid.
    static const std::vector<DigestKernels> sets = BuildAvailable();
    return sets;
}

const DigestKernels& ActiveDigestKernels() {
    return *ActiveSlot().load(std::memory_order_acquire);
}

void SelectDigestKernels(const DigestKernels& kernels) {
    // Keeps the address, not a copy, so kernels must outlive its use here. Engines such as CCRC32
    // that took their function at Init keep it until their next Init.
    ActiveSlot().store(&kernels, std::memory_order_release);
}
