#include "engine/CpuFeatures.h"

#include <cpuid.h>
#include <cstdint>

namespace {

struct CpuidRegisters {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
};

CpuidRegisters Cpuid(unsigned leaf, unsigned subleaf) {
    CpuidRegisters r;
    // The highest leaf; its type differs between compilers' <cpuid.h>.
    const auto highestLeaf = static_cast<unsigned>(__get_cpuid_max(0, nullptr));
    // A leaf the processor lacks is answered with zeros, so its features read as absent instead of
    // coming from unrelated data.
    if (leaf > highestLeaf) {
        return r;
    }
    __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
}

// Which register states the system saves on a thread switch (XCR0).
uint64_t EnabledRegisterStates() {
    uint32_t low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (uint64_t{high} << 32) | low;
}

bool Bit(unsigned reg, int bit) {
    return (reg >> bit) & 1u;
}

// The family of leaf 1's signature, with its extension where the base is 0Fh.
unsigned Family(unsigned signature) {
    const unsigned base = (signature >> 8) & 0xF;
    return base == 0xF ? base + ((signature >> 20) & 0xFF) : base;
}

bool IsAmd() {
    const CpuidRegisters leaf0 = Cpuid(0, 0);
    constexpr unsigned AUTH = 0x68747541, ENTI = 0x69746e65, CAMD = 0x444d4163; // "AuthenticAMD"
    return leaf0.ebx == AUTH && leaf0.edx == ENTI && leaf0.ecx == CAMD;
}

CpuFeatures Probe() {
    constexpr uint64_t SSE_AVX_STATE = 0x6; // XMM and YMM upper halves
    constexpr uint64_t AVX512_STATE = 0xE0; // opmask, ZMM upper halves, ZMM16-31
    const CpuidRegisters leaf1 = Cpuid(1, 0);
    const CpuidRegisters leaf7 = Cpuid(7, 0);
    const bool osSavesRegisters = Bit(leaf1.ecx, 27);
    const uint64_t states = osSavesRegisters ? EnabledRegisterStates() : 0;
    const bool ymmUsable = (states & SSE_AVX_STATE) == SSE_AVX_STATE;
    const bool zmmUsable = ymmUsable && (states & AVX512_STATE) == AVX512_STATE;

    CpuFeatures f;
    f.ssse3 = Bit(leaf1.ecx, 9);
    f.sse41 = Bit(leaf1.ecx, 19);
    f.pclmul = Bit(leaf1.ecx, 1);
    f.sha = Bit(leaf7.ebx, 29);
    f.avx2 = ymmUsable && Bit(leaf1.ecx, 28) && Bit(leaf7.ebx, 5);
    f.vpclmul = ymmUsable && Bit(leaf7.ecx, 10);
    f.avx512 = zmmUsable && Bit(leaf7.ebx, 16) && Bit(leaf7.ebx, 30) && Bit(leaf7.ebx, 31);
    f.slowVectorChains = IsAmd() && Family(leaf1.eax) == 0x1A;
    return f;
}

} // namespace

const CpuFeatures& GetCpuFeatures() {
    static const CpuFeatures features = Probe();
    return features;
}
