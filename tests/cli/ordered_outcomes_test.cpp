#include "cli/OrderedOutcomes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

FileOutcome OutcomeNamed(const std::u16string& text) {
    FileOutcome outcome;
    outcome.blockText = text;
    return outcome;
}

// Records what was delivered, in the order of the calls.
struct Delivered {
    std::vector<size_t> indexes;
    std::u16string texts;
    DeliverOutcome Deliver() {
        return [this](size_t index, FileOutcome& outcome) {
            indexes.push_back(index);
            texts += outcome.blockText;
        };
    }
};

TEST(OrderedOutcomes, DeliversInIndexOrderWhateverOrderTheyArePut) {
    OrderedOutcomes outcomes(4, 4);
    Delivered delivered;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(outcomes.Take(), i);
    }
    EXPECT_EQ(outcomes.Take(), std::nullopt);
    outcomes.Put(2, OutcomeNamed(u"c"), delivered.Deliver());
    outcomes.Put(1, OutcomeNamed(u"b"), delivered.Deliver());
    EXPECT_TRUE(delivered.indexes.empty());
    outcomes.Put(0, OutcomeNamed(u"a"), delivered.Deliver());
    outcomes.Put(3, OutcomeNamed(u"d"), delivered.Deliver());
    EXPECT_EQ(delivered.indexes, (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(delivered.texts, u"abcd");
}

// A thread with files in flight asks without waiting: while the window is
// full it gets nothing at once, and the next index once the oldest is out.
TEST(OrderedOutcomes, TakeWithoutWaitingWhileTheWindowIsFull) {
    OrderedOutcomes outcomes(5, 2);
    Delivered delivered;
    EXPECT_EQ(outcomes.Take(false), 0u);
    EXPECT_EQ(outcomes.Take(false), 1u);
    EXPECT_EQ(outcomes.Take(false), std::nullopt);
    outcomes.Put(1, OutcomeNamed(u"b"), delivered.Deliver());
    EXPECT_EQ(outcomes.Take(false), std::nullopt);
    outcomes.Put(0, OutcomeNamed(u"a"), delivered.Deliver());
    EXPECT_EQ(outcomes.Take(false), 2u);
    EXPECT_EQ(outcomes.Take(false), 3u);
    EXPECT_EQ(delivered.texts, u"ab");
}

// A waiting Take returns once another thread delivers the oldest outcome.
TEST(OrderedOutcomes, WaitingTakeReturnsWhenTheWindowOpens) {
    OrderedOutcomes outcomes(2, 1);
    Delivered delivered;
    ASSERT_EQ(outcomes.Take(), 0u);
    std::optional<size_t> taken;
    std::thread waiter([&] { taken = outcomes.Take(); });
    outcomes.Put(0, OutcomeNamed(u"a"), delivered.Deliver());
    waiter.join();
    EXPECT_EQ(taken, 1u);
}

} // namespace
