#include "engine/digest/DigestKernels.h"

#include "engine/CpuFeatures.h"
#include "engine/digest/DigestKernelFunctions.h"

#include <atomic>
#include <cstdlib>
#include <string_view>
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

DigestKernels PortableKernels() {
    return {"portable",
            {"portable", Md5Blocks},
            {"portable", Sha1BlocksPortable},
            {"portable", Sha256BlocksPortable},
            {"portable", Sha1Sha256BlocksPortable},
            {"portable", Md5Sha1Sha256BlocksPortable},
            {"portable", Crc32Portable}};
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
constexpr KernelChoice<Crc32UpdateFn> CRC32_PCLMUL{"pclmul", Crc32Pclmul, true};
constexpr KernelChoice<Crc32UpdateFn> CRC32_VPCLMUL_AVX2{"vpclmul-avx2", Crc32VpclmulAvx2, true};
constexpr KernelChoice<Crc32UpdateFn> CRC32_VPCLMUL_AVX512{"vpclmul-avx512", Crc32VpclmulAvx512,
                                                           true};

std::vector<KernelChoice<Crc32UpdateFn>> AcceleratedCrc32(const CpuFeatures& cpu) {
    std::vector<KernelChoice<Crc32UpdateFn>> choices;
    if (RunsPclmul(cpu)) {
        choices.push_back(CRC32_PCLMUL);
    }
    if (RunsVpclmulAvx2(cpu)) {
        choices.push_back(CRC32_VPCLMUL_AVX2);
    }
    if (RunsVpclmulAvx512(cpu)) {
        choices.push_back(CRC32_VPCLMUL_AVX512);
    }
    return choices;
}

// Adds the path to a name of paths joined by '+', once.
template <class Fn> void AppendPath(std::string& name, const KernelChoice<Fn>& choice) {
    const std::string token = std::string("+") + choice.path + "+";
    if (!choice.accelerated || ("+" + name + "+").find(token) != std::string::npos) {
        return;
    }
    if (!name.empty()) {
        name += '+';
    }
    name += choice.path;
}

std::string JoinAcceleratedPaths(const DigestKernels& kernels) {
    std::string name;
    AppendPath(name, kernels.md5);
    AppendPath(name, kernels.sha1);
    AppendPath(name, kernels.sha256);
    AppendPath(name, kernels.crc32);
    return name.empty() ? "portable" : name;
}

// The portable set, then one accelerated set per CRC-32 path (each with the
// SHA extensions where present), from the narrowest to the widest.
std::vector<DigestKernels> BuildAvailable() {
    const CpuFeatures& cpu = GetCpuFeatures();
    const DigestKernels portable = PortableKernels();
    DigestKernels accelerated = portable;
    if (RunsShaNi(cpu)) {
        accelerated.sha1 = {SHA_NI, Sha1BlocksShaNi, true};
        accelerated.sha256 = {SHA_NI, Sha256BlocksShaNi, true};
        accelerated.sha1Sha256 = {SHA_NI, Sha1Sha256BlocksShaNi, true};
        accelerated.md5Sha1Sha256 = {SHA_NI, Md5Sha1Sha256BlocksShaNi, true};
    }
    std::vector<KernelChoice<Crc32UpdateFn>> crcChoices = AcceleratedCrc32(cpu);
    if (crcChoices.empty() && accelerated.sha1.accelerated) {
        crcChoices.push_back(portable.crc32);
    }
    std::vector<DigestKernels> sets{portable};
    for (const KernelChoice<Crc32UpdateFn>& crc : crcChoices) {
        accelerated.crc32 = crc;
        accelerated.name = JoinAcceleratedPaths(accelerated);
        sets.push_back(accelerated);
    }
    return sets;
}

bool PortableRequestedByEnvironment() {
    const char* value = std::getenv("TALLO_PORTABLE_DIGESTS");
    return value != nullptr && std::string_view(value) == "1";
}

std::atomic<const DigestKernels*>& ActiveSlot() {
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
            {CRC32_VPCLMUL_AVX512.path, RunsVpclmulAvx512(cpu)}};
}

std::span<const DigestKernels> AvailableDigestKernels() {
    static const std::vector<DigestKernels> sets = BuildAvailable();
    return sets;
}

const DigestKernels& ActiveDigestKernels() {
    return *ActiveSlot().load(std::memory_order_acquire);
}

void SelectDigestKernels(const DigestKernels& kernels) {
    ActiveSlot().store(&kernels, std::memory_order_release);
}
