#pragma once

// Pieces of the SHA-extension kernels: compiled for those instructions, so
// they may run only where the processor has them, and always inlined into a
// kernel compiled for the same.
#define TALLO_SHA_NI_INLINE __attribute__((target("sha,sse4.1,ssse3"), always_inline)) inline
#define TALLO_SHA_NI_KERNEL __attribute__((target("sha,sse4.1,ssse3")))
