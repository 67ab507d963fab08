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
};

// Probed on first use, then cached for the process.
const CpuFeatures& GetCpuFeatures();
