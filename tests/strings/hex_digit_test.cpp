#include "strings/HexDigit.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The neighbours of each range in ASCII, and look-alikes beyond it that a
// locale-aware test could take for digits.
TEST(HexDigit, OnlyTheTwentyTwoAsciiDigitsAndLettersAreHex) {
    for (char16_t c = 0; c < 0x80; ++c) {
        const bool hex = c != 0 && std::u16string_view(u"0123456789abcdefABCDEF").find(c) !=
                                       std::u16string_view::npos;
        EXPECT_EQ(IsHexDigit(c), hex) << static_cast<int>(c);
    }
    for (char16_t c : {u'\uFF10', u'\uFF21', u'\uFF41', u'\u0660', u'\u00AA'}) {
        EXPECT_FALSE(IsHexDigit(c)) << static_cast<int>(c);
    }
    for (char c : {'/', ':', '@', 'G', '`', 'g', '\xC1', '\xE1', '\xB0'}) {
        EXPECT_FALSE(IsHexDigit(c)) << c;
    }
    for (char c : {'0', '9', 'a', 'f', 'A', 'F'}) {
        EXPECT_TRUE(IsHexDigit(c)) << c;
    }
}

} // namespace
