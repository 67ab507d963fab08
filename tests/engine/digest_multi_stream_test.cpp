/*
 * Runs whole messages through the multi-stream digest engines and compares the MD5, SHA-1 and
 * SHA-256 texts with the oracle's. Cases pairs an engine kind with the index of a kernel set, and
 * each test puts that set in force before Make builds the engine. A lane is started, fed and run,
 * and then its texts are taken or the lane is abandoned, which must leave it ready for another
 * message. A last test checks which engine the factory picks for each kernel set.
 */
#include "digest_test_support.h"
#include "lane_driver.h"
#include "stream_oracle.h"

#include "engine/digest/LaneStreamDigests.h"
#include "engine/digest/PairStreamDigests.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

enum class Engine { Lanes, Pair };

struct EngineCase {
    Engine engine;
    size_t set; // index into AvailableDigestKernels()
};

std::unique_ptr<MultiStreamDigests> Make(Engine engine) {
    if (engine == Engine::Lanes) {
        return std::make_unique<LaneStreamDigests>();
    }
    return std::make_unique<PairStreamDigests>();
}

// Each engine once per kernel set that changes what it runs.
std::vector<EngineCase> Cases() {
    std::vector<EngineCase> cases;
    // These hold the kernel functions already covered. Insert reports true only for a function not
    // seen before, so two sets that share a lane function but differ in the pair function give one
    // Lanes case and two Pair cases.
    std::set<Md5LanesFn> lanePaths;
    std::set<Md5Sha1Sha256PairBlocksFn> pairPaths;
    for (size_t i = 0; i < AvailableDigestKernels().size(); ++i) {
        const DigestKernels& kernels = AvailableDigestKernels()[i];
        if (lanePaths.insert(kernels.md5Lanes.fn).second) {
            cases.push_back({Engine::Lanes, i});
        }
        if (pairPaths.insert(kernels.md5Sha1Sha256Pair.fn).second) {
            cases.push_back({Engine::Pair, i});
        }
    }
    return cases;
}

// The block counts grow by about a quarter each time (0, 1, 2, 3, 4, 6, 8, 11, 14, 18 and so on),
// which reaches long messages without trying every count. The shuffle puts long and short messages
// next to each other.
std::vector<std::vector<uint8_t>> Messages(std::mt19937& rng) {
    std::vector<std::vector<uint8_t>> messages;
    for (size_t length = 0; length <= 130; ++length) {
        messages.push_back(RandomBytes(length, rng));
    }
    for (size_t blocks = 0; blocks <= 200; blocks += 1 + blocks / 4) {
        // Padding needs one byte and an 8-byte length, so 55 bytes over still fit in the last
        // block, while 56 need one more.
        for (size_t extra : {size_t{0}, size_t{55}, size_t{56}, size_t{63}}) {
            messages.push_back(RandomBytes(64 * blocks + extra, rng));
        }
    }
    std::shuffle(messages.begin(), messages.end(), rng);
    return messages;
}

class MultiStreamDigestsTest : public testing::TestWithParam<EngineCase> {};

// Short and long messages side by side, ending at different blocks, each lane
// refilled as soon as its message is done, with every number of lanes in use.
TEST_P(MultiStreamDigestsTest, EqualTheOracleForEveryLaneCount) {
    ScopedDigestKernels use(AvailableDigestKernels()[GetParam().set]);
    // The seed depends only on the set's index, so a failing case repeats with the same messages.
    std::mt19937 rng(static_cast<uint32_t>(GetParam().set * 2 + 1));
    const std::vector<std::vector<uint8_t>> messages = Messages(rng);
    const std::unique_ptr<MultiStreamDigests> engine = Make(GetParam().engine);
    // One engine serves all the passes, so each pass also relies on the one before it having left
    // the lanes reusable.
    for (size_t used = 1; used <= engine->LaneCount(); ++used) {
        const std::vector<StreamTexts> texts = ResultsThroughLanes(
            *engine, used, messages, rng,
            [](MultiStreamDigests& e, size_t lane) { return e.TakeTexts(lane); });
        for (size_t i = 0; i < messages.size(); ++i) {
            const StreamTexts expected = OracleTexts(messages[i]);
            EXPECT_EQ(texts[i].md5, expected.md5) << messages[i].size() << " bytes, " << used;
            EXPECT_EQ(texts[i].sha1, expected.sha1) << messages[i].size() << " bytes, " << used;
            EXPECT_EQ(texts[i].sha256, expected.sha256) << messages[i].size() << " bytes, " << used;
        }
    }
}

// An abandoned lane takes a new message cleanly.
TEST_P(MultiStreamDigestsTest, AbandonedLaneStartsAfresh) {
    ScopedDigestKernels use(AvailableDigestKernels()[GetParam().set]);
    std::mt19937 rng(7);
    const std::vector<uint8_t> left = RandomBytes(64 * 5, rng);
    const std::vector<uint8_t> message = RandomBytes(300, rng);
    const std::unique_ptr<MultiStreamDigests> engine = Make(GetParam().engine);
    engine->Start(0);
    engine->Feed(0, left.data(), left.size(), false);
    engine->Run();
    // The feed was not marked as the last, so the message is still open here and no texts can be
    // taken. Abandon alone has to free the lane.
    engine->Abandon(0);
    EXPECT_EQ(engine->State(0), LaneState::Free);
    engine->Start(0);
    engine->Feed(0, message.data(), message.size(), true);
    engine->Run();
    ASSERT_EQ(engine->State(0), LaneState::Done);
    EXPECT_TRUE(engine->TakeTexts(0) == OracleTexts(message));
}

INSTANTIATE_TEST_SUITE_P(EveryPath, MultiStreamDigestsTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<EngineCase>& info) {
                             const DigestKernels& kernels =
                                 AvailableDigestKernels()[info.param.set];
                             // The prefix keeps the names unique, because one kernel set can
                             // appear once for each engine.
                             return std::string(info.param.engine == Engine::Lanes ? "lanes_"
                                                                                   : "pair_") +
                                    KernelsTestName(kernels);
                         });

// With the SHA extensions two messages share one kernel; without them MD5 runs
// in vector lanes where there are any; else there is no engine.
TEST(MakeMultiStreamDigests, ChoosesByTheKernelFlags) {
    // The order of the branches is part of the expectation: a set with both flags must give the
    // pair engine. A null engine fails the first two checks, since dynamic_cast of null is null.
    for (const DigestKernels& kernels : AvailableDigestKernels()) {
        ScopedDigestKernels use(kernels);
        const std::unique_ptr<MultiStreamDigests> engine = MakeMultiStreamDigests();
        if (kernels.md5Sha1Sha256Pair.accelerated) {
            EXPECT_NE(dynamic_cast<PairStreamDigests*>(engine.get()), nullptr) << kernels.name;
        } else if (kernels.md5Lanes.accelerated) {
            EXPECT_NE(dynamic_cast<LaneStreamDigests*>(engine.get()), nullptr) << kernels.name;
        } else {
            EXPECT_EQ(engine, nullptr) << kernels.name;
        }
    }
}

} // namespace
