#include "cli/CliOptions.h"

#include <gtest/gtest.h>

namespace {

using Args = std::vector<std::u16string>;

TEST(CliOptions, FilesAndFlags) {
    const CliOptions o = ParseCliOptions({u"a.txt", u"--lower", u"b c.txt"});
    EXPECT_EQ(o.files, (Args{u"a.txt", u"b c.txt"}));
    EXPECT_TRUE(o.lowerCase);
    EXPECT_TRUE(o.error.empty());
}

TEST(CliOptions, DoubleDashEndsOptions) {
    const CliOptions o = ParseCliOptions({u"--", u"--lower", u"-"});
    EXPECT_EQ(o.files, (Args{u"--lower", u"-"}));
    EXPECT_FALSE(o.lowerCase);
}

TEST(CliOptions, UsageErrors) {
    struct Case {
        Args args;
        const char* error;
    };
    for (const Case& c : {Case{{}, "no files given"}, Case{{u"--lower"}, "no files given"},
                          Case{{u"-x", u"a"}, "unknown option '-x'"}}) {
        EXPECT_EQ(ParseCliOptions(c.args).error, c.error);
    }
}

TEST(CliOptions, HelpNeedsNoFiles) {
    const CliOptions o = ParseCliOptions({u"--help"});
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.error.empty());
}

} // namespace
