/*
 * Checks FillIn against one table of texts, values and expected results, covering places that are
 * out of order, repeated or without a value.
 */
#include "strings/FillIn.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::u16string_view text;
    std::initializer_list<std::u16string_view> values;
    std::u16string_view filled;
};

TEST(FillIn, EachPlaceTakesItsValueInTheTextsOrder) {
    for (const Case& c : {
             Case{u"Saved %1 lines to %2.", {u"3", u"a.md5"}, u"Saved 3 lines to a.md5."},
             Case{u"剪贴板与 %2 的 %1 一致",
                  {u"SHA-256", u"setup.exe"},
                  u"剪贴板与 setup.exe 的 SHA-256 一致"},
             Case{u"%1%1", {u"ab"}, u"abab"},
             Case{u"%2 of %1", {u"x"}, u"%2 of x"},
             Case{u"100% sure, %0 and %", {u"x"}, u"100% sure, %0 and %"},
             Case{u"%1", {u"%2", u"y"}, u"%2"},
             Case{u"", {u"x"}, u""},
         }) {
        // Values go in as they stand: %1 filled with "%2" gives "%2", not the second value "y".
        EXPECT_EQ(FillIn(c.text, c.values), c.filled);
    }
}

} // namespace
