/*
 * Checks that a disk file can be opened, measured and read to its last byte, and that refused
 * opens report the right cause and, in many cases, the exact message. Tests write their files into
 * the fixture's temporary directory, go through InputFile, and compare the counts, bytes or
 * FileError that come back. ReadAll does the sequential reading for the size table and for later
 * tests that need the whole content. How writers are kept out differs by platform, so the second
 * half is split: share modes, pipes and devices on Windows; advisory locks, FIFOs, byte names and
 * permissions on POSIX.
 */
#include "FileTestPaths.h"
#include "engine/FileErrorMessage.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"
#include "support/PipeServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads to the end with requests of `request` bytes; returns every count.
std::vector<uint32_t> ReadAll(InputFile& file, uint32_t request, std::vector<uint8_t>& content) {
    std::vector<uint32_t> counts;
    std::vector<uint8_t> buffer(request);
    uint32_t count = 0;
    do {
        FileError error;
        // A failed read is noted with ADD_FAILURE because the ASSERT macros cannot be used in a
        // function that returns a value. The loop must then be left, since count no longer tells
        // whether the end was reached.
        if (!file.Read(buffer.data(), request, count, &error)) {
            ADD_FAILURE() << "read failed with cause " << static_cast<int>(error.cause);
            break;
        }
        counts.push_back(count);
        // Only the first count bytes belong to this read; behind them the buffer may still hold
        // bytes of an earlier one. The bytes are appended, so callers pass in an empty vector.
        content.insert(content.end(), buffer.begin(), buffer.begin() + count);
    } while (count != 0);
    return counts;
}

// The counts are those of every read in order, including the zero that marks the end.
struct ReadCase {
    size_t fileSize;
    uint32_t request;
    std::vector<uint32_t> counts;
};

// The sizes lie around the edges of a request: nothing, less than one, an exact multiple, one byte
// more, and a request far larger than the file. 4097 bytes read 4096 at a time give 4096, 1 and 0,
// while three full requests still need a fourth read to show that the file has ended.
const ReadCase READ_CASES[] = {
    {0, 4096, {0}},
    {1, 4096, {1, 0}},
    {3 * 4096, 4096, {4096, 4096, 4096, 0}},
    {4097, 4096, {4096, 1, 0}},
    {10, 1 << 20, {10, 0}},
};

class InputFileReadTest : public testing::TestWithParam<ReadCase> {
  protected:
    TempDir m_dir;
};

TEST_P(InputFileReadTest, ReadsEveryByteAndEndsWithAReadOfZero) {
    const ReadCase& c = GetParam();
    const auto bytes = TempDir::RandomBytes(c.fileSize, 7);
    InputFile file(m_dir.Write("data.bin", bytes));
    ASSERT_TRUE(file.Open());
    // No case has 99 bytes, so a GetLength that succeeded without storing a length would be
    // noticed.
    uint64_t length = 99;
    ASSERT_TRUE(file.GetLength(length));
    EXPECT_EQ(length, c.fileSize);
    std::vector<uint8_t> content;
    // Reading follows the measuring on purpose: GetLength must leave the read position at the
    // start, or bytes would be missing here.
    EXPECT_EQ(ReadAll(file, c.request, content), c.counts);
    EXPECT_EQ(content, bytes);
}

INSTANTIATE_TEST_SUITE_P(Sizes, InputFileReadTest, testing::ValuesIn(READ_CASES));

class InputFileTest : public testing::Test {
  protected:
    TempDir m_dir;
};

TEST_F(InputFileTest, MissingFileIsNotFound) {
    const std::u16string path = (m_dir.Path() / "missing.bin").u16string();
    InputFile file(path);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.cause, FileErrorCause::FileNotFound);
    EXPECT_EQ(error.path, path);
    EXPECT_EQ(FileErrorMessage(error), path + u" was not found.");
}

// POSIX lets a directory be opened for reading, so there this cause cannot come from the system's
// answer to a plain read-only open.
TEST_F(InputFileTest, DirectoryIsAccessDenied) {
    const std::u16string path = m_dir.Path().u16string();
    InputFile file(path);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.cause, FileErrorCause::AccessDenied);
    EXPECT_EQ(FileErrorMessage(error), u"Access to " + path + u" was denied.");
}

// The error argument is optional, and a failure without it must not write through a null pointer.
TEST_F(InputFileTest, OpenWithoutErrorReportsOnlyTheResult) {
    InputFile file((m_dir.Path() / "missing.bin").u16string());
    EXPECT_FALSE(file.Open());
}

// MAX_INPUT_PATH is 260, and the longest path accepted is one unit shorter. The length counts
// UTF-16 units of the whole path, directory included.
TEST_F(InputFileTest, PathOf259UnitsIsOpened) {
    const auto path = PathOfLength(m_dir.Path(), MAX_INPUT_PATH - 1);
    WriteText(path, "259");
    ASSERT_EQ(path.u16string().size(), 259u);
    InputFile file(path.u16string());
    FileError error;
    EXPECT_TRUE(file.Open(&error)) << static_cast<int>(error.cause);
}

TEST_F(InputFileTest, PathOf260UnitsIsRefusedWithTheWholePath) {
    const auto path = PathOfLength(m_dir.Path(), MAX_INPUT_PATH);
    WriteText(path, "260");
    ASSERT_EQ(path.u16string().size(), 260u);
    // The file is really there, so the refusal can only come from the length of its path and not
    // from a missing file.
    ASSERT_TRUE(std::filesystem::exists(path)) << "the refusal must not depend on the system";
    InputFile file(path.u16string());
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_EQ(error.cause, FileErrorCause::BadPath);
    EXPECT_EQ(FileErrorMessage(error), path.u16string() + u" contains an incorrect path.");
}

TEST_F(InputFileTest, ClosedFileNeitherReadsNorMeasures) {
    InputFile file(m_dir.Write("data.bin", 10));
    ASSERT_TRUE(file.Open());
    file.Close();
    // Closing twice must do no harm.
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    uint8_t buffer[4];
    uint32_t count = 7;
    uint64_t length = 7;
    FileError readError;
    FileError lengthError;
    EXPECT_FALSE(file.Read(buffer, sizeof buffer, count, &readError));
    EXPECT_FALSE(file.GetLength(length, &lengthError));
    // Using a closed file is reported with the same cause as a missing one, so the cause alone
    // does not tell the two apart.
    EXPECT_EQ(readError.cause, FileErrorCause::FileNotFound);
    EXPECT_EQ(lengthError.cause, FileErrorCause::FileNotFound);
}

TEST_F(InputFileTest, OpeningAgainStartsFromTheBeginning) {
    InputFile file(m_dir.Write("data.bin", {1, 2, 3}));
    uint8_t buffer[3] = {};
    uint32_t count = 0;
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Read(buffer, 2, count));
    // Open is called with no Close before it. If the position survived, the next read would give
    // only the third byte; a fresh start gives all three, beginning with 1.
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Read(buffer, 3, count));
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(buffer[0], 1);
}

// Both stay open at once, which on Windows works only if each of them shares the file for reading.
TEST_F(InputFileTest, ReadersShareTheFile) {
    const std::u16string path = m_dir.Write("data.bin", 10);
    InputFile first(path);
    InputFile second(path);
    EXPECT_TRUE(first.Open());
    EXPECT_TRUE(second.Open());
}

// The version reader reads at offsets of the file being hashed.
TEST_F(InputFileTest, ReadAtStaysWithinTheLengthAndLeavesTheReadPosition) {
    InputFile file(m_dir.Write("data.bin", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_TRUE(file.Open());
    struct Case {
        uint64_t offset;
        size_t request;
        std::vector<uint8_t> bytes;
    };
    // The cases are a range inside the file, one that runs past the end and is cut to two bytes,
    // one starting exactly at the end, and one far beyond it. The last offset is 2^40, whose low
    // 32 bits are zero: cut to 32 bits it would read the start of the file instead of nothing.
    for (const Case& c :
         {Case{2, 3, {2, 3, 4}}, Case{8, 16, {8, 9}}, Case{10, 4, {}}, Case{1ull << 40, 4, {}}}) {
        std::vector<uint8_t> buffer(c.request);
        // ReadAt runs before the resize, so it sees the full requested size; the buffer then
        // shrinks to the bytes it reported.
        buffer.resize(file.ReadAt(c.offset, buffer.data(), buffer.size()));
        EXPECT_EQ(buffer, c.bytes) << c.offset;
    }
    std::vector<uint8_t> content;
    // The sequential read still begins at byte 0, although ReadAt has been elsewhere in between.
    ReadAll(file, 16, content);
    EXPECT_EQ(content, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    file.Close();
    uint8_t byte = 0;
    // ReadAt has no error to fill in, so a closed file shows only as zero bytes, just like an
    // offset past the end.
    EXPECT_EQ(file.ReadAt(0, &byte, 1), 0u);
}

#ifdef _WIN32

// This handle shares both reading and writing, so when another open handle causes a refusal, it is
// that handle's share mode that keeps writers out. The cast holds because wchar_t has 16 bits on
// Windows.
HANDLE OpenForWriting(const std::u16string& path) {
    return CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

// The writer itself allows readers; the open fails because InputFile does not share the file with
// writers.
TEST_F(InputFileTest, FileOpenForWritingIsASharingViolation) {
    const std::u16string path = m_dir.Write("data.bin", 10);
    const HANDLE writer = OpenForWriting(path);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    InputFile file(path);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_EQ(error.cause, FileErrorCause::SharingViolation);
    EXPECT_EQ(FileErrorMessage(error),
              u"Encountered a sharing violation while accessing " + path + u".");
    CloseHandle(writer);
}

// The system would open "a.bin" for "a.bin\0b.bin" and read another file.
TEST_F(InputFileTest, PathWithANulIsAnIncorrectPath) {
    const std::u16string path = m_dir.Write("a.bin", 10);
    // The NUL is added as a string of one counted character, since a plain literal would be taken
    // to end at it.
    const std::u16string withNul = path + std::u16string(1, u'\0') + u"b.bin";
    InputFile file(withNul);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.cause, FileErrorCause::BadPath);
}

TEST_F(InputFileTest, NamesThatAreNotDiskFilesAreNotAFile) {
    const std::u16string pipeName = PrivatePipeName(u"input-file");
    const PipeServer server(pipeName, 1);
    // Without a listening server the pipe name would not exist, and the open would fail for a
    // different reason.
    ASSERT_TRUE(server.IsListening());
    for (const std::u16string& path : {pipeName, std::u16string(u"\\\\.\\NUL")}) {
        InputFile file(path);
        FileError error;
        EXPECT_FALSE(file.Open(&error)) << std::string(path.begin(), path.end());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.cause, FileErrorCause::NotAFile);
        EXPECT_EQ(FileErrorMessage(error), path + u": not a file");
    }
}

TEST_F(InputFileTest, OpenFileKeepsWritersOutUntilClosed) {
    const std::u16string path = m_dir.Write("data.bin", 10);
    InputFile file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_EQ(OpenForWriting(path), INVALID_HANDLE_VALUE);
    // The last error is read straight after the failed open, before another system call can
    // replace it. It shows that sharing, and not rights or a missing file, caused the refusal.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    file.Close();
    const HANDLE writer = OpenForWriting(path);
    EXPECT_NE(writer, INVALID_HANDLE_VALUE);
    CloseHandle(writer);
}

#else

// POSIX has no share modes: writers that announce themselves with an
// exclusive advisory lock are the ones a reader can keep out.
class LockedFile {
  public:
    // flock locks belong to the open file description, so this separate open conflicts with the
    // one inside InputFile as another program's would, though both are in one process. A
    // descriptor opened for reading is enough for an exclusive lock.
    explicit LockedFile(const std::filesystem::path& path)
        : m_file(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    // Closing the descriptor also gives up a lock taken through it.
    ~LockedFile() { close(m_file); }
    // A copy would close the same descriptor a second time.
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;
    // LOCK_NB makes a refused lock return at once instead of hanging the test. A lock that is
    // granted stays held until the object is destroyed.
    bool TryLockExclusive() const { return flock(m_file, LOCK_EX | LOCK_NB) == 0; }

  private:
    int m_file;
};

TEST_F(InputFileTest, ExclusivelyLockedFileIsASharingViolation) {
    // This is the shortest length for which a lock is taken; one byte less is covered by
    // ShortFileTakesNoLock.
    const std::u16string path = m_dir.Write("data.bin", SHARED_LOCK_MIN_LENGTH);
    const LockedFile writer(m_dir.Path() / "data.bin");
    ASSERT_TRUE(writer.TryLockExclusive());
    InputFile file(path);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_EQ(error.cause, FileErrorCause::SharingViolation);
}

TEST_F(InputFileTest, OpenFileKeepsExclusiveLockersOutUntilClosed) {
    const std::u16string path = m_dir.Write("data.bin", SHARED_LOCK_MIN_LENGTH);
    const LockedFile writer(m_dir.Path() / "data.bin");
    InputFile file(path);
    ASSERT_TRUE(file.Open());
    EXPECT_FALSE(writer.TryLockExclusive());
    file.Close();
    // The refused attempt above took nothing, so the same descriptor can try again once the file
    // is closed.
    EXPECT_TRUE(writer.TryLockExclusive());
}

// A file shorter than a read block is read whole by one read: it costs no
// lock call, so an exclusive locker neither keeps it out nor is kept out.
TEST_F(InputFileTest, ShortFileTakesNoLock) {
    // The empty file, an ordinary short one, and the longest that still goes without a lock.
    for (const size_t size : {size_t{0}, size_t{10}, size_t{SHARED_LOCK_MIN_LENGTH - 1}}) {
        const std::u16string path = m_dir.Write(NumberedName(size), size);
        const LockedFile writer(m_dir.Path() / NumberedName(size));
        ASSERT_TRUE(writer.TryLockExclusive()) << size;
        InputFile file(path);
        EXPECT_TRUE(file.Open()) << size;
        uint64_t length = 0;
        EXPECT_TRUE(file.GetLength(length));
        EXPECT_EQ(length, size);
    }
}

// A FIFO without a writer must not hang the open; a read of /dev/zero would
// never end.
TEST_F(InputFileTest, FifosAndDevicesAreNotAFile) {
    const auto fifo = m_dir.Path() / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::u16string& path :
         {fifo.u16string(), std::u16string(u"/dev/null"), std::u16string(u"/dev/zero")}) {
        InputFile file(path);
        FileError error;
        EXPECT_FALSE(file.Open(&error)) << std::string(path.begin(), path.end());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.cause, FileErrorCause::NotAFile);
        EXPECT_EQ(FileErrorMessage(error), path + u": not a file");
    }
}

// Root reads any file, so the open runs in a child as an unprivileged user.
[[noreturn]] void ExitWithCauseOfOpen(const std::u16string& path) {
    constexpr uid_t NOBODY = 65534;
    // The group has to change first: once the user is no longer root, the process may not change
    // its group. A run that is not root keeps its own user.
    if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
        _exit(100);
    }
    InputFile file(path);
    FileError error;
    // Exit code 99 marks an open that succeeded and 100 rights that could not be dropped;
    // otherwise the code is the cause's number. _exit skips the exit handlers and buffered output
    // that the child inherited from the test process.
    _exit(file.Open(&error) ? 99 : static_cast<int>(error.cause));
}

// A name that is not UTF-8 reaches the file system byte for byte.
TEST_F(InputFileTest, NameThatIsNotUtf8IsOpenedReadAndDated) {
    // The bytes FF and FE occur in no UTF-8 text. OsNameToWide has to turn them into units that
    // InputFile can change back into the same bytes, or the open would look for another name.
    const std::string name = m_dir.Path().string() + "/bad\xFF\xFEname";
    std::ofstream(name, std::ios::binary) << "abc";
    const std::u16string path = OsNameToWide(name);
    InputFile file(path);
    FileError error;
    ASSERT_TRUE(file.Open(&error)) << static_cast<int>(error.cause);
    std::vector<uint8_t> content;
    ReadAll(file, 16, content);
    EXPECT_EQ(content, (std::vector<uint8_t>{'a', 'b', 'c'}));
    int64_t time = 0;
    EXPECT_TRUE(InputFile::GetModifiedTime(path, time));
}

// U+D800 stands for no byte, so no file can be named with it; the files
// that a stand-in character would name are left alone.
TEST_F(InputFileTest, TextThatNoNameDecodesToIsAnIncorrectPath) {
    // These are the names a lossy conversion would produce, with a question mark or with U+FFFD in
    // UTF-8. Both files exist, so such a conversion would open one of them and fail the test.
    m_dir.Write("odd?", 1);
    m_dir.Write("odd\xEF\xBF\xBD", 1);
    const std::u16string path = m_dir.Path().u16string() + u"/odd\xD800";
    InputFile file(path);
    FileError error;
    EXPECT_FALSE(file.Open(&error));
    EXPECT_EQ(error.cause, FileErrorCause::BadPath);
    EXPECT_EQ(FileErrorMessage(error), path + u" contains an incorrect path.");
    int64_t time = 0;
    EXPECT_FALSE(InputFile::GetModifiedTime(path, time));
}

TEST_F(InputFileTest, UnreadableFileIsAccessDenied) {
    const std::u16string path = m_dir.Write("secret.bin", 10);
    // The child may run as another user, who must be able to pass through the directory. Otherwise
    // the denial could come from the directory and say nothing about the file.
    std::filesystem::permissions(m_dir.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(m_dir.Path() / "secret.bin", std::filesystem::perms::none);
    EXPECT_EXIT(ExitWithCauseOfOpen(path),
                testing::ExitedWithCode(static_cast<int>(FileErrorCause::AccessDenied)), "");
}

#endif

} // namespace
