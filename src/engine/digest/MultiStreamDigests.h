#pragma once
#include "engine/digest/LaneState.h"
#include "engine/digest/StreamTexts.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// MD5, SHA-1 and SHA-256 of several messages at once, one per lane (see
// LaneState), for a caller that reads several files on one thread. Run
// compresses the queued lanes together until one of them runs dry, so the
// caller can refill it at once.
class MultiStreamDigests {
  public:
    virtual ~MultiStreamDigests() = default;

    virtual size_t LaneCount() const = 0;
    // Fewer messages at once than this are faster one after another.
    virtual size_t FewestWorthRunning() const = 0;
    virtual LaneState State(size_t lane) const = 0;

    virtual void Start(size_t lane) = 0;
    // Queues the next length bytes of a Hungry lane's message; every piece
    // but the last holds whole 64-byte blocks. The bytes must stay unchanged
    // until the lane is no longer Queued.
    virtual void Feed(size_t lane, const uint8_t* data, size_t length, bool last) = 0;
    virtual void Run() = 0;
    // The Done lane's digests; frees the lane.
    virtual StreamTexts TakeTexts(size_t lane) = 0;
    // Frees a lane whose message will not be finished (its file failed).
    virtual void Abandon(size_t lane) = 0;
};

// The fastest engine for the active kernels, or nullptr where messages one
// after another are fastest: with the SHA extensions two messages in one
// kernel, MD5's chains hidden in the SHA rounds; without them, MD5 in vector
// lanes where the processor has AVX2.
std::unique_ptr<MultiStreamDigests> MakeMultiStreamDigests();
