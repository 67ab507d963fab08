// A file replaced whole: new bytes in place, or on failure the old ones.
#include "platform/FileReplace.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Binary mode keeps CR LF and other bytes as they lie on disk. A file that cannot be opened gives
// an empty string.
std::string BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileReplaceTest : public testing::Test {
  protected:
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "checksums.sha256";
    // Members are initialised in the order they are declared: the folder first, then the file in
    // it, then the name derived from that file.
    const std::filesystem::path replacement = ReplacementPath(file.u16string());
};

TEST_F(FileReplaceTest, ANewFileGetsExactlyTheBytes) {
    // The explicit length of 6 keeps the zero byte and the "c" behind it. CR LF would show a
    // newline translation, and the last character adds bytes above 0x7F.
    const std::string bytes = std::string("a\r\nb\0c", 6) + "快";
    EXPECT_TRUE(ReplaceFileContent(file.u16string(), bytes));
    EXPECT_EQ(BytesOf(file), bytes);
    EXPECT_FALSE(std::filesystem::exists(replacement));
}

TEST_F(FileReplaceTest, AnExistingFileIsReplacedWhole) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the replacement starts.
    std::ofstream(file, std::ios::binary) << "a longer old content";
    EXPECT_TRUE(ReplaceFileContent(file.u16string(), "new"));
    EXPECT_EQ(BytesOf(file), "new");
    EXPECT_TRUE(ReplaceFileContent(file.u16string(), ""));
    EXPECT_EQ(BytesOf(file), "");
    EXPECT_FALSE(std::filesystem::exists(replacement));
}

// The temporary file cannot be made where a folder of its name stands.
TEST_F(FileReplaceTest, AFailedWriteLeavesTheOldFileAsItWas) {
    std::ofstream(file, std::ios::binary) << "old";
    std::filesystem::create_directory(replacement);
    EXPECT_FALSE(ReplaceFileContent(file.u16string(), "new"));
    EXPECT_EQ(BytesOf(file), "old");
}

// The folder "absent" is never made by the test, so there is nowhere to put even the temporary
// file.
TEST_F(FileReplaceTest, AFileInAMissingFolderIsNotWritten) {
    const std::filesystem::path missing = dir.Path() / "absent" / "x.md5";
    EXPECT_FALSE(ReplaceFileContent(missing.u16string(), "new"));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(FileReplaceTest, TheTemporaryFileLiesBesideTheFile) {
    EXPECT_EQ(ReplacementPath(u"C:\\dl\\x.md5"), u"C:\\dl\\x.md5.tallo-new");
}

} // namespace
