/*
 * Pins down how one argument text is cut into tokens at spaces and double quotes, odd inputs
 * included. Each row pairs a text with the tokens expected in order, and a single test body
 * compares the whole vectors, so a missing or extra empty token fails too.
 */
#include "app/SplitArguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::u16string text;
    std::vector<std::u16string> tokens;
};

// A space ends a token even when the token is empty, but the end of the text adds none: "a " gives
// one token, two spaces alone give two empty ones. After a closing quote one character is dropped
// unseen, so "a"xyz b gives a, yz, b. The last row passes its length, 7, because the string would
// otherwise be built only up to the NUL and the row would test nothing.
const SplitCase SPLIT_CASES[] = {
    {"TwoQuotedPaths",
     u"\"C:\\My Files\\a b.txt\" \"D:\\x y.bin\"",
     {u"C:\\My Files\\a b.txt", u"D:\\x y.bin"}},
    {"TwoBarePaths", u"C:\\a.txt D:\\b.txt", {u"C:\\a.txt", u"D:\\b.txt"}},
    {"TwoSpacesGiveAnEmptyToken", u"a  b", {u"a", u"", u"b"}},
    {"LeadingSpaceGivesAnEmptyToken", u" a", {u"", u"a"}},
    {"OneTrailingSpaceAddsNothing", u"a ", {u"a"}},
    {"OnlyASpace", u" ", {u""}},
    {"TwoSpacesOnly", u"  ", {u"", u""}},
    {"CharacterAfterClosingQuoteIsSkipped", u"\"a\"xyz b", {u"a", u"yz", u"b"}},
    {"SkippedCharacterBeforeASpace", u"\"a\"x b", {u"a", u"", u"b"}},
    {"QuoteRightAfterClosingQuoteIsSkipped", u"\"a\"\"b\"", {u"a", u"b\""}},
    {"UnclosedQuoteRunsToTheEnd", u"\"C:\\no end", {u"C:\\no end"}},
    {"BareTokenAtTheEnd", u"\"a\" tail", {u"a", u"tail"}},
    {"EmptyText", u"", {}},
    {"EmptyQuotedPair", u"\"\"", {u""}},
    {"EmptyQuotedPairThenToken", u"\"\" a", {u"", u"a"}},
    {"QuoteInsideBareTokenIsOrdinary", u"a\"b c", {u"a\"b", u"c"}},
    {"TabsAndLineBreaksAreTokenCharacters", u"a\tb\r\n c", {u"a\tb\r\n", u"c"}},
    {"TwoSpacesBetweenQuotedPaths", u"\"a b\"  \"c d\"", {u"a b", u"", u"c d"}},
    {"TextEndsAtItsNul", std::u16string(u"a b\0c d", 7), {u"a", u"b"}},
};

class SplitArgumentsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitArgumentsTest, GivesTheTokensInOrder) {
    EXPECT_EQ(SplitArguments(GetParam().text), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitArgumentsTest, testing::ValuesIn(SPLIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
