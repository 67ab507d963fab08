// The C runtime's own iswspace is the oracle for the wide white-space set.
#include "verify/WideSpace.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <vector>

namespace {

TEST(WideSpaceCrtTest, EveryCodeUnitAgreesWithTheRuntimesIswspace) {
    std::vector<unsigned> disagreeing;
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        const bool crt = std::iswspace(static_cast<wint_t>(c)) != 0;
        if (crt != IsWideSpace(static_cast<char16_t>(c))) {
            disagreeing.push_back(c);
        }
    }
    EXPECT_EQ(disagreeing, std::vector<unsigned>{});
}

// Guards the oracle itself: it must know the spaces the set exists for.
TEST(WideSpaceCrtTest, TheRuntimeCountsNoBreakAndIdeographicSpaces) {
    EXPECT_NE(std::iswspace(0x00A0), 0);
    EXPECT_NE(std::iswspace(0x3000), 0);
    EXPECT_EQ(std::iswspace(u'9'), 0);
}

} // namespace
