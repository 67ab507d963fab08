#include "support/KnownDigests.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<LinkRange> RangesOf(const HashTextBuffer& buffer) {
    std::vector<LinkRange> ranges;
    buffer.GetHashRanges(ranges);
    return ranges;
}

TEST(HashTextBufferTest, HashRangeStartsWhereTheTextEndedAndCoversWhatWasAppended) {
    HashTextBuffer buffer;
    buffer.AppendText(u"ab");
    buffer.AppendHash(u"CD");
    buffer.AppendText(u"\U0001F600");
    buffer.AppendHash(u"E\U0001F600");
    buffer.AppendText(u"");
    EXPECT_EQ(buffer.GetText(), u"abCD\U0001F600E\U0001F600");
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{2, 2}, {6, 3}}));
}

TEST(HashTextBufferTest, ClearTextEmptiesTextAndRanges) {
    HashTextBuffer buffer;
    buffer.AppendText(u"x ");
    buffer.AppendHash(u"ABCD");
    buffer.ClearText();
    EXPECT_EQ(buffer.GetText(), u"");
    EXPECT_TRUE(RangesOf(buffer).empty());
    buffer.AppendHash(u"EF");
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{0, 2}}));
}

TEST(HashTextBufferTest, GetHashRangesReplacesTheVectorsContents) {
    HashTextBuffer buffer;
    buffer.AppendHash(u"AB");
    std::vector<LinkRange> ranges = {{7, 7}, {9, 9}};
    buffer.GetHashRanges(ranges);
    EXPECT_EQ(ranges, (std::vector<LinkRange>{{0, 2}}));
}

struct TruncateCase {
    const char* name;
    size_t length;
    std::u16string text;
    std::vector<LinkRange> ranges;
};

void PrintTo(const TruncateCase& c, std::ostream* os) {
    *os << c.name;
}

class HashTextBufferTruncateTest : public testing::TestWithParam<TruncateCase> {};

// "x " + link "ABCD" + "\r\n" + link "EF" + "!"
TEST_P(HashTextBufferTruncateTest, KeepsTheTextBeforeTheCutAndTheLinksWhollyInIt) {
    HashTextBuffer buffer;
    buffer.AppendText(u"x ");
    buffer.AppendHash(u"ABCD");
    buffer.AppendText(u"\r\n");
    buffer.AppendHash(u"EF");
    buffer.AppendText(u"!");
    buffer.TruncateText(GetParam().length);
    EXPECT_EQ(buffer.GetText(), GetParam().text);
    EXPECT_EQ(buffer.GetTextLength(), GetParam().text.size());
    EXPECT_EQ(RangesOf(buffer), GetParam().ranges);
}

const TruncateCase TRUNCATE_CASES[] = {
    {"BeyondTheEnd", 20, u"x ABCD\r\nEF!", {{2, 4}, {8, 2}}},
    {"AtTheEnd", 11, u"x ABCD\r\nEF!", {{2, 4}, {8, 2}}},
    {"AfterTheLastLink", 10, u"x ABCD\r\nEF", {{2, 4}, {8, 2}}},
    {"InsideTheLastLink", 9, u"x ABCD\r\nE", {{2, 4}}},
    {"BetweenTheLinks", 6, u"x ABCD", {{2, 4}}},
    {"AtTheFirstLink", 2, u"x ", {}},
    {"ToNothing", 0, u"", {}},
};
INSTANTIATE_TEST_SUITE_P(Cuts, HashTextBufferTruncateTest, testing::ValuesIn(TRUNCATE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog bridge saves text and ranges, empties the buffer, and puts
// both back: the same digests are links again.
TEST(HashTextBufferTest, SavedTextAndRangesRestoreTheSameLinks) {
    HashTextBuffer buffer;
    buffer.AppendText(u"MD5: ");
    buffer.AppendHash(ABC_MD5);
    buffer.AppendText(u"\r\n");
    const std::u16string savedText = buffer.GetText();
    const std::vector<LinkRange> savedRanges = RangesOf(buffer);

    buffer.ClearText();
    buffer.AppendText(savedText);
    buffer.SetHashRanges(savedRanges);
    EXPECT_EQ(buffer.GetText(), savedText);
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{5, 32}}));
}

// Readers never see a half-replaced range vector while another thread sets it.
TEST(HashTextBufferTest, RangeCopiesAreWholeUnderConcurrentReplacement) {
    HashTextBuffer buffer;
    const std::vector<LinkRange> first = {{0, 32}, {40, 40}};
    const std::vector<LinkRange> second = {{1, 8}, {20, 64}, {90, 8}};
    buffer.SetHashRanges(first);
    std::thread writer([&] {
        for (int n = 0; n < 2000; ++n) {
            buffer.SetHashRanges(n % 2 == 0 ? second : first);
        }
    });
    bool allWhole = true;
    for (int n = 0; n < 2000; ++n) {
        const std::vector<LinkRange> seen = RangesOf(buffer);
        allWhole = allWhole && (seen == first || seen == second);
    }
    writer.join();
    EXPECT_TRUE(allWhole);
}

} // namespace
