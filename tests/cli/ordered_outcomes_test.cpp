#include "cli/OrderedOutcomes.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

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

// Whether a thread sleeps in the kernel is seen through /proc, so the waiter
// that waits first is held there on Linux only.
#ifdef __linux__
constexpr bool WAIT_FIRST_CASES[] = {false, true};

long CurrentThreadId() {
    return static_cast<long>(gettid());
}

// Inside Take nothing but the wait blocks while no other thread holds the
// lock, so a waiter asleep in the kernel is in its wait.
bool IsAsleep(long thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] == 'S';
}
#else
constexpr bool WAIT_FIRST_CASES[] = {false};

long CurrentThreadId() {
    return 0;
}
bool IsAsleep(long) {
    return false;
}
#endif

// A waiting Take returns once another thread delivers the oldest outcome,
// whether the delivery came before the wait began or has to wake the waiter.
TEST(OrderedOutcomes, WaitingTakeReturnsWhenTheWindowOpens) {
    for (const bool waitFirst : WAIT_FIRST_CASES) {
        // Shared with the waiter, which a lost wake-up leaves behind.
        const auto outcomes = std::make_shared<OrderedOutcomes>(2, 1);
        Delivered delivered;
        ASSERT_EQ(outcomes->Take(), 0u);
        if (!waitFirst) {
            outcomes->Put(0, OutcomeNamed(u"a"), delivered.Deliver());
        }
        std::atomic<long> waiterId{0};
        std::promise<std::optional<size_t>> taken;
        std::future<std::optional<size_t>> result = taken.get_future();
        std::thread waiter([outcomes, &waiterId, promise = std::move(taken)]() mutable {
            waiterId = CurrentThreadId();
            promise.set_value(outcomes->Take());
        });
        if (waitFirst) {
            EXPECT_TRUE(WaitFor([&] { return waiterId != 0 && IsAsleep(waiterId); },
                                "the waiter asleep in Take"));
            outcomes->Put(0, OutcomeNamed(u"a"), delivered.Deliver());
        }
        if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            ADD_FAILURE() << "the waiter was never woken; waits first: " << waitFirst;
            waiter.detach();
            continue;
        }
        waiter.join();
        EXPECT_EQ(result.get(), 1u) << "waits first: " << waitFirst;
        EXPECT_EQ(delivered.texts, u"a");
    }
}

} // namespace
