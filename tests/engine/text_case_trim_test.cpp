/*
 * Checks ASCII case conversion and trimming. The case tests use narrow and UTF-16 strings as well
 * as single characters; the trim tests widen each row of a table and trim its left and right sides
 * separately, and a last test chains the two.
 */
#include "engine/TextHelpers.h"
#include "strings/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Widens ASCII byte by byte, independently of the converters under test.
std::u16string Widen(const std::string& ascii) {
    // Each char becomes one UTF-16 unit by integral conversion, which is right only below 0x80:
    // where char is signed, 0xC3 would become 0xFFC3.
    return std::u16string(ascii.begin(), ascii.end());
}

TEST(CaseTest, UpperCaseOfALowerCaseDigestIsTheStoredForm) {
    EXPECT_EQ(AsciiUpperCopy(std::u16string(u"d41d8cd98f00b204e9800998ecf8427e")),
              u"D41D8CD98F00B204E9800998ECF8427E");
}

TEST(CaseTest, LowerCaseLeavesDigitsAlone) {
    EXPECT_EQ(AsciiLowerCopy(std::u16string(u"0123456789ABCDEF")), u"0123456789abcdef");
}

// The neighbours of the letter ranges ('@', '[', '`', '{') and everything from
// 0x80 up stay as they are: narrow, bytes of UTF-8 "é" and Latin-1 "ÄÖ"; wide,
// "é", "Ä" and the full-width letters "Ａａ".
TEST(CaseTest, OnlyTheAsciiLettersChange) {
    const std::string narrow = "@AZ[`az{ \xC3\xA9\xC4\xD6";
    EXPECT_EQ(AsciiUpperCopy(narrow), "@AZ[`AZ{ \xC3\xA9\xC4\xD6");
    EXPECT_EQ(AsciiLowerCopy(narrow), "@az[`az{ \xC3\xA9\xC4\xD6");
    const std::u16string wide = u"@AZ[`az{ \u00E9\u00C4\uFF21\uFF41";
    EXPECT_EQ(AsciiUpperCopy(wide), u"@AZ[`AZ{ \u00E9\u00C4\uFF21\uFF41");
    EXPECT_EQ(AsciiLowerCopy(wide), u"@az[`az{ \u00E9\u00C4\uFF21\uFF41");
}

TEST(CaseTest, SingleCharacters) {
    // Checking in static_assert also proves that both functions work in constant expressions.
    static_assert(AsciiUpper(u'q') == u'Q' && AsciiUpper(u'Q') == u'Q' && AsciiUpper(u'1') == u'1');
    static_assert(AsciiLower(u'Q') == u'q' && AsciiLower(u'q') == u'q' && AsciiLower(u'-') == u'-');
    // U+00E9 and U+00C9 differ by 0x20, as ASCII letter pairs do, so flipping that bit without a
    // range check would fail here.
    EXPECT_EQ(AsciiUpper(u'\u00E9'), u'\u00E9');
    EXPECT_EQ(AsciiLower(u'\u00C9'), u'\u00C9');
}

// The fields left and right are each the result of trimming the original text on that one side,
// not one after the other.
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

TEST_P(TrimTest, RemovesTheLongestPrefixOrSuffixOfSetCharacters) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(TrimLeft(Widen(c.text), Widen(c.set)), Widen(c.left));
    EXPECT_EQ(TrimRight(Widen(c.text), Widen(c.set)), Widen(c.right));
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimTest, testing::ValuesIn(TRIM_CASES));

TEST(TrimTest, BothSidesWithTheWhitespaceSetGiveTheBarePath) {
    const std::u16string raw = u" \tC:\\My Files\\a b.txt\r\n";
    EXPECT_EQ(TrimRight(TrimLeft(raw, WHITESPACE_CHARS_W), WHITESPACE_CHARS_W),
              u"C:\\My Files\\a b.txt");
}

} // namespace
