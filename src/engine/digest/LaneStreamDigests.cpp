/*
 * SHA-1 and SHA-256 take in each piece during Feed, while MD5 only queues it for Run, so the
 * lane's state is that of its MD5.
 */
#include "engine/digest/LaneStreamDigests.h"

void LaneStreamDigests::Start(size_t lane) {
    m_md5.Start(lane);
    m_sha[lane].sha1.Init();
    m_sha[lane].sha256.Init();
}

void LaneStreamDigests::Feed(size_t lane, const uint8_t* data, size_t length, bool last) {
    Sha& sha = m_sha[lane];
    sha.sha1.UpdateInStep(m_sha1Sha256, data, static_cast<uint32_t>(length), sha.sha256);
    m_md5.Feed(lane, data, length, last);
}

// Taking the MD5 text also frees the lane, since State asks only the MD5 engine.
StreamTexts LaneStreamDigests::TakeTexts(size_t lane) {
    Sha& sha = m_sha[lane];
    sha.sha1.Final();
    sha.sha256.Final();
    return {m_md5.TakeText(lane), sha.sha1.Text(), sha.sha256.Text()};
}
