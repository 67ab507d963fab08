/*
 * Digests two messages with one kernel call while both have blocks, and falls back to the
 * one-message kernel when only one does. Feed records the piece and copies its odd tail, Run
 * compresses whole blocks, and Advance closes a message that has ended by compressing its padded
 * tail. Each lane's three digest states stay in m_states until its next Start.
 */
#include "engine/digest/PairStreamDigests.h"

#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <algorithm>
#include <cstring>

namespace {

template <size_t N> void SetState(uint32_t (&state)[N], const uint32_t (&initial)[N]) {
    std::copy(std::begin(initial), std::end(initial), state);
}

} // namespace

void PairStreamDigests::Start(size_t lane) {
    SetState(m_states[lane].md5, Md5Traits::INITIAL_STATE);
    SetState(m_states[lane].sha1, Sha1Traits::INITIAL_STATE);
    SetState(m_states[lane].sha256, Sha256Traits::INITIAL_STATE);
    m_lanes[lane] = Lane{};
    m_lanes[lane].state = LaneState::Hungry;
}

void PairStreamDigests::Feed(size_t index, const uint8_t* data, size_t length, bool last) {
    Lane& lane = m_lanes[index];
    lane.totalBytes += length;
    lane.next = data;
    lane.blocks = length / BlockBuffer::BLOCK_SIZE;
    lane.ending = last;
    // A last piece of 150 bytes gives 2 blocks and a rest of 22, copied from offset 128 for
    // CompressEnd to pad later.
    lane.restLength = last ? length % BlockBuffer::BLOCK_SIZE : 0;
    if (lane.restLength != 0) {
        std::memcpy(lane.rest, data + length - lane.restLength, lane.restLength);
    }
    lane.state = LaneState::Queued;
    // A piece without a whole block gives Run nothing to do, so it is settled here: a last one
    // goes straight to Done, an empty one that is not last back to Hungry.
    if (lane.blocks == 0) {
        Advance(index, 0);
    }
}

void PairStreamDigests::Run() {
    for (;;) {
        const bool queued[2] = {m_lanes[0].state == LaneState::Queued,
                                m_lanes[1].state == LaneState::Queued};
        size_t count = 0;
        if (queued[0] && queued[1]) {
            // With 5 and 3 blocks queued, count is 3: the second lane runs dry and Run returns,
            // leaving the first Queued with 2.
            count = std::min(m_lanes[0].blocks, m_lanes[1].blocks);
            const uint8_t* const data[2] = {m_lanes[0].next, m_lanes[1].next};
            m_kernels.md5Sha1Sha256Pair.fn(m_states, data, count);
        } else if (queued[0] || queued[1]) {
            const size_t lane = queued[0] ? 0 : 1;
            Md5Sha1Sha256State& s = m_states[lane];
            count = m_lanes[lane].blocks;
            m_kernels.md5Sha1Sha256.fn(s.md5, s.sha1, s.sha256, m_lanes[lane].next, count);
        } else {
            return;
        }
        bool ranDry = false;
        for (size_t lane = 0; lane < 2; ++lane) {
            if (queued[lane]) {
                // Advance comes before the || so that the second lane is still moved on when the
                // first has run dry.
                ranDry = Advance(lane, count) || ranDry;
            }
        }
        if (ranDry) {
            return;
        }
    }
}

bool PairStreamDigests::Advance(size_t index, size_t count) {
    Lane& lane = m_lanes[index];
    lane.next += count * BlockBuffer::BLOCK_SIZE;
    lane.blocks -= count;
    if (lane.blocks != 0) {
        return false;
    }
    // The end must be compressed before the lane shows Done, as TakeTexts only formats the state.
    if (lane.ending) {
        CompressEnd(index);
    }
    lane.state = lane.ending ? LaneState::Done : LaneState::Hungry;
    return true;
}

// The padded end differs between the engines only in the length's byte order.
void PairStreamDigests::CompressEnd(size_t index) {
    const Lane& lane = m_lanes[index];
    Md5Sha1Sha256State& s = m_states[index];
    // A rest above 55 bytes leaves no room in its block for the 0x80 byte and the 8-byte length,
    // so the end can take two blocks.
    uint8_t end[2 * BlockBuffer::BLOCK_SIZE];
    size_t blocks = BlockBuffer::PadEnd(lane.rest, lane.restLength, lane.totalBytes,
                                        Md5Traits::WORD_ORDER, end);
    m_kernels.md5.fn(s.md5, end, blocks);
    // Padded afresh for the SHA engines: a 3-byte message is 24 bits, which MD5 writes as 18 00 …
    // 00 and SHA as 00 … 00 18.
    blocks = BlockBuffer::PadEnd(lane.rest, lane.restLength, lane.totalBytes,
                                 Sha1Traits::WORD_ORDER, end);
    m_kernels.sha1Sha256.fn(s.sha1, s.sha256, end, blocks);
}

StreamTexts PairStreamDigests::TakeTexts(size_t lane) {
    m_lanes[lane].state = LaneState::Free;
    const Md5Sha1Sha256State& s = m_states[lane];
    return {CMD5::TextOfState(s.md5), CSHA1::TextOfState(s.sha1), CSHA256::TextOfState(s.sha256)};
}
