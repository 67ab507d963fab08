#pragma once
#include "engine/digest/BlockBuffer.h"
#include "engine/digest/DigestKernels.h"
#include "engine/digest/MultiStreamDigests.h"

// Two messages in one kernel: while both have blocks queued, MD5, SHA-1 and
// SHA-256 of both run in one instruction stream; a lane alone runs the
// one-message kernel. Each message's last partial block and padding are
// compressed when its whole blocks are done.
class PairStreamDigests : public MultiStreamDigests {
  public:
    size_t LaneCount() const override { return 2; }
    size_t FewestWorthRunning() const override { return 2; }
    LaneState State(size_t lane) const override { return m_lanes[lane].state; }

    void Start(size_t lane) override;
    void Feed(size_t lane, const uint8_t* data, size_t length, bool last) override;
    void Run() override;
    StreamTexts TakeTexts(size_t lane) override;
    void Abandon(size_t lane) override { m_lanes[lane].state = LaneState::Free; }

  private:
    struct Lane {
        LaneState state = LaneState::Free;
        const uint8_t* next = nullptr;
        size_t blocks = 0;
        bool ending = false;
        uint64_t totalBytes = 0;
        uint8_t rest[BlockBuffer::BLOCK_SIZE] = {}; // the last piece's partial block
        size_t restLength = 0;
    };

    // Takes count compressed blocks off the lane; true when it ran dry.
    bool Advance(size_t lane, size_t count);
    void CompressEnd(size_t lane);

    const DigestKernels& m_kernels = ActiveDigestKernels();
    Md5Sha1Sha256State m_states[2] = {};
    Lane m_lanes[2];
};
