#include "app/CommandLineTail.h"

#include <gtest/gtest.h>

namespace {

struct TailCase {
    std::u16string commandLine;
    std::u16string tail;
};

class CommandLineTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandLineTailTest, SkipsTheProgramNameAndTheBlanksAfterIt) {
    EXPECT_EQ(CommandLineTail(GetParam().commandLine), GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandLineTailTest,
    ::testing::Values(TailCase{u"Tallo.exe", u""}, TailCase{u"Tallo.exe a.txt", u"a.txt"},
                      TailCase{u"\"C:\\Program Files\\Tallo.exe\" \"C:\\a b.txt\"",
                               u"\"C:\\a b.txt\""},
                      // Blanks and tabs after the name are skipped; inner ones are kept.
                      TailCase{u"Tallo.exe \t  a  b ", u"a  b "},
                      // Quotes inside the name group as well; a name may run on after them.
                      TailCase{u"C:\\\"My Tools\"\\Tallo.exe x", u"x"},
                      TailCase{u"\"Tallo.exe\"x y", u"y"},
                      // An unclosed quote takes the whole line as the name.
                      TailCase{u"\"C:\\Tallo.exe a b", u""}, TailCase{u"", u""}));

} // namespace
