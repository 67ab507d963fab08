#include "SyntheticPe.h"
#include "engine/FileRecorder.h"
#include "engine/HashJob.h"
#include "support/KnownDigests.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

// Whether another program could open the file for writing now: the recorder
// keeps writers out only while it holds the file.
bool WritersKeptOut(const std::u16string& path) {
#ifdef _WIN32
    // The probe itself shares reading and writing, so a refusal comes from the sharing the holder
    // allows and not from the probe's own demands. OPEN_EXISTING keeps it from creating the file.
    const HANDLE writer =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.c_str()), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // Any failure counts as kept out, so the path must name an existing file.
    if (writer == INVALID_HANDLE_VALUE) {
        return true;
    }
    CloseHandle(writer);
    return false;
#else
    // This open succeeds even while the file is locked, as flock is advisory. It makes an open
    // file description of its own, so its lock conflicts with the recorder's although both are in
    // one process.
    const int writer = open(std::filesystem::path(path).c_str(), O_RDONLY | O_CLOEXEC);
    // LOCK_NB makes a conflict fail at once; without it the test would wait for a lock that its
    // own recorder holds.
    const bool locked = flock(writer, LOCK_EX | LOCK_NB) != 0;
    // Closing also drops the lock if the probe got it, so one probe doesn't affect the next.
    close(writer);
    return locked;
#endif
}

class FileRecorderTest : public testing::Test {
  protected:
    TempDir m_dir;
    FileHashResult m_record;
    // ReadBlock can fill a whole block, so the buffer must have READ_BLOCK_SIZE bytes.
    std::unique_ptr<uint8_t[]> m_block = std::make_unique<uint8_t[]>(READ_BLOCK_SIZE);
};

TEST_F(FileRecorderTest, StepsTakeTheRecordFromItsNameToTheDigests) {
    const std::u16string path = m_dir.Write("abc", {'a', 'b', 'c'});
    FileRecorder file(m_record, path);
    EXPECT_EQ(m_record.state, ResultState::Named);
    EXPECT_EQ(m_record.path, path);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.ReadMetadata());
    EXPECT_EQ(m_record.state, ResultState::MetaReady);
    EXPECT_EQ(m_record.size, 3u);
    EXPECT_FALSE(m_record.modifiedTime.empty());
    EXPECT_EQ(file.ReadBlock(m_block.get()), 3u);
    EXPECT_EQ(file.HashedBytes(), 3u);
    // Texts stand in for the digests, whose engines are not the recorder's.
    file.EndHashed({"900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D",
                    "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
                   "352441C2");
    EXPECT_EQ(m_record.state, ResultState::Hashed);
    // EndHashed takes MD5, SHA-1 and SHA-256 in this order and CRC32 apart; a mixed-up order would
    // show here.
    EXPECT_EQ(m_record.Digest(AlgorithmId::Md5), ABC_MD5);
    EXPECT_EQ(m_record.Digest(AlgorithmId::Sha1), ABC_SHA1);
    EXPECT_EQ(m_record.Digest(AlgorithmId::Sha256), ABC_SHA256);
    EXPECT_EQ(m_record.Digest(AlgorithmId::Crc32), ABC_CRC32);
}

TEST_F(FileRecorderTest, FailedOpenEndsTheRecordWithItsMessage) {
    const std::u16string path = (m_dir.Path() / "missing.bin").u16string();
    FileRecorder file(m_record, path);
    EXPECT_FALSE(file.Open());
    // Open has ended the record alone; no EndHashed follows a failure.
    EXPECT_EQ(m_record.state, ResultState::OpenFailed);
    EXPECT_EQ(m_record.errorText, path + u" was not found.");
    EXPECT_EQ(m_record.errorCause, FileErrorCause::FileNotFound);
}

// For a file printed whole, the version comes with the first block: nothing
// is read of the file before it, and the first bytes read tell whether the
// file can hold one. For the window, whose block shows the metadata before
// the digests, it comes with the rest of the metadata.
TEST_F(FileRecorderTest, VersionIsTakenFromTheFirstBlockOrWithTheMetadata) {
    const std::u16string path = m_dir.Write("a.dll", BuildSyntheticPe(PeKind::Pe32, {4, 12, 0, 7}));
    FileRecorder file(m_record, path, {}, VersionRead::FromFirstBlock);
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.ReadMetadata());
    EXPECT_EQ(m_record.version, u"");
    ASSERT_TRUE(file.ReadBlock(m_block.get()));
    EXPECT_EQ(m_record.version, u"4.12.0.7");

    FileHashResult shown;
    FileRecorder window(shown, path);
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(window.ReadMetadata());
    EXPECT_EQ(shown.version, u"4.12.0.7");
}

// The views word this cause themselves, in the interface language.
TEST_F(FileRecorderTest, NameThatIsNotAFileEndsTheRecordWithItsCause) {
#ifdef _WIN32
    const std::u16string path = u"\\\\.\\NUL";
#else
    const std::u16string path = u"/dev/null";
#endif
    FileRecorder file(m_record, path);
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(m_record.state, ResultState::OpenFailed);
    EXPECT_EQ(m_record.errorCause, FileErrorCause::NotAFile);
    EXPECT_EQ(m_record.errorText, path + u": not a file");
}

// Whether writers are kept out while the file is open: on Windows always; on
// POSIX by a lock that only a file longer than one read takes.
bool KeptOutWhileOpen([[maybe_unused]] size_t size) {
#ifdef _WIN32
    return true;
#else
    return size >= SHARED_LOCK_MIN_LENGTH;
#endif
}

// A file read to its end is let go at once, though its record waits for
// the digests, as a file in flight does beside others.
TEST_F(FileRecorderTest, FileIsClosedByItsLastBlock) {
    struct Case {
        size_t size;
        size_t reads;
    };
    for (const Case c : {Case{0, 1}, Case{10, 1}, Case{READ_BLOCK_SIZE, 2}}) {
        const std::u16string path = m_dir.Write(NumberedName(c.size), c.size);
        FileRecorder file(m_record, path);
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.ReadMetadata());
        for (size_t read = 1; read <= c.reads; ++read) {
            EXPECT_EQ(WritersKeptOut(path), KeptOutWhileOpen(c.size))
                << c.size << " before read " << read;
            ASSERT_TRUE(file.ReadBlock(m_block.get())) << c.size;
        }
        EXPECT_FALSE(WritersKeptOut(path)) << c.size;
        EXPECT_EQ(file.HashedBytes(), c.size);
    }
}

} // namespace
