#pragma once
#include "engine/digest/DigestKernels.h"

#include <cstddef>
#include <cstdint>

// Block functions consume blockCount whole 64-byte blocks into the state.
// The accelerated ones may run only where AvailableDigestKernels offers them.
void Md5Blocks(uint32_t state[4], const uint8_t* data, size_t blockCount);
void Sha1BlocksPortable(uint32_t state[5], const uint8_t* data, size_t blockCount);
void Sha1BlocksShaNi(uint32_t state[5], const uint8_t* data, size_t blockCount);
void Sha256BlocksPortable(uint32_t state[8], const uint8_t* data, size_t blockCount);
void Sha256BlocksShaNi(uint32_t state[8], const uint8_t* data, size_t blockCount);
void Sha1Sha256BlocksShaNi(uint32_t sha1State[5], uint32_t sha256State[8], const uint8_t* data,
                           size_t blockCount);
void Md5Sha1Sha256BlocksShaNi(uint32_t md5State[4], uint32_t sha1State[5], uint32_t sha256State[8],
                              const uint8_t* data, size_t blockCount);
void Md5Sha1Sha256PairBlocksShaNi(Md5Sha1Sha256State states[2], const uint8_t* const data[2],
                                  size_t blockCount);

// Lane functions: see Md5LanesFn.
void Md5LanesPortable(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                      uint32_t activeLanes, size_t blockCount);
void Md5LanesAvx2(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                  uint32_t activeLanes, size_t blockCount);
void Md5LanesAvx512(Md5LaneStates& states, const uint8_t* const blocks[MD5_MAX_LANES],
                    uint32_t activeLanes, size_t blockCount);

// CRC-32 functions advance the CRC register (the complemented running value)
// over length bytes and return it.
uint32_t Crc32Portable(uint32_t crc, const uint8_t* data, size_t length);
uint32_t Crc32Pclmul(uint32_t crc, const uint8_t* data, size_t length);
uint32_t Crc32VpclmulAvx2(uint32_t crc, const uint8_t* data, size_t length);
uint32_t Crc32VpclmulAvx512(uint32_t crc, const uint8_t* data, size_t length);

// BLAKE2b block functions: see Blake2bBlocksFn.
void Blake2bBlocksPortable(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                           uint64_t counter, bool last);
void Blake2bBlocksAvx2(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                       uint64_t counter, bool last);
void Blake2bBlocksAvx512(uint64_t state[8], const uint8_t* blocks, size_t blockCount,
                         uint64_t counter, bool last);
