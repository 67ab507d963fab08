/*
 * Checks how a list of arguments becomes a CliOptions: the mode, the files in their order, the
 * flags and the values. A refused command line is told by the text in `error`, which stays empty
 * when the arguments are accepted. The usage cases compare that text in full, so rewording a
 * message, or adding an algorithm to the list it prints, means changing the tests too.
 */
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
    // After "--" both are plain file names, even "-" and one spelled like a flag, and "--" itself
    // is not kept.
    EXPECT_EQ(o.files, (Args{u"--lower", u"-"}));
    EXPECT_FALSE(o.lowerCase);
}

TEST(CliOptions, UsageErrors) {
    struct Case {
        Args args;
        const char* error;
    };
    // A flag alone still counts as no files. "-j0" shows that the job count starts at 1, and the
    // message quotes only the value, not the option.
    for (const Case& c :
         {Case{{}, "no files given"}, Case{{u"--lower"}, "no files given"},
          Case{{u"-x", u"a"}, "unknown option '-x'"},
          Case{{u"--sum", u"md4", u"a"},
               "unknown algorithm in 'md4' (md5, sha1, sha256, crc32, sha224, sha384, "
               "sha512, blake2b, sha3-256, sha3-384, sha3-512, sm3, ripemd160, blake2s, "
               "whirlpool, gost12-256, gost12-512, sha3-224, sha512-256)"},
          Case{{u"a", u"--sum"}, "option '--sum' needs a value"},
          Case{{u"-j0", u"a"}, "'0' is not a number of jobs"},
          Case{{u"-c", u"--sum=md5", u"a"}, "--check does not go with --sum, --tag or --sfv"},
          Case{{u"--tag", u"a"}, "--tag needs --sum"},
          Case{{u"--sfv", u"--sum", u"md5", u"a"}, "--sfv holds CRC-32 only"}}) {
        EXPECT_EQ(ParseCliOptions(c.args).error, c.error);
    }
}

TEST(CliOptions, ChecksumModes) {
    // A second --sum adds to the first: "sha256,md5" and then "crc32" give three algorithms in the
    // order typed. Values may follow as the next argument or after "=".
    const CliOptions sums = ParseCliOptions(
        {u"--sum", u"sha256,md5", u"--sum=crc32", u"--tag", u"-j", u"3", u"-r", u"d"});
    EXPECT_EQ(sums.mode, CliMode::Sums);
    EXPECT_EQ(sums.sums, (std::vector<AlgorithmId>{AlgorithmId::Sha256, AlgorithmId::Md5,
                                                   AlgorithmId::Crc32}));
    EXPECT_EQ(sums.sumForm, SumForm::Tag);
    EXPECT_EQ(sums.jobs, 3u);
    EXPECT_TRUE(sums.recursive);
    EXPECT_EQ(sums.files, (Args{u"d"}));

    // --sfv chooses CRC-32 and the Sums mode by itself, without --sum.
    const CliOptions sfv = ParseCliOptions({u"--sfv", u"-j2", u"a"});
    EXPECT_EQ(sfv.mode, CliMode::Sums);
    EXPECT_EQ(sfv.sums, (std::vector<AlgorithmId>{AlgorithmId::Crc32}));
    EXPECT_EQ(sfv.sumForm, SumForm::Sfv);
    EXPECT_EQ(sfv.jobs, 2u);

    const CliOptions check = ParseCliOptions({u"-c", u"--quiet", u"SHA256SUMS"});
    EXPECT_EQ(check.mode, CliMode::Check);
    EXPECT_TRUE(check.quiet);
    EXPECT_EQ(check.files, (Args{u"SHA256SUMS"}));
    EXPECT_EQ(ParseCliOptions({u"a"}).mode, CliMode::Blocks);
}

TEST(CliOptions, HelpNeedsNoFiles) {
    // Help lifts the rule that would otherwise answer "no files given".
    const CliOptions o = ParseCliOptions({u"--help"});
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.error.empty());
}

} // namespace

namespace {

TEST(CliOptions, CompareAndTextStandAlone) {
    const CliOptions compare = ParseCliOptions({u"--compare", u"a", u"b", u"c"});
    EXPECT_EQ(compare.mode, CliMode::Compare);
    EXPECT_EQ(compare.files, (Args{u"a", u"b", u"c"}));
    const CliOptions text = ParseCliOptions({u"--text", u"--lower"});
    EXPECT_EQ(text.mode, CliMode::Text);
    EXPECT_EQ(text.text, u"--lower") << "the value is taken whatever it looks like";
    EXPECT_EQ(ParseCliOptions({u"--text=-"}).text, u"-");
    struct Case {
        Args args;
        const char* error;
    };
    // Each mode has its own rule on files: --compare needs at least two, --text none. Joining
    // either with another mode is an error even when the file count would fit.
    for (const Case& c :
         {Case{{u"--compare", u"a"}, "--compare needs two or more files"},
          Case{{u"--text", u"x", u"a"}, "--text takes no files"},
          Case{{u"--compare", u"-c", u"a", u"b"}, "--compare and --text go with no other mode"},
          Case{{u"--text", u"x", u"--sum", u"md5"}, "--compare and --text go with no other mode"},
          Case{{u"--compare", u"--text", u"x", u"a", u"b"},
               "--compare and --text go with no other mode"},
          Case{{u"--text"}, "option '--text' needs a value"}}) {
        EXPECT_EQ(ParseCliOptions(c.args).error, c.error);
    }
}

} // namespace
