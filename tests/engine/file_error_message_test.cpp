/*
 * Checks the English text that FileErrorMessage builds from an error cause and a path. A table
 * covers the causes with one fixed path, through both ways of calling the function. The other
 * tests cover the edges: an empty path, a path that looks like a placeholder, a cause outside the
 * table, and the limit of 1023 UTF-16 units. Lengths here are counted in such units, not in
 * characters.
 */
#include "engine/FileErrorMessage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MessageCase {
    FileErrorCause cause;
    const char16_t* message;
};

// The message table of the file-access design, with the path C:\data\a.bin.
const MessageCase MESSAGE_CASES[] = {
    {FileErrorCause::None, u"No error occurred."},
    {FileErrorCause::Generic, u"An unknown error occurred while accessing C:\\data\\a.bin."},
    {FileErrorCause::FileNotFound, u"C:\\data\\a.bin was not found."},
    {FileErrorCause::BadPath, u"C:\\data\\a.bin contains an incorrect path."},
    {FileErrorCause::TooManyOpenFiles,
     u"Could not open C:\\data\\a.bin because there are too many open files."},
    {FileErrorCause::AccessDenied, u"Access to C:\\data\\a.bin was denied."},
    {FileErrorCause::InvalidFile, u"An incorrect file handle was associated with C:\\data\\a.bin."},
    {FileErrorCause::RemoveCurrentDir,
     u"Could not remove C:\\data\\a.bin because it is the current directory."},
    {FileErrorCause::DirectoryFull,
     u"Could not create C:\\data\\a.bin because the directory is full."},
    {FileErrorCause::BadSeek, u"Seek failed on C:\\data\\a.bin"},
    {FileErrorCause::HardIO, u"Encountered a hardware I/O error while accessing C:\\data\\a.bin."},
    {FileErrorCause::SharingViolation,
     u"Encountered a sharing violation while accessing C:\\data\\a.bin."},
    {FileErrorCause::LockViolation,
     u"Encountered a locking violation while accessing C:\\data\\a.bin."},
    {FileErrorCause::DiskFull, u"Disk full while accessing C:\\data\\a.bin."},
    {FileErrorCause::EndOfFile, u"Attempted to access C:\\data\\a.bin past its end."},
    {FileErrorCause::NotAFile, u"C:\\data\\a.bin: not a file"},
};

// Each row of the table becomes a test of its own, so one wrong text does not hide the others.
class FileErrorMessageTest : public testing::TestWithParam<MessageCase> {};

TEST_P(FileErrorMessageTest, NamesThePathAsPassed) {
    const MessageCase& c = GetParam();
    // The cause and path given separately and the same two held in a FileError must read alike.
    EXPECT_EQ(FileErrorMessage(c.cause, u"C:\\data\\a.bin"), c.message);
    EXPECT_EQ(FileErrorMessage(FileError{c.cause, u"C:\\data\\a.bin"}), c.message);
}

// No name function is given, so GoogleTest names the cases by their index in the table.
INSTANTIATE_TEST_SUITE_P(AllCauses, FileErrorMessageTest, testing::ValuesIn(MESSAGE_CASES));

TEST(FileErrorMessage, EmptyPathIsAnUnnamedFile) {
    EXPECT_EQ(FileErrorMessage(FileErrorCause::FileNotFound, u""),
              u"an unnamed file was not found.");
    EXPECT_EQ(FileErrorMessage(FileErrorCause::AccessDenied, u""),
              u"Access to an unnamed file was denied.");
}

TEST(FileErrorMessage, PathIsNotSearchedForMarks) {
    // The path must go in as plain text. If the finished text were searched again, the %1 inside
    // this path would be replaced as well.
    EXPECT_EQ(FileErrorMessage(FileErrorCause::FileNotFound, u"%1%2.txt"),
              u"%1%2.txt was not found.");
}

TEST(FileErrorMessage, UnknownCauseReadsAsUnknownError) {
    // 99 matches none of the causes in the table, and the text must be the one for Generic.
    EXPECT_EQ(FileErrorMessage(static_cast<FileErrorCause>(99), u"x"),
              u"An unknown error occurred while accessing x.");
}

TEST(FileErrorMessage, IsCutTo1023Units) {
    const std::u16string path(2000, u'p');
    const std::u16string message = FileErrorMessage(FileErrorCause::AccessDenied, path);
    // The opening takes 10 units, leaving 1013 of the 2000 for the path. The closing words " was
    // denied." are lost altogether, and no mark shows the cut.
    EXPECT_EQ(message, u"Access to " + std::u16string(1013, u'p'));
}

TEST(FileErrorMessage, MessageOfExactly1023UnitsIsKept) {
    // "%1 was not found." adds 15 units to the path.
    const std::u16string path(1008, u'p');
    // 1008 + 15 is exactly 1023, so the full stop must survive. A limit one unit too low would
    // drop it.
    EXPECT_EQ(FileErrorMessage(FileErrorCause::FileNotFound, path), path + u" was not found.");
}

TEST(FileErrorMessage, CutDoesNotSplitASurrogatePair) {
    // "Access to " is 10 units; the pair would straddle the limit at 1022/1023.
    std::u16string path(1012, u'p');
    // This character takes two UTF-16 units. After 10 + 1012 = 1022 units there is room for only
    // its first half.
    path += u"\U0001F600tail";
    const std::u16string message = FileErrorMessage(FileErrorCause::AccessDenied, path);
    // The whole pair is dropped, which leaves 1022 units, one below the limit. Keeping the lone
    // first half would make the text invalid UTF-16.
    EXPECT_EQ(message, u"Access to " + std::u16string(1012, u'p'));
}

} // namespace
