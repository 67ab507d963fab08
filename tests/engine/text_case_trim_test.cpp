#include "engine/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Widens ASCII byte by byte, independently of the converters under test.
std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(CaseTest, UpperCaseOfALowerCaseDigestIsTheStoredForm) {
    EXPECT_EQ(ToUpperCopy("d41d8cd98f00b204e9800998ecf8427e"), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(CaseTest, LowerCaseLeavesDigitsAlone) {
    EXPECT_EQ(ToLowerCopy("0123456789ABCDEF"), "0123456789abcdef");
}

// The neighbours of the letter ranges ('@', '[', '`', '{') and bytes from
// 0x80 up (UTF-8 of "é", Latin-1 "ÄÖ") stay as they are.
TEST(CaseTest, OnlyTheAsciiLettersChange) {
    const std::string mixed = "@AZ[`az{ \xC3\xA9\xC4\xD6";
    EXPECT_EQ(ToUpperCopy(mixed), "@AZ[`AZ{ \xC3\xA9\xC4\xD6");
    EXPECT_EQ(ToLowerCopy(mixed), "@az[`az{ \xC3\xA9\xC4\xD6");
}

TEST(CaseTest, ArgumentIsLeftUnchanged) {
    const std::string text = "AbC";
    EXPECT_EQ(ToUpperCopy(text), "ABC");
    EXPECT_EQ(ToLowerCopy(text), "abc");
    EXPECT_EQ(text, "AbC");
}

struct TrimCase {
    const char* text;
    const char* set;
    const char* left;
    const char* right;
};

const TrimCase TRIM_CASES[] = {
    {" \tC:\\My Files\\a b.txt\r\n", " \t\r\n", "C:\\My Files\\a b.txt\r\n",
     " \tC:\\My Files\\a b.txt"},
    {" \t\r\n \n", " \t\r\n", "", ""},
    {"", " \t\r\n", "", ""},
    {"path", " \t\r\n", "path", "path"},
    {"  path  ", "", "  path  ", "  path  "},
    {"xxpathxx", "x", "pathxx", "xxpath"},
};

class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, NarrowRemovesTheLongestPrefixOrSuffixOfSetCharacters) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(TrimLeft(std::string(c.text), c.set), c.left);
    EXPECT_EQ(TrimRight(std::string(c.text), c.set), c.right);
}

TEST_P(TrimTest, WideRemovesTheLongestPrefixOrSuffixOfSetCharacters) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(TrimLeft(Widen(c.text), Widen(c.set)), Widen(c.left));
    EXPECT_EQ(TrimRight(Widen(c.text), Widen(c.set)), Widen(c.right));
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimTest, testing::ValuesIn(TRIM_CASES));

TEST(TrimTest, BothSidesWithTheWhitespaceSetGiveTheBarePath) {
    const std::u16string raw = u" \tC:\\My Files\\a b.txt\r\n";
    EXPECT_EQ(TrimRight(TrimLeft(raw, WHITESPACE_CHARS_W), WHITESPACE_CHARS_W),
              u"C:\\My Files\\a b.txt");
    EXPECT_EQ(TrimRight(TrimLeft(std::string(" \tx y\r\n"), WHITESPACE_CHARS), WHITESPACE_CHARS),
              "x y");
}

} // namespace
