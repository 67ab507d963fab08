#include "app/CopyDataPayload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The payload as another process sends it: UTF-16 little-endian bytes.
std::vector<unsigned char> Bytes(const std::u16string& text, bool terminated) {
    std::vector<unsigned char> bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    if (terminated) {
        bytes.insert(bytes.end(), {0, 0});
    }
    return bytes;
}

TEST(CopyDataText, ReadsUpToTheTerminator) {
    const auto bytes = Bytes(u"\"C:\\a b.txt\" x", true);
    EXPECT_EQ(CopyDataText(bytes.data(), bytes.size()), u"\"C:\\a b.txt\" x");
}

TEST(CopyDataText, StopsAtTheFirstNulInsideTheData) {
    const auto bytes = Bytes(std::u16string(u"ab\0cd", 5), true);
    EXPECT_EQ(CopyDataText(bytes.data(), bytes.size()), u"ab");
}

TEST(CopyDataText, TextWithoutTerminatorEndsWithTheData) {
    const auto bytes = Bytes(u"abc", false);
    EXPECT_EQ(CopyDataText(bytes.data(), bytes.size()), u"abc");
}

TEST(CopyDataText, NeverReadsBeyondTheByteCount) {
    const auto bytes = Bytes(u"abcdef", true);
    EXPECT_EQ(CopyDataText(bytes.data(), 4), u"ab");
}

TEST(CopyDataText, AnOddLastByteIsIgnored) {
    auto bytes = Bytes(u"ab", false);
    bytes.push_back('c');
    EXPECT_EQ(CopyDataText(bytes.data(), bytes.size()), u"ab");
    EXPECT_EQ(CopyDataText(bytes.data(), 1), u"");
}

TEST(CopyDataText, NullOrEmptyIsAnEmptyText) {
    const auto bytes = Bytes(u"ab", true);
    EXPECT_EQ(CopyDataText(nullptr, 0), u"");
    EXPECT_EQ(CopyDataText(nullptr, 100), u"");
    EXPECT_EQ(CopyDataText(bytes.data(), 0), u"");
}

TEST(CopyDataText, ReadsUnalignedData) {
    auto bytes = Bytes(u"\u4E2D\u6587", true);
    bytes.insert(bytes.begin(), 0x55);
    EXPECT_EQ(CopyDataText(bytes.data() + 1, bytes.size() - 1), u"\u4E2D\u6587");
}

struct PathsCase {
    std::u16string text;
    std::vector<std::u16string> paths;
};

class CopyDataPathsTest : public ::testing::TestWithParam<PathsCase> {};

TEST_P(CopyDataPathsTest, SplitsAndDropsBlankTokens) {
    const auto bytes = Bytes(GetParam().text, true);
    EXPECT_EQ(CopyDataPaths(bytes.data(), bytes.size()), GetParam().paths);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, CopyDataPathsTest,
    ::testing::Values(PathsCase{u"\"C:\\a b.txt\" \"C:\\c.txt\"", {u"C:\\a b.txt", u"C:\\c.txt"}},
                      // Two spaces give an empty token, which a payload drops.
                      PathsCase{u"\"C:\\a.txt\"  \"C:\\b.txt\"", {u"C:\\a.txt", u"C:\\b.txt"}},
                      PathsCase{u" \t\r\n  \t", {}}, PathsCase{u"", {}},
                      // A token is kept untrimmed once it has more than blanks.
                      PathsCase{u"\"C:\\a.txt\r\n\"", {u"C:\\a.txt\r\n"}},
                      PathsCase{u"\"\t\" x", {u"x"}}));

} // namespace
