#pragma once
#include "engine/digest/Md5Lanes.h"
#include "engine/digest/MultiStreamDigests.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

// MD5 in vector lanes, SHA-1 and SHA-256 of each message as it is fed.
class LaneStreamDigests : public MultiStreamDigests {
  public:
    size_t LaneCount() const override { return m_md5.LaneCount(); }
    // One step of the lanes costs about three scalar MD5 blocks.
    size_t FewestWorthRunning() const override { return 4; }
    LaneState State(size_t lane) const override { return m_md5.State(lane); }

    void Start(size_t lane) override;
    void Feed(size_t lane, const uint8_t* data, size_t length, bool last) override;
    void Run() override { m_md5.Run(); }
    StreamTexts TakeTexts(size_t lane) override;
    void Abandon(size_t lane) override { m_md5.Abandon(lane); }

  private:
    struct Sha {
        CSHA1 sha1;
        CSHA256 sha256;
    };

    Md5Lanes m_md5;
    Sha1Sha256BlocksFn m_sha1Sha256 = ActiveDigestKernels().sha1Sha256.fn;
    Sha m_sha[MD5_MAX_LANES];
};
