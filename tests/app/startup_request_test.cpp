/*
 * Checks how start-up arguments are sorted into a mode, the paths to work on and an optional key.
 * StartupRequestOf gets bare names, none of which is created on disk, so the sorting rests on the
 * words and their order alone. The first argument picks the mode, and switches match in either
 * case; a word that does not act as a switch stays among the paths, in its place.
 */
#include "app/StartupRequest.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::u16string>;

struct Case {
    const char* name;
    Paths arguments;
    bool check;
    Paths paths;
};

TEST(StartupRequest, CheckFirstMakesTheRestListsToCheck) {
    for (const Case& c : {
             Case{"files", {u"a.txt", u"b c.txt"}, false, {u"a.txt", u"b c.txt"}},
             Case{"check", {u"/check", u"SHA256SUMS", u"x.md5"}, true, {u"SHA256SUMS", u"x.md5"}},
             Case{"check in capitals", {u"/CHECK", u"x.sfv"}, true, {u"x.sfv"}},
             Case{"check with no list", {u"/check"}, true, {}},
             Case{"check later is a file", {u"a.txt", u"/check"}, false, {u"a.txt", u"/check"}},
             Case{"a longer switch is a file", {u"/checks", u"x"}, false, {u"/checks", u"x"}},
             Case{"nothing", {}, false, {}},
         }) {
        // The rows share one test and a failed EXPECT does not end the loop, so the name tells
        // which row failed.
        const StartupRequest request = StartupRequestOf(c.arguments);
        EXPECT_EQ(request.check, c.check) << c.name;
        EXPECT_EQ(request.paths, c.paths) << c.name;
    }
}

// "/key KEY" among a check's lists names the key; elsewhere it is a file.
TEST(StartupRequest, AKeyGoesWithACheck) {
    // /KEY leaves the paths together with the k.pub behind it: of five arguments, the two lists
    // remain, in their order.
    const StartupRequest keyed =
        StartupRequestOf({u"/check", u"SHA256.sig", u"/KEY", u"k.pub", u"x.md5"});
    EXPECT_EQ(keyed.paths, (Paths{u"SHA256.sig", u"x.md5"}));
    EXPECT_EQ(keyed.key, u"k.pub");
    const StartupRequest files = StartupRequestOf({u"a.txt", u"/key", u"k.pub"});
    EXPECT_EQ(files.paths, (Paths{u"a.txt", u"/key", u"k.pub"}));
    EXPECT_EQ(files.key, std::nullopt);
    // Nothing follows /key here to be the key, so the word itself is kept as a path.
    const StartupRequest last = StartupRequestOf({u"/check", u"x.md5", u"/key"});
    EXPECT_EQ(last.paths, (Paths{u"x.md5", u"/key"}));
    EXPECT_EQ(last.key, std::nullopt);
}

// "/compare" first makes the rest files to compare; later it is a file.
TEST(StartupRequest, CompareFirstMakesTheRestFilesToCompare) {
    const StartupRequest compare = StartupRequestOf({u"/Compare", u"a.exe", u"b.exe"});
    EXPECT_TRUE(compare.compare);
    EXPECT_FALSE(compare.check);
    EXPECT_EQ(compare.paths, (Paths{u"a.exe", u"b.exe"}));
    const StartupRequest files = StartupRequestOf({u"a.exe", u"/compare"});
    EXPECT_FALSE(files.compare);
    EXPECT_EQ(files.paths, (Paths{u"a.exe", u"/compare"}));
}

} // namespace
