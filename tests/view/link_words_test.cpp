/*
 * Runs two word checks on literal texts: IsLinkWord decides one word at a time through the
 * parameterised table, and FindLinkWords scans a stretch of text between two positions. The scan
 * answers with ranges of start and length, counted from the beginning of the whole text.
 */
#include "view/LinkWords.h"

#include <gtest/gtest.h>

namespace {

struct WordCase {
    std::u16string word;
    bool link;
};

class LinkWordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(LinkWordTest, AcceptsHttpAndMailtoPrefixesInAnyCase) {
    EXPECT_EQ(IsLinkWord(GetParam().word), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Words, LinkWordTest,
    ::testing::Values(WordCase{u"http://tallo.dev", true}, WordCase{u"HTTP://TALLO.DEV", true},
                      WordCase{u"mailto:", true}, WordCase{u"MailTo:someone", true},
                      WordCase{u"https://tallo.dev", false}, WordCase{u"http:/", false},
                      WordCase{u"", false}, WordCase{u"xhttp://a", false}));

TEST(FindLinkWords, FindsLinksBetweenBlanksAndLineBreaks) {
    const std::u16string text = u"see http://a.b\r\nor\tmailto:x end";
    const auto links = FindLinkWords(text, 0, static_cast<int>(text.size()));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(text.substr(links[0].start, links[0].length), u"http://a.b");
    EXPECT_EQ(text.substr(links[1].start, links[1].length), u"mailto:x");
}

TEST(FindLinkWords, ALinkEndingTheTextEndsAtItsEnd) {
    const std::u16string text = u"go http://a";
    EXPECT_EQ(FindLinkWords(text, 0, static_cast<int>(text.size())),
              (std::vector<LinkRange>{{3, 8}}));
}

TEST(FindLinkWords, AWordStillOpenAfterTheLastCharacterIsNotExamined) {
    // The second word begins at 9 and is still open at 12, where the scan stops, so only the range
    // {0, 8} comes back.
    const std::u16string text = u"http://a http://b";
    EXPECT_EQ(FindLinkWords(text, 0, 12), (std::vector<LinkRange>{{0, 8}}));
}

TEST(FindLinkWords, StartsAtTheFirstVisibleCharacter) {
    // The first word and its line break fill positions 0 to 9, so a scan from 10 reports start 10,
    // not 0.
    const std::u16string text = u"http://a\r\nhttp://b";
    EXPECT_EQ(FindLinkWords(text, 10, static_cast<int>(text.size())),
              (std::vector<LinkRange>{{10, 8}}));
}

} // namespace
