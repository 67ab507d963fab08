// Drop lists as the shell and older programs build them, read in one pass.
// Runs with the ANSI code page 1252 (LC_ALL=en_US.UTF-8 under Wine).
#include "DropFiles.h"
#include "win/DroppedPaths.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>
#include <vector>

namespace {

// A DROPFILES header followed by the list's bytes exactly as given: each
// case writes its own NULs, or leaves them out.
std::vector<char> Block(bool wide, const std::string& list, DWORD filesOffset = sizeof(DROPFILES)) {
    DROPFILES header{};
    header.pFiles = filesOffset;
    header.fWide = wide;
    const std::string block =
        std::string(reinterpret_cast<const char*>(&header), sizeof header) + list;
    return std::vector<char>(block.begin(), block.end());
}

// The bytes of a list literal, its NULs included but not the literal's own.
template <size_t N> std::string WideList(const char16_t (&list)[N]) {
    return std::string(reinterpret_cast<const char*>(list), (N - 1) * sizeof(char16_t));
}
template <size_t N> std::string AnsiList(const char (&list)[N]) {
    return std::string(list, N - 1);
}

struct DropCase {
    const char* name;
    std::vector<char> block;
    size_t limit;
    std::vector<std::u16string> paths;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadingADropList : public testing::TestWithParam<DropCase> {};

TEST_P(ReadingADropList, GivesItsPathsInOrder) {
    const DropCase& c = GetParam();
    EXPECT_EQ(ReadDropList(c.block.data(), c.block.size(), c.limit), c.paths);
}

const DropCase DROP_CASES[] = {
    {"Wide",
     Block(true, WideList(u"C:\\a b.txt\0C:\\快速的狐狸.txt\0C:\\\U0001D11E\0\0")),
     SIZE_MAX,
     {u"C:\\a b.txt", u"C:\\快速的狐狸.txt", u"C:\\\U0001D11E"}},
    {"AnsiInTheAnsiCodePage",
     Block(false, AnsiList("C:\\caf\xE9.txt\0D:\\x\0\0")),
     SIZE_MAX,
     {u"C:\\café.txt", u"D:\\x"}},
    {"EmptyWideList", Block(true, WideList(u"\0\0")), SIZE_MAX, {}},
    {"EmptyAnsiList", Block(false, AnsiList("\0")), SIZE_MAX, {}},
    {"EndsAtTheFirstEmptyEntry",
     Block(true, WideList(u"C:\\a\0\0C:\\b\0\0")),
     SIZE_MAX,
     {u"C:\\a"}},
    {"WithoutTheClosingNul",
     Block(true, WideList(u"C:\\a\0C:\\b\0")),
     SIZE_MAX,
     {u"C:\\a", u"C:\\b"}},
    {"LastEntryCutOffByTheBlocksEnd",
     Block(true, WideList(u"C:\\a\0C:\\bc")),
     SIZE_MAX,
     {u"C:\\a"}},
    {"OnlyAsManyAsAsked", Block(true, WideList(u"C:\\a\0C:\\b\0\0")), 1, {u"C:\\a"}},
    {"ListAfterAGap", Block(true, "gap!" + WideList(u"C:\\a\0\0"), 24), SIZE_MAX, {u"C:\\a"}},
    {"ListOffsetPastTheEnd", Block(true, WideList(u"C:\\a\0\0"), 4096), SIZE_MAX, {}},
    {"ShorterThanItsHeader", std::vector<char>(sizeof(DROPFILES) - 1, '\0'), SIZE_MAX, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReadingADropList, testing::ValuesIn(DROP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A visitor that answers false is given no further path.
TEST(DroppedPaths, AVisitStopsWhereTheVisitorSays) {
    const std::vector<char> block = Block(true, WideList(u"C:\\a\0C:\\b\0C:\\c\0\0"));
    std::vector<std::u16string> visited;
    VisitDropList(block.data(), block.size(), [&](std::u16string path) {
        visited.push_back(std::move(path));
        return visited.size() < 2;
    });
    EXPECT_EQ(visited, (std::vector<std::u16string>{u"C:\\a", u"C:\\b"}));
}

// The largest selection a user makes, through the handle the window's drop
// gives.
TEST(DroppedPaths, FiftyThousandPathsComeWholeAndInOrder) {
    std::vector<std::u16string> paths;
    for (int i = 0; i < 50000; ++i) {
        const std::string number = std::to_string(i);
        paths.push_back(u"C:\\users\\Public\\selected file " +
                        std::u16string(number.begin(), number.end()) + u".txt");
    }
    const HDROP drop = BuildDrop(paths);
    EXPECT_EQ(DroppedPaths(drop), paths);
    GlobalFree(drop);
}

} // namespace
