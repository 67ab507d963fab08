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

std::vector<KernelChoice<Crc32UpdateFn>> AcceleratedCrc32(const CpuFeatures& cpu) {
    std::vector<KernelChoice<Crc32UpdateFn>> choices;
    if (!cpu.pclmul || !cpu.sse41) {
        return choices;
    }
    choices.push_back({"pclmul", Crc32Pclmul});
    if (cpu.vpclmul && cpu.avx2) {
        choices.push_back({"vpclmul-avx2", Crc32VpclmulAvx2});
    }
    if (cpu.vpclmul && cpu.avx512) {
        choices.push_back({"vpclmul-avx512", Crc32VpclmulAvx512});
    }
    return choices;
}

std::string JoinAcceleratedPaths(const DigestKernels& kernels) {
    std::string name;
    for (const char* path :
         {kernels.md5.path, kernels.sha1.path, kernels.sha256.path, kernels.crc32.path}) {
        const std::string_view p(path);
        if (p == "portable" || name.find(p) != std::string::npos) {
            continue;
        }
        if (!name.empty()) {
            name += '+';
        }
        name += p;
    }
    return name.empty() ? "portable" : name;
}

// The portable set, then one accelerated set per CRC-32 path (each with the
// SHA extensions where present), from the narrowest to the widest.
std::vector<DigestKernels> BuildAvailable() {
    const CpuFeatures& cpu = GetCpuFeatures();
    const DigestKernels portable = PortableKernels();
    DigestKernels accelerated = portable;
    if (cpu.sha && cpu.sse41 && cpu.ssse3) {
        accelerated.sha1 = {"sha-ni", Sha1BlocksShaNi};
        accelerated.sha256 = {"sha-ni", Sha256BlocksShaNi};
        accelerated.sha1Sha256 = {"sha-ni", Sha1Sha256BlocksShaNi};
        accelerated.md5Sha1Sha256 = {"sha-ni", Md5Sha1Sha256BlocksShaNi};
    }
    std::vector<KernelChoice<Crc32UpdateFn>> crcChoices = AcceleratedCrc32(cpu);
    if (crcChoices.empty() && accelerated.sha1.fn != portable.sha1.fn) {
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
