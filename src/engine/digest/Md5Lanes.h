#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"
#include "engine/digest/LaneState.h"

#include <cstddef>
#include <cstdint>
#include <string>

// MD5 of several messages at once, one per lane of the lane path in the
// active kernels when it is made: the lanes run side by side in one vector
// register, each a whole MD5 state, fed 64-byte blocks of its own message.
// Run compresses the queued lanes together until one of them runs dry, so
// the caller can refill it at once.
class Md5Lanes {
  public:
    Md5Lanes(); // every lane Free
    size_t LaneCount() const { return m_laneCount; }
    LaneState State(size_t lane) const { return m_lanes[lane].state; }

    void Start(size_t lane);
    // Queues the next length bytes of a Hungry lane's message; every piece
    // but the last holds whole blocks. The bytes must stay unchanged until
    // the lane is no longer Queued.
    void Feed(size_t lane, const uint8_t* data, size_t length, bool last);
    void Run();
    // The Done lane's digest in upper-case hexadecimal; frees the lane.
    std::string TakeText(size_t lane);
    // Frees a lane whose message will not be finished (its file failed).
    void Abandon(size_t lane) { m_lanes[lane].state = LaneState::Free; }

  private:
    struct Segment {
        const uint8_t* data;
        size_t blocks;
    };
    struct Lane {
        LaneState state = LaneState::Free;
        Segment queue[2] = {}; // whole blocks of the piece, then the padded end
        size_t queued = 0;
        bool ending = false;
        uint64_t totalBytes = 0;
        uint8_t end[2 * BlockBuffer::BLOCK_SIZE] = {};
    };

    void Queue(Lane& lane, const uint8_t* data, size_t blocks);
    // Takes count compressed blocks off the lane; true when it ran dry.
    bool Advance(Lane& lane, size_t count);

    Md5LanesFn m_kernel = nullptr;
    size_t m_laneCount = 0;
    Md5LaneStates m_states = {};
    Lane m_lanes[MD5_MAX_LANES];
};
