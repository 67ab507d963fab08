#pragma once

// The target attribute of each instruction set the fast paths use, written
// once. A function compiled for a set may run only where the processor has it
// (AvailableDigestKernels decides); a piece marked TALLO_ALWAYS_INLINE as well
// is inlined into a kernel compiled for the same set.
#define TALLO_SHA_NI __attribute__((target("sha,sse4.1,ssse3")))
#define TALLO_PCLMUL __attribute__((target("pclmul,sse4.1")))
#define TALLO_VPCLMUL_AVX2 __attribute__((target("avx2,vpclmulqdq,pclmul")))
#define TALLO_VPCLMUL_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,vpclmulqdq,pclmul")))
#define TALLO_AVX2 __attribute__((target("avx2")))
#define TALLO_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))

#define TALLO_ALWAYS_INLINE __attribute__((always_inline)) inline
