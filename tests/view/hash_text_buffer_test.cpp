/*
 * Exercises the text buffer that collects results and hands them to a view in pieces. Appending
 * extends one text, and a digest also leaves a link range; cutting and clearing take text and
 * links away again. Taking a change returns what a view must replace since the last take, and
 * settling marks text that the next take may release. Positions count UTF-16 units from the start
 * of the whole text, even after its beginning has been released, and the expected numbers here
 * depend on that.
 */
#include "support/KnownDigests.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Uses a fresh vector for each call, so ranges left from an earlier query cannot slip into a
// comparison.
std::vector<LinkRange> RangesOf(const HashTextBuffer& buffer) {
    std::vector<LinkRange> ranges;
    buffer.GetHashRanges(ranges);
    return ranges;
}

TEST(HashTextBufferTest, HashRangeStartsWhereTheTextEndedAndCoversWhatWasAppended) {
    HashTextBuffer buffer;
    buffer.AppendText(u"ab");
    buffer.AppendHash(u"CD");
    // This character takes two UTF-16 units. The second link therefore starts at 2 + 2 + 2 = 6 and
    // is 3 long: one unit for E and two for the character.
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
    // After clearing, positions start again at 0 and not at the old length of 6.
    buffer.AppendHash(u"EF");
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{0, 2}}));
}

TEST(HashTextBufferTest, GetHashRangesReplacesTheVectorsContents) {
    HashTextBuffer buffer;
    buffer.AppendHash(u"AB");
    // Starts with more entries than the buffer has links, so both overwriting in place and
    // appending would leave a wrong entry behind.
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
    // The text is 11 units long: the links lie at 2 to 5 and 8 to 9, and the final mark at 10. A
    // cut at 10 keeps both links. A cut at 9 leaves the E of the second as plain text and drops
    // its range, and a length of 20 changes nothing.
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

// A view that applies each change (the text from `from` on replaces its
// tail) shows the buffer's text, and the change carries the links of the
// changed part only: {what happens, the change's start, its text, its links}.
TEST(HashTextBufferTest, EachChangeStartsWhereTheTextFirstDiffersFromTheLastTake) {
    HashTextBuffer buffer;
    const auto take = [&] { return buffer.TakeChange(); };

    std::optional<TextChange> change = take();
    // The optional is read on the next lines, so the test has to stop here if it is empty.
    ASSERT_TRUE(change) << "the first take is the whole, empty text";
    EXPECT_EQ(change->from, 0u);
    EXPECT_FALSE(take()) << "nothing changed since";

    buffer.AppendText(u"MD5: ");
    buffer.AppendHash(u"AB");
    buffer.AppendText(u"\r\n");
    change = take();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 0u);
    EXPECT_EQ(change->text, u"MD5: AB\r\n");
    EXPECT_EQ(change->links, (std::vector<LinkRange>{{5, 2}}));

    buffer.AppendText(u"Name: b\r\nSize: 0\r\n");
    // The first 9 is the text already taken, the second the name line. The cut removes the size
    // line, which no take has seen, so the next change still starts at 9.
    buffer.TruncateText(9 + 9);
    buffer.AppendText(u"SHA1: ");
    buffer.AppendHash(u"CD");
    change = take();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 9u) << "the first byte added since the last take";
    EXPECT_EQ(change->text, u"Name: b\r\nSHA1: CD");
    // Links in a change are also counted in the whole text: 18 + 6 = 24, although the digest is at
    // 15 within the change's own text.
    EXPECT_EQ(change->links, (std::vector<LinkRange>{{24, 2}}));

    // The last take ended at 26, so this cut goes back into text the view already has. The change
    // must start at 18 to remove the "SHA1: CD" shown there.
    buffer.TruncateText(18);
    buffer.AppendText(u"x");
    change = take();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 18u) << "a cut into text already taken";
    EXPECT_EQ(change->text, u"x");
    EXPECT_TRUE(change->links.empty());
    // The first link is still in the buffer but lies before the change, which is why the change
    // did not carry it.
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{5, 2}}));

    buffer.ClearText();
    buffer.AppendText(u"new");
    change = take();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 0u);
    EXPECT_EQ(change->text, u"new");
}

// Settled text is let go once taken: the buffer keeps only what may still
// be cut, while positions, links and changes still count in the whole text,
// and no cut reaches back into what was let go.
TEST(HashTextBufferTest, SettledTextIsLetGoOnceTaken) {
    HashTextBuffer buffer;
    buffer.AppendText(u"MD5: ");
    buffer.AppendHash(u"AB");
    buffer.AppendText(u"\r\n");
    // Marks the 9 units so far as final. The name line added next stays open to cuts.
    buffer.Settle();
    buffer.AppendText(u"Name: b\r\n");
    EXPECT_EQ(buffer.GetText(), u"MD5: AB\r\nName: b\r\n") << "nothing is let go before a take";

    std::optional<TextChange> change = buffer.TakeChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->text, u"MD5: AB\r\nName: b\r\n");
    EXPECT_EQ(change->links, (std::vector<LinkRange>{{5, 2}}));
    // Only the unsettled tail is still held, while the length remains 9 + 9 = 18. The released
    // link was handed out with the change and is no longer in the buffer.
    EXPECT_EQ(buffer.GetText(), u"Name: b\r\n");
    EXPECT_EQ(buffer.GetTextLength(), 18u);
    EXPECT_TRUE(RangesOf(buffer).empty());

    buffer.AppendText(u"SHA1: ");
    buffer.AppendHash(u"CD");
    EXPECT_EQ(RangesOf(buffer), (std::vector<LinkRange>{{24, 2}}));
    // Asks for 2 but gets 9, where the settled text ends. The name line and the SHA1 line both go,
    // so the next change starts at 9.
    buffer.TruncateText(2);
    EXPECT_EQ(buffer.GetTextLength(), 9u) << "the cut stops at the settled text";
    buffer.AppendText(u"x");
    change = buffer.TakeChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 9u);
    EXPECT_EQ(change->text, u"x");
    EXPECT_TRUE(change->links.empty());

    // Clearing also resets the settled position; otherwise EF would not start at 0, or would be
    // released by the take.
    buffer.ClearText();
    buffer.AppendHash(u"EF");
    change = buffer.TakeChange();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->from, 0u);
    EXPECT_EQ(change->links, (std::vector<LinkRange>{{0, 2}}));
    EXPECT_EQ(buffer.GetText(), u"EF") << "a cleared text starts unsettled";
}

} // namespace
