#include "app/ProgressTexts.h"

#include <gtest/gtest.h>

namespace {

// Single-precision sums of 0.1 s steps, the values of the product's own
// examples for the time and speed texts.
float AfterTicks(int ticks) {
    float elapsed = 0;
    for (int i = 0; i < ticks; ++i) {
        elapsed += 0.1f;
    }
    return elapsed;
}

TEST(ElapsedText, ShowsWholeSecondsTruncated) {
    EXPECT_EQ(FormatElapsedText(0, u"s"), u"0 s");
    EXPECT_EQ(FormatElapsedText(AfterTicks(25), u"s"), u"2 s");
    EXPECT_EQ(FormatElapsedText(AfterTicks(10), u"\u79D2"), u"1 \u79D2");
}

struct SpeedCase {
    uint64_t bytes;
    int ticks;
    std::u16string text;
};

class AverageSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AverageSpeedTest, FormatsTheRateInTheLargestUnitAboveOne) {
    EXPECT_EQ(FormatAverageSpeed(GetParam().bytes, AfterTicks(GetParam().ticks)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Runs, AverageSpeedTest,
                         ::testing::Values(
                             // No tick yet: the run was too short for a speed.
                             SpeedCase{1 << 20, 0, u""},
                             // One tick is already a little more than 0.1 s.
                             SpeedCase{0, 1, u"0.00 B/s"},
                             // 10 ticks add up to 1.0000001: the quotient stays
                             // at or below 1024, so no unit step.
                             SpeedCase{1024, 10, u"1024.00 B/s"}, SpeedCase{1025, 10, u"1.00 KB/s"},
                             SpeedCase{2147483648ULL, 10, u"2048.00 MB/s"}));

} // namespace
