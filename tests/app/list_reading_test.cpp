// Lists read and planned on the reader's own thread, handed over once.
#include "app/ListReading.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <future>

namespace {

// sha256sum of "x".
constexpr char SHA256_X[] = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";

TEST(ListReading, ReadsOnItsOwnThreadAndHandsThePlanOverOnce) {
    const TempDir dir;
    // Only the list is written, not x itself: the planned path must come from the list's text,
    // with x placed in the list's folder.
    const std::string line = std::string(SHA256_X) + "  x\n";
    const std::u16string list = dir.Write("x.sha256", {line.begin(), line.end()});
    // Declared before reading and so destroyed after it: the reader's callback holds a reference
    // to this promise.
    std::promise<std::thread::id> readOn;
    ListReading reading;

    ASSERT_TRUE(reading.Start({list}, [&] { readOn.set_value(std::this_thread::get_id()); }));
    // The read counts as going on until Take, so this and the refusal below hold even if the
    // thread has already finished.
    EXPECT_TRUE(reading.IsReading());
    EXPECT_FALSE(reading.Start({list}, [] {})) << "one read at a time";
    EXPECT_NE(readOn.get_future().get(), std::this_thread::get_id());
    const std::optional<CheckPlan> plan = reading.Take();
    EXPECT_FALSE(reading.IsReading());
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->lists.size(), 1u);
    EXPECT_EQ(plan->lists[0].path, list);
    EXPECT_EQ(plan->files, (std::vector<std::u16string>{(dir.Path() / "x").u16string()}));
    EXPECT_FALSE(reading.Take()) << "handed over once";
}

} // namespace
