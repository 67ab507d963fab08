/*
 * Drives the lane kernel over messages of unequal length. Feed turns each piece into at most two
 * segments, Run compresses as many blocks as the shortest queued head segment allows, and Advance
 * takes them off and settles each lane's next state. The digest states stay in m_states, one
 * column per lane, from Start until TakeText.
 */
#include "engine/digest/Md5Lanes.h"

#include "engine/digest/Md5.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>

Md5Lanes::Md5Lanes()
    : m_kernel(ActiveDigestKernels().md5Lanes.fn),
      m_laneCount(ActiveDigestKernels().md5Lanes.lanes) {}

void Md5Lanes::Start(size_t lane) {
    for (int i = 0; i < 4; ++i) {
        m_states.words[i][lane] = Md5Traits::INITIAL_STATE[i];
    }
    m_lanes[lane] = Lane{};
    m_lanes[lane].state = LaneState::Hungry;
}

void Md5Lanes::Feed(size_t index, const uint8_t* data, size_t length, bool last) {
    Lane& lane = m_lanes[index];
    lane.totalBytes += length;
    const size_t wholeBlocks = length / BlockBuffer::BLOCK_SIZE;
    Queue(lane, data, wholeBlocks);
    if (last) {
        const size_t done = wholeBlocks * BlockBuffer::BLOCK_SIZE;
        // A last piece of 130 bytes queues 2 whole blocks, then pads the remaining 2 bytes. The
        // padding lives in the lane itself because the queue holds only pointers.
        const size_t endBlocks = BlockBuffer::PadEnd(data + done, length - done, lane.totalBytes,
                                                     Md5Traits::WORD_ORDER, lane.end);
        Queue(lane, lane.end, endBlocks);
        lane.ending = true;
    }
    lane.state = lane.queued != 0 ? LaneState::Queued : LaneState::Hungry;
}

void Md5Lanes::Queue(Lane& lane, const uint8_t* data, size_t blocks) {
    // Skipping empty segments keeps Run's count above zero. Two slots suffice because only a
    // Hungry lane, whose queue is empty, is fed.
    if (blocks != 0) {
        lane.queue[lane.queued++] = {data, blocks};
    }
}

void Md5Lanes::Run() {
    for (;;) {
        uint32_t active = 0;
        size_t count = std::numeric_limits<size_t>::max();
        const uint8_t* blocks[MD5_MAX_LANES] = {};
        for (size_t i = 0; i < m_laneCount; ++i) {
            if (m_lanes[i].state == LaneState::Queued) {
                active |= 1u << i;
                // With 5 blocks in one lane and 2 plus a 1-block end in another, the passes take
                // 2, then 1; the second lane is then dry and the first keeps 2.
                count = std::min(count, m_lanes[i].queue[0].blocks);
                blocks[i] = m_lanes[i].queue[0].data;
            }
        }
        if (active == 0) {
            return;
        }
        // Lanes that sit this run out read some active lane's blocks.
        const uint8_t* any = blocks[std::countr_zero(active)];
        // The vector kernels load words for every lane, so no pointer may stay null; the active
        // mask preserves the idle lanes' states.
        std::replace(std::begin(blocks), std::end(blocks), static_cast<const uint8_t*>(nullptr),
                     any);
        m_kernel(m_states, blocks, active, count);
        bool ranDry = false;
        for (size_t i = 0; i < m_laneCount; ++i) {
            if ((active >> i) & 1u) {
                // Advance stands first so that it runs for every active lane even after one has
                // run dry.
                ranDry = Advance(m_lanes[i], count) || ranDry;
            }
        }
        if (ranDry) {
            return;
        }
    }
}

bool Md5Lanes::Advance(Lane& lane, size_t count) {
    Segment& head = lane.queue[0];
    head.data += count * BlockBuffer::BLOCK_SIZE;
    head.blocks -= count;
    if (head.blocks != 0) {
        return false;
    }
    // Moves the padded end to the front, where Run looks; when nothing was behind the head, the
    // copied slot is not read.
    lane.queue[0] = lane.queue[1];
    if (--lane.queued != 0) {
        return false;
    }
    lane.state = lane.ending ? LaneState::Done : LaneState::Hungry;
    return true;
}

std::string Md5Lanes::TakeText(size_t index) {
    uint32_t state[4];
    for (int i = 0; i < 4; ++i) {
        state[i] = m_states.words[i][index];
    }
    m_lanes[index].state = LaneState::Free;
    return CMD5::TextOfState(state);
}
