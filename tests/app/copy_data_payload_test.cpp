/*
 * Feeds raw UTF-16 byte buffers to the two readers of a payload: one decodes text within a given
 * byte count, the other splits such text into paths. Small helpers build the buffers byte by byte,
 * so the tables can hold missing terminators, odd lengths and misaligned starts. The path cases
 * use terminated text throughout and look only at splitting and at which tokens are dropped.
 */
#include "app/CopyDataPayload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The payload as another process sends it: UTF-16 little-endian bytes.
std::vector<unsigned char> Bytes(const std::u16string& text, bool terminated) {
    std::vector<unsigned char> bytes;
    for (char16_t unit : text) {
        // Low byte first: U+4E2D becomes 2D 4E, the order the unaligned row below spells out by
        // hand.
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    if (terminated) {
        bytes.insert(bytes.end(), {0, 0});
    }
    return bytes;
}

// Takes the buffer by value, so the bytes are added to a copy and a temporary can be passed
// straight in.
std::vector<unsigned char> Appended(std::vector<unsigned char> bytes,
                                    std::initializer_list<unsigned char> more) {
    bytes.insert(bytes.end(), more);
    return bytes;
}

// All the bytes from `skip` on.
constexpr size_t REST = static_cast<size_t>(-1);

TEST(CopyDataText, ReadsOnlyWhatTheSenderGave) {
    const struct {
        const char* name;
        std::vector<unsigned char> bytes; // empty: a null pointer
        size_t skip;
        // Counted in bytes, not characters: 4 bytes of "abcdef" give "ab", and a single byte gives
        // no character at all.
        size_t count;
        std::u16string text;
    } cases[] = {
        {"up to the terminator", Bytes(u"\"C:\\a b.txt\" x", true), 0, REST, u"\"C:\\a b.txt\" x"},
        {"up to the first NUL inside the data", Bytes(std::u16string(u"ab\0cd", 5), true), 0, REST,
         u"ab"},
        {"without a terminator, to the data's end", Bytes(u"abc", false), 0, REST, u"abc"},
        {"never beyond the byte count", Bytes(u"abcdef", true), 0, 4, u"ab"},
        {"an odd last byte ignored", Appended(Bytes(u"ab", false), {'c'}), 0, REST, u"ab"},
        {"a single byte", Appended(Bytes(u"ab", false), {'c'}), 0, 1, u""},
        {"null without a size", {}, 0, 0, u""},
        {"null with a size", {}, 0, 100, u""},
        {"no bytes", Bytes(u"ab", true), 0, 0, u""},
        {"unaligned", Appended({0x55}, {0x2D, 0x4E, 0x87, 0x65, 0, 0}), 1, REST, u"\u4E2D\u6587"},
    };
    for (const auto& c : cases) {
        // The data pointer of an empty vector need not be null, so the null cases pass nullptr
        // explicitly.
        const unsigned char* data = c.bytes.empty() ? nullptr : c.bytes.data() + c.skip;
        // REST is resolved per row. The unaligned row has 7 bytes and skips 1, which leaves 6: two
        // characters and the terminator, starting one byte into the buffer.
        const size_t count = c.count == REST ? c.bytes.size() - c.skip : c.count;
        EXPECT_EQ(CopyDataText(data, count), c.text) << c.name;
    }
}

struct PathsCase {
    std::u16string text;
    std::vector<std::u16string> paths;
};

class CopyDataPathsTest : public ::testing::TestWithParam<PathsCase> {};

TEST_P(CopyDataPathsTest, SplitsAndDropsBlankTokens) {
    // With the terminator even the empty text is two zero bytes behind a valid pointer, so that
    // row differs from the null cases above.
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
