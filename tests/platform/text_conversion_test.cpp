/*
 * Checks conversions between narrow bytes and UTF-16, which treat bad input in different ways. The
 * code page and UTF-8 functions replace what they cannot convert, so damaged text does not come
 * back as it was. The OS name functions must lose nothing: stray bytes are carried as single low
 * surrogates and turned back into the same bytes, and text that no name decodes to gives no name
 * at all. The ANSI expectations depend on the platform, code page 1252 on Windows and UTF-8
 * elsewhere.
 */
#include "platform/TextConversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Windows' number for UTF-8, written out because windows.h is included on Windows only.
constexpr unsigned UTF8_CODE_PAGE = 65001;

std::string PrintableAscii() {
    std::string text;
    // Runs from the space to "~", 95 characters; 0x7F is a control character and stays out.
    for (char c = 0x20; c < 0x7F; ++c) {
        text.push_back(c);
    }
    return text;
}

TEST(AnsiConversionTest, AsciiPassesUnchangedBothWays) {
    const std::string ascii = PrintableAscii() + "\t\r\n";
    // Widening char by char is right only because each value is below 0x80, where ASCII and UTF-16
    // agree.
    const std::u16string wide(ascii.begin(), ascii.end());
    EXPECT_EQ(AnsiToWide(ascii), wide);
    EXPECT_EQ(WideToAnsi(wide), ascii);
}

TEST(AnsiConversionTest, EmptyStaysEmpty) {
    EXPECT_EQ(AnsiToWide(""), u"");
    EXPECT_EQ(WideToAnsi(u""), "");
}

// The explicit lengths put the zero byte inside the string: of the five bytes in the first case
// only "ab" is converted. The code page function cuts in the same way.
TEST(AnsiConversionTest, NarrowTextEndsAtItsFirstZeroByte) {
    EXPECT_EQ(AnsiToWide(std::string("ab\0cd", 5)), u"ab");
    EXPECT_EQ(AnsiToWide(std::string("\0cd", 3)), u"");
    EXPECT_EQ(MultiByteToWide(std::string("\xE4\xB8\xAD\0x", 5), UTF8_CODE_PAGE), u"中");
}

// In this direction the length counts: the zero unit and the "b" after it are kept.
TEST(AnsiConversionTest, WideTextIsConvertedWhole) {
    EXPECT_EQ(WideToAnsi(std::u16string(u"a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8CodePageTest, ConvertsBothWays) {
    // Covers UTF-8 forms of one to four bytes: 13 bytes become 6 units, the last character taking
    // a surrogate pair.
    const std::string narrow = "A\xC3\xA9\xE4\xB8\xAD\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string wide = u"Aé中€\U0001F600";
    EXPECT_EQ(MultiByteToWide(narrow, UTF8_CODE_PAGE), wide);
    EXPECT_EQ(WideToMultiByte(wide, UTF8_CODE_PAGE), narrow);
}

// Without flags the system substitutes U+FFFD instead of failing.
TEST(Utf8CodePageTest, InvalidBytesBecomeReplacementCharacters) {
    // The literal is split because "b" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(MultiByteToWide("a\xFF"
                              "b",
                              UTF8_CODE_PAGE),
              u"a\uFFFDb");
    // E4 B8 is the start of a three-byte character, so the two bytes together give one U+FFFD. In
    // the case below C0 can start nothing and 80 stands alone, which gives two.
    EXPECT_EQ(MultiByteToWide("\xE4\xB8"
                              "c",
                              UTF8_CODE_PAGE),
              u"\uFFFDc");
    EXPECT_EQ(MultiByteToWide("\xC0\x80", UTF8_CODE_PAGE), u"\uFFFD\uFFFD");
}

#ifdef _WIN32
// The tests run with the English locale, whose ANSI code page is 1252.
TEST(AnsiConversionTest, WindowsUsesTheSystemAnsiCodePage) {
    // Stops the test at once under another code page, where the bytes expected below would mean
    // other characters.
    ASSERT_EQ(GetACP(), 1252u);
    EXPECT_EQ(AnsiToWide("\x80\xE9"), u"€é");
    EXPECT_EQ(WideToAnsi(u"€é"), "\x80\xE9");
    // Code page 1252 has no Chinese characters, so the middle one turns into the default character
    // "?".
    EXPECT_EQ(WideToAnsi(u"a中b"), "a?b");
}

// A lone surrogate has no form in any code page.
TEST(AnsiConversionTest, UnrepresentableCharacterBecomesTheDefaultCharacter) {
    EXPECT_EQ(WideToAnsi(u"x\xD800y"), "x?y");
    EXPECT_EQ(WideToAnsi(u"\xDC00"), "?");
}
#else
TEST(AnsiConversionTest, PosixNarrowTextIsUtf8) {
    EXPECT_EQ(AnsiToWide("\xE4\xB8\xAD\xE2\x82\xAC"), u"中€");
    EXPECT_EQ(WideToAnsi(u"中€"), "\xE4\xB8\xAD\xE2\x82\xAC");
}

// As in Windows' UTF-8 code page, a lone surrogate becomes U+FFFD, so what
// is written out is always well-formed UTF-8.
TEST(AnsiConversionTest, PosixLoneSurrogateBecomesTheReplacementCharacter) {
    EXPECT_EQ(WideToAnsi(u"x\xD800y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(WideToAnsi(u"\xDC00"), "\xEF\xBF\xBD");
}

// Even plain ASCII gives an empty result here, so a caller cannot tell an unsupported code page
// from empty input.
TEST(AnsiConversionTest, PosixFailsOnCodePagesOtherThanUtf8) {
    EXPECT_EQ(MultiByteToWide("abc", 1252), u"");
    EXPECT_EQ(WideToMultiByte(u"abc", 1252), "");
}
#endif

// The characters take one to four bytes in UTF-8, up to U+10FFFF, the highest code point there is.
TEST(Utf8Test, RoundTripsEveryPlane) {
    const std::u16string wide = u"path/Größe/文件/\U0001F600/\U0010FFFF";
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(wide)), wide);
    EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
}

struct IllFormedCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    std::string bytes;
    std::u16string expected;
};

// The examples of "U+FFFD Substitution of Maximal Subparts" in chapter 3 of
// the Unicode Standard (tables 3-8 to 3-11).
const IllFormedCase ILL_FORMED_CASES[] = {
    {"MaximalSubparts", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    {"NonShortestForm", "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
    {"Surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
    {"OtherIllFormed", "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
     u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA\uFFFD\uFFFDB"},
    {"Truncated", "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41", u"\uFFFD\uFFFD\uFFFD\uFFFDA"},
};

class IllFormedUtf8Test : public testing::TestWithParam<IllFormedCase> {};

// In the first row F1 80 80 begins a four-byte character that E1 interrupts, so three bytes give
// one U+FFFD. E1 80 and C2 are cut short likewise and give one each. In ED A0 80 the second byte
// is not allowed after ED, so each byte is replaced on its own.
TEST_P(IllFormedUtf8Test, EachMaximalSubpartBecomesOneReplacementCharacter) {
    EXPECT_EQ(Utf8ToUtf16(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(UnicodeExamples, IllFormedUtf8Test, testing::ValuesIn(ILL_FORMED_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct OsNameCase {
    const char* name;
    std::string bytes;
    std::u16string wide;
};

// gtest finds this by the argument's namespace and prints the short name in place of the raw
// members.
void PrintTo(const OsNameCase& c, std::ostream* os) {
    *os << c.name;
}

// Bytes that are not UTF-8 stand as U+DC00 plus the byte, one each, as
// Python's "surrogateescape" has them.
const OsNameCase OS_NAME_CASES[] = {
    {"Ascii", "dir/file.txt", u"dir/file.txt"},
    {"WellFormed",
     "Gr\xC3\xB6\xC3\x9F"
     "e/\xE6\x96\x87/\xF0\x9F\x98\x80",
     u"Größe/文/\U0001F600"},
    {"InvalidBytes", "bad\xFF\xFEname", u"bad\xDCFF\xDCFEname"},
    {"Latin1", "caf\xE9", u"caf\xDCE9"},
    {"Truncated", "\xE4\xB8", u"\xDCE4\xDCB8"},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
    {"Overlong", "\xC0\xAF", u"\xDCC0\xDCAF"},
    {"LoneTrail", "a\x80z", u"a\xDC80z"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},
    {"ReplacementCharacterItself", "\xEF\xBF\xBD", u"\uFFFD"},
};

class OsNameTest : public testing::TestWithParam<OsNameCase> {};

// The byte E9 in "caf\xE9" becomes U+DC00 + E9 = U+DCE9. A well-formed EF BF BD stays U+FFFD, so a
// real replacement character is not mixed up with a bad byte.
TEST_P(OsNameTest, DecodesByteExactly) {
    EXPECT_EQ(OsNameToWide(GetParam().bytes), GetParam().wide);
}

// Runs over the same rows in reverse, so each row must hold in both directions.
TEST_P(OsNameTest, EncodesBackToTheSameBytes) {
    EXPECT_EQ(WideToOsName(GetParam().wide), std::optional<std::string>(GetParam().bytes));
}

INSTANTIATE_TEST_SUITE_P(Names, OsNameTest, testing::ValuesIn(OS_NAME_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct NamelessCase {
    const char* name;
    std::u16string wide;
};

void PrintTo(const NamelessCase& c, std::ostream* os) {
    *os << c.name;
}

// No name decodes to these, so none may be opened in their place.
const NamelessCase NAMELESS_CASES[] = {
    {"LoneHighSurrogate", u"a\xD800"
                          u"b"},
    {"HighSurrogateAtTheEnd", u"a\xDBFF"},
    {"LowSurrogateBelowTheEscapes", u"a\xDC7F"
                                    u"b"},
    {"LowSurrogateAboveTheEscapes", u"a\xDD00"
                                    u"b"},
    {"EscapesThatSpellUtf8", u"\xDCC3\xDCA9"},
    {"EscapedAscii", u"\xDC41"},
    {"Nul", std::u16string(u"a\0b", 3)},
};

class NamelessTextTest : public testing::TestWithParam<NamelessCase> {};

// Escapes cover U+DC80 to U+DCFF, so U+DC7F and U+DD00 fall just outside. U+DCC3 U+DCA9 would
// write C3 A9, which decodes to "é" and not to the two escapes; U+DC41 would likewise come back as
// a plain "A". A zero unit would end a path early.
TEST_P(NamelessTextTest, HasNoName) {
    EXPECT_EQ(WideToOsName(GetParam().wide), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Texts, NamelessTextTest, testing::ValuesIn(NAMELESS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Every name of one or two bytes, and many longer ones, come back exactly.
TEST(OsNameRoundTripTest, EveryShortNameAndManyLongerOnesComeBackExactly) {
    std::vector<std::string> names;
    // Both loops start at 1 because a file name cannot hold a zero byte. They yield 255 + 255 *
    // 255 = 65,280 names.
    for (int a = 1; a < 256; ++a) {
        names.emplace_back(1, static_cast<char>(a));
        for (int b = 1; b < 256; ++b) {
            names.push_back({static_cast<char>(a), static_cast<char>(b)});
        }
    }
    // A fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 gen(20261215);
    for (int n = 0; n < 200000; ++n) {
        // Lengths run from 1 to 8, and the bytes below from 1 to 255, again without zero.
        std::string name(1 + gen() % 8, 'x');
        for (char& c : name) {
            c = static_cast<char>(1 + gen() % 255);
        }
        names.push_back(name);
    }
    size_t mismatches = 0;
    for (const std::string& name : names) {
        // Each mismatch adds 1, so a broken conversion gives one failed check with a count instead
        // of thousands of messages.
        mismatches += WideToOsName(OsNameToWide(name)) != std::optional<std::string>(name);
    }
    EXPECT_EQ(mismatches, 0u);
}

// Shown text never carries the escapes: each is one U+FFFD in UTF-8 output.
TEST(OsNameRoundTripTest, EscapedBytesAreShownAsReplacementCharacters) {
    EXPECT_EQ(Utf16ToUtf8(OsNameToWide("bad\xFF\xFEname")), "bad\xEF\xBF\xBD\xEF\xBF\xBDname");
}

} // namespace
