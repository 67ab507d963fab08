// A list's bytes cut into lines block by block, in UTF-8 or UTF-16.
#include "checksums/ListLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A line as the splitter reports it, with `cut` set when it was longer than the limit and only its
// beginning is there.
struct Line {
    std::string text;
    bool cut;
    bool operator==(const Line& other) const { return text == other.text && cut == other.cut; }
};

// GoogleTest calls this to print a line in a failure message. Only 40 bytes are shown, since some
// lines here are as long as the limit.
void PrintTo(const Line& line, std::ostream* out) {
    *out << '"' << line.text.substr(0, 40) << (line.cut ? "\" cut" : "\"");
}

// The lines of `bytes` fed in blocks of `block` bytes.
std::vector<Line> Split(std::string_view bytes, size_t block) {
    std::vector<Line> lines;
    ListLineSplitter splitter([&](std::string_view line, bool cut) {
        // The view is copied into a string, so the result does not depend on memory the splitter
        // may reuse.
        lines.push_back({std::string(line), cut});
    });
    for (size_t at = 0; at < bytes.size(); at += block) {
        splitter.Feed(bytes.substr(at, block));
    }
    // Delivers a last line that has no line break; without it "three" in the first long case would
    // be missing.
    splitter.Finish();
    return lines;
}

// "x\r\n" in UTF-16 with a byte order mark, little or big endian.
std::string Utf16(std::u16string_view text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // The byte order follows the mark written above; the two must agree or the text decodes to
        // other characters.
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<Line> lines;
};

TEST(ListLineSplitter, CutsLinesAlikeWhateverTheBlocks) {
    const std::string longLine(MAX_LIST_LINE_BYTES + 5, 'x');
    // A line break ends a line and does not open a new one, so "a\nb\n" is two lines, while an
    // empty line in between is reported. The limit itself is still allowed; one byte more sets
    // `cut`. A lone byte at the end of UTF-16 becomes the replacement character.
    const std::vector<SplitCase> cases = {
        {"empty", "", {}},
        {"UTF-8 mark, CR LF and LF",
         "\xEF\xBB\xBF"
         "one\r\ntwo\n\nthree",
         {{"one", false}, {"two", false}, {"", false}, {"three", false}}},
        {"no mark", "a\nb\n", {{"a", false}, {"b", false}}},
        {"a mark alone", "\xEF\xBB\xBF", {}},
        {"one byte", "a", {{"a", false}}},
        {"UTF-16 LE", Utf16(u"a  b\r\n快\n", true), {{"a  b", false}, {"快", false}}},
        {"UTF-16 BE", Utf16(u"a\r\n快", false), {{"a", false}, {"快", false}}},
        {"UTF-16 with an odd byte at its end",
         Utf16(u"a\n", true) + "b",
         {{"a", false}, {"\xEF\xBF\xBD", false}}},
        {"a line at the limit",
         std::string(MAX_LIST_LINE_BYTES, 'y') + "\nz",
         {{std::string(MAX_LIST_LINE_BYTES, 'y'), false}, {"z", false}}},
        {"a line past the limit",
         longLine + "\r\nz\n",
         {{std::string(MAX_LIST_LINE_BYTES, 'x'), true}, {"z", false}}},
        {"a last line past the limit",
         "a\n" + longLine,
         {{"a", false}, {std::string(MAX_LIST_LINE_BYTES, 'x'), true}}},
        {"NUL kept inside its line",
         std::string("a\0b\nc", 5),
         {{std::string("a\0b", 3), false}, {"c", false}}},
    };
    for (const SplitCase& c : cases) {
        // Blocks of one byte split the byte order mark, CR LF and each UTF-16 unit, so the
        // splitter has to carry its state from one call to the next.
        for (size_t block : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{1} << 20}) {
            EXPECT_EQ(Split(c.bytes, block), c.lines) << c.name << ", blocks of " << block;
        }
    }
}

TEST(ListLineSplitter, AUtf16LineIsCutTooAndNeverHeldWhole) {
    // In UTF-8 this text would just fit the limit. In UTF-16 it takes twice the bytes and must
    // come out cut.
    const std::u16string longLine(MAX_LIST_LINE_BYTES, u'x');
    const std::vector<Line> lines = Split(Utf16(longLine + u"\nz", true), 4096);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].cut);
    EXPECT_LE(lines[0].text.size(), MAX_LIST_LINE_BYTES);
    // The rest of the cut line is skipped up to its line break, so the next line starts clean.
    EXPECT_EQ(lines[1], (Line{"z", false}));
}

} // namespace
