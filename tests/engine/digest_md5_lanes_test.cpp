#include "digest_test_support.h"
#include "lane_driver.h"
#include "stream_oracle.h"

#include "engine/digest/Md5Lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// One set per lane path this processor runs.
std::vector<size_t> LanePathSets() {
    std::vector<size_t> indexes;
    std::set<Md5LanesFn> seen;
    for (size_t i = 0; i < AvailableDigestKernels().size(); ++i) {
        if (seen.insert(AvailableDigestKernels()[i].md5Lanes.fn).second) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

// The lane engine on every lane path against the oracle's MD5, with every
// number of lanes in use.
class Md5LanesTest : public testing::TestWithParam<size_t> {
  protected:
    const DigestKernels& Kernels() const { return AvailableDigestKernels()[GetParam()]; }

    void ExpectOracleDigests(const std::vector<std::vector<uint8_t>>& messages,
                             const std::string& what) {
        ScopedDigestKernels use(Kernels());
        Md5Lanes lanes;
        ASSERT_EQ(lanes.LaneCount(), Kernels().md5Lanes.lanes);
        for (size_t used = 1; used <= lanes.LaneCount(); ++used) {
            const std::vector<std::string> digests = ResultsThroughLanes(
                lanes, used, messages, m_rng,
                [](Md5Lanes& engine, size_t lane) { return engine.TakeText(lane); });
            for (size_t i = 0; i < messages.size(); ++i) {
                EXPECT_EQ(digests[i], OracleTexts(messages[i]).md5)
                    << what << ", message " << i << " of " << messages[i].size() << " bytes, "
                    << used << " lanes";
            }
        }
    }

    std::mt19937 m_rng{static_cast<uint32_t>(GetParam() * 31 + 5)};
};

// Messages end inside a lane's run while others go on, and their lanes are
// refilled at once.
TEST_P(Md5LanesTest, EveryLengthFrom0To130Bytes) {
    std::vector<std::vector<uint8_t>> messages;
    for (size_t length = 0; length <= 130; ++length) {
        messages.push_back(RandomBytes(length, m_rng));
    }
    ExpectOracleDigests(messages, "short messages");
}

// Lanes of different lengths ending at different blocks, fed in pieces, each
// length on either side of its block edge.
TEST_P(Md5LanesTest, LengthsFrom0To200Blocks) {
    std::vector<std::vector<uint8_t>> messages;
    for (size_t blocks = 0; blocks <= 200; blocks += 1 + blocks / 8) {
        for (size_t extra : {size_t{0}, size_t{1}, size_t{55}, size_t{56}, size_t{63}}) {
            messages.push_back(RandomBytes(64 * blocks + extra, m_rng));
        }
    }
    std::shuffle(messages.begin(), messages.end(), m_rng);
    ExpectOracleDigests(messages, "long messages");
}

// A long message keeps its lane while short ones come and go beside it.
TEST_P(Md5LanesTest, LanesRefilledBesideALongMessage) {
    std::vector<std::vector<uint8_t>> messages{RandomBytes(64 * 200 + 17, m_rng)};
    for (int i = 0; i < 60; ++i) {
        messages.push_back(RandomBytes(m_rng() % 700, m_rng));
    }
    ExpectOracleDigests(messages, "one long among short");
}

// Start forgets a message left unfinished in the lane.
TEST_P(Md5LanesTest, StartForgetsAnUnfinishedMessage) {
    ScopedDigestKernels use(Kernels());
    Md5Lanes lanes;
    const std::vector<uint8_t> left = RandomBytes(64 * 3, m_rng);
    const std::vector<uint8_t> message = RandomBytes(100, m_rng);
    lanes.Start(0);
    lanes.Feed(0, left.data(), left.size(), false);
    lanes.Run();
    ASSERT_EQ(lanes.State(0), LaneState::Hungry);
    lanes.Start(0);
    lanes.Feed(0, message.data(), message.size(), true);
    lanes.Run();
    ASSERT_EQ(lanes.State(0), LaneState::Done);
    EXPECT_EQ(lanes.TakeText(0), OracleTexts(message).md5);
    EXPECT_EQ(lanes.State(0), LaneState::Free);
}

INSTANTIATE_TEST_SUITE_P(EveryLanePath, Md5LanesTest, testing::ValuesIn(LanePathSets()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = AvailableDigestKernels()[info.param].md5Lanes.path;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
