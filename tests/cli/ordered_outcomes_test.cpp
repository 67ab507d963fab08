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

// Paths "0", "1", ... up to `count`, and how many were asked for.
struct NumberedPaths {
    size_t count;
    size_t asked = 0;
    NextPath Next() {
        return [this]() -> std::optional<std::u16string> {
            if (asked == count) {
                return std::nullopt;
            }
            const std::string name = std::to_string(asked++);
            return std::u16string(name.begin(), name.end());
        };
    }
};

// The indexes a batch holds, and its paths checked against them.
std::vector<size_t> IndexesOf(const FileBatch& batch) {
    std::vector<size_t> indexes;
    for (size_t i = 0; i < batch.paths.size(); ++i) {
        const std::string name = std::to_string(batch.first + i);
        EXPECT_EQ(batch.paths[i], std::u16string(name.begin(), name.end()));
        indexes.push_back(batch.first + i);
    }
    return indexes;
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
    NumberedPaths paths{4};
    OrderedOutcomes outcomes(paths.Next(), 4);
    Delivered delivered;
    FileBatch batch;
    ASSERT_TRUE(outcomes.Take(4, batch));
    EXPECT_EQ(IndexesOf(batch), (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_FALSE(outcomes.Take(4, batch));
    EXPECT_TRUE(batch.paths.empty());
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
    NumberedPaths paths{5};
    OrderedOutcomes outcomes(paths.Next(), 2);
    Delivered delivered;
    FileBatch batch;
    ASSERT_TRUE(outcomes.Take(1, batch, false));
    EXPECT_EQ(IndexesOf(batch), std::vector<size_t>{0});
    ASSERT_TRUE(outcomes.Take(1, batch, false));
    EXPECT_EQ(IndexesOf(batch), std::vector<size_t>{1});
    EXPECT_FALSE(outcomes.Take(1, batch, false));
    outcomes.Put(1, OutcomeNamed(u"b"), delivered.Deliver());
    EXPECT_FALSE(outcomes.Take(1, batch, false));
    outcomes.Put(0, OutcomeNamed(u"a"), delivered.Deliver());
    ASSERT_TRUE(outcomes.Take(1, batch, false));
    EXPECT_EQ(IndexesOf(batch), std::vector<size_t>{2});
    ASSERT_TRUE(outcomes.Take(1, batch, false));
    EXPECT_EQ(IndexesOf(batch), std::vector<size_t>{3});
    EXPECT_EQ(delivered.texts, u"ab");
}

// A batch takes only what the window has room for, and paths are asked for
// only as they are taken: a walk is never read ahead of the window.
TEST(OrderedOutcomes, BatchesKeepToTheWindowAndAskForPathsAsTaken) {
    NumberedPaths paths{10};
    OrderedOutcomes outcomes(paths.Next(), 3);
    Delivered delivered;
    FileBatch batch;
    ASSERT_TRUE(outcomes.Take(8, batch, false));
    EXPECT_EQ(IndexesOf(batch), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(paths.asked, 3u);
    EXPECT_FALSE(outcomes.Take(8, batch, false));
    outcomes.Put(0, OutcomeNamed(u"a"), delivered.Deliver());
    ASSERT_TRUE(outcomes.Take(8, batch, false));
    EXPECT_EQ(IndexesOf(batch), std::vector<size_t>{3});
    EXPECT_EQ(paths.asked, 4u);
}

// Threads taking batches of several sizes and finishing them in any order:
// every outcome is delivered once, in order, one delivery at a time.
TEST(OrderedOutcomes, ManyThreadsDeliverEveryOutcomeInOrder) {
    constexpr size_t FILES = 20000;
    NumberedPaths paths{FILES};
    OrderedOutcomes outcomes(paths.Next(), 40);
    std::vector<size_t> indexes;
    std::atomic<bool> delivering{false};
    std::atomic<bool> overlapped{false};
    const DeliverOutcome deliver = [&](size_t index, FileOutcome& outcome) {
        overlapped = overlapped || delivering.exchange(true);
        const std::string name = std::to_string(index);
        EXPECT_EQ(outcome.blockText, std::u16string(name.begin(), name.end()));
        indexes.push_back(index);
        delivering = false;
    };
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            FileBatch batch;
            while (outcomes.Take(1 + t % 5, batch)) {
                // Last first, so later outcomes often wait for earlier ones.
                for (size_t i = batch.paths.size(); i-- > 0;) {
                    FileOutcome outcome;
                    outcome.blockText = batch.paths[i];
                    outcomes.Put(batch.first + i, std::move(outcome), deliver);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(indexes.size(), FILES);
    for (size_t i = 0; i < FILES; ++i) {
        ASSERT_EQ(indexes[i], i);
    }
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
        const auto paths = std::make_shared<NumberedPaths>(NumberedPaths{2});
        const auto outcomes = std::make_shared<OrderedOutcomes>(paths->Next(), 1);
        Delivered delivered;
        FileBatch first;
        ASSERT_TRUE(outcomes->Take(1, first));
        if (!waitFirst) {
            outcomes->Put(0, OutcomeNamed(u"a"), delivered.Deliver());
        }
        std::atomic<long> waiterId{0};
        std::promise<std::optional<size_t>> taken;
        std::future<std::optional<size_t>> result = taken.get_future();
        std::thread waiter([paths, outcomes, &waiterId, promise = std::move(taken)]() mutable {
            waiterId = CurrentThreadId();
            FileBatch batch;
            promise.set_value(outcomes->Take(1, batch) ? std::optional(batch.first) : std::nullopt);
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
