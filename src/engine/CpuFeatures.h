#pragma once

// What the processor and the operating system let the digest fast paths use.
struct CpuFeatures {
    bool ssse3 = false;
    bool sse41 = false;
    bool pclmul = false;
    bool sha = false;
    bool avx2 = false; // with the wide registers enabled by the system
    bool vpclmul = false;
    bool avx512 = false; // F, BW and VL, with the wide registers enabled by the system
    // Simple vector integer steps take two cycles (AMD family 1Ah), so one long
    // chain of dependent steps runs faster in the general registers.
    bool slowVectorChains = false;
};

// Probed on first use, then cached for the process.
const CpuFeatures& GetCpuFeatures();
