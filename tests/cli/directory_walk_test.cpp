#include "cli/DirectoryWalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class DirectoryWalkTest : public testing::Test {
  protected:
    std::u16string Root() const { return m_dir.Path().u16string(); }
    std::u16string Under(const std::string& relative) const {
        return (m_dir.Path() / relative).make_preferred().u16string();
    }
    void Folder(const std::string& relative) const {
        std::filesystem::create_directories(m_dir.Path() / relative);
    }
    void File(const std::string& relative) const { m_dir.Write(relative, 1); }

    // The walk's paths to its end.
    static std::vector<std::u16string> WalkAll(FileWalk& walk) {
        std::vector<std::u16string> paths;
        while (std::optional<std::u16string> path = walk.Next()) {
            paths.push_back(*path);
        }
        return paths;
    }

    TempDir m_dir;
};

// Each folder's entries sorted by name, depth first, the arguments in their
// order and a file argument as given.
TEST_F(DirectoryWalkTest, FoldersComeSortedDepthFirstAmongTheArguments) {
    Folder("b/deeper");
    Folder("a");
    for (const char* name : {"b/z", "b/deeper/y", "b/c", "a/x", "top"}) {
        File(name);
    }
    FileWalk walk({Root(), Under("top")}, true, [](const std::u16string&) {});
    EXPECT_EQ(WalkAll(walk),
              (std::vector<std::u16string>{Under("a/x"), Under("b/c"), Under("b/deeper/y"),
                                           Under("b/z"), Under("top"), Under("top")}));
    EXPECT_FALSE(walk.AnyUnreadable());
}

// A folder is read when the walk reaches it, not before: one made after the
// walk began, ahead of where it is, is walked too. So a walk holds the
// folders on its way down, never the whole tree.
TEST_F(DirectoryWalkTest, FoldersAreReadAsTheWalkReachesThem) {
    Folder("a");
    Folder("b");
    File("a/1");
    FileWalk walk({Root()}, true, [](const std::u16string&) {});
    EXPECT_EQ(walk.Next(), Under("a/1"));
    File("b/2");
    EXPECT_EQ(walk.Next(), Under("b/2"));
    EXPECT_EQ(walk.Next(), std::nullopt);
}

// Without -r a folder stays as given, for hashing to report.
TEST_F(DirectoryWalkTest, WithoutRecursionAFolderIsItsOwnPath) {
    Folder("a");
    File("a/1");
    FileWalk walk({Root()}, false, [](const std::u16string&) {});
    EXPECT_EQ(WalkAll(walk), std::vector<std::u16string>{Root()});
}

} // namespace
