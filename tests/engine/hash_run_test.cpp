/*
 * Checks a whole hashing run: which calls the worker makes on its bridge, in what order, and what
 * it leaves in the job. HashThreadProc is called directly, so a run is over when the call returns.
 * RecordingBridge keeps the calls as text, and its onCall hook lets a test stop the run or change
 * a file at an exact point in it. Records are appended to job.results, and job.totalSize ends as
 * the number of bytes hashed in that run. A run ends with CalcFinished or, after a stop request,
 * with CalcStopped.
 */
#include "engine/HashJob.h"
#include "support/KnownDigests.h"
#include "support/RecordingBridge.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using Calls = std::vector<std::string>;

class HashRunTest : public ::testing::Test {
  protected:
    // The job and the bridge refer to each other. The bridge takes the job when it is built, so
    // the pointer back can only be set afterwards.
    void SetUp() override { job.bridge = &bridge; }

    // Sets what each run needs anew. Results of earlier runs are kept, and job.digests and
    // job.preScan stay as the test set them, so they must be set before this call.
    void Run(const std::vector<std::u16string>& paths, bool upperCase = false) {
        job.paths = paths;
        job.fileCount = static_cast<uint32_t>(paths.size());
        job.upperCase = upperCase;
        job.stopRequested = false;
        job.running = true;
        // The result is 0 for stopped runs and for runs with failed files too; those outcomes are
        // told by the bridge calls and the records.
        EXPECT_EQ(HashThreadProc(&job), 0u);
    }

    // Needs at least one record, as back() on an empty container is undefined.
    const FileHashResult& Last() const { return job.results.back(); }

    // Must stay declared before bridge, whose initializer uses it.
    HashJob job;
    RecordingBridge bridge{job};
    TempDir dir;
};

const Calls kHashedEmptyFile = {
    "ShowFileName",
    "UpdateFileProgress 0",
    "ShowFileMeta",
    "UpdateFileProgress 100",
    "UpdateTotalProgress 100",
    "FileReadFinished",
    "ShowFileHash lower",
    "FileFinished",
};

Calls Concat(std::initializer_list<Calls> parts) {
    Calls all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

TEST_F(HashRunTest, NoFilesAnnouncesOnlyTheFrame) {
    Run({});
    EXPECT_EQ(bridge.Calls(), (Calls{"CalcPreparing", "CalcPrepared", "CalcFinished"}));
    EXPECT_EQ(job.totalSize, 0u);
    EXPECT_FALSE(job.running);
    EXPECT_TRUE(job.results.empty());
}

TEST_F(HashRunTest, EmptyFileGivesTheDigestsOfEmptyInput) {
    Run({dir.Write("empty", 0)});
    // A size of 0 offers nothing to divide by, yet the progress must still go from 0 to 100.
    EXPECT_EQ(bridge.Announcements(),
              Concat({{"CalcPreparing", "CalcPrepared"}, kHashedEmptyFile, {"CalcFinished"}}));
    const auto& r = Last();
    EXPECT_EQ(r.state, ResultState::Hashed);
    EXPECT_EQ(r.size, 0u);
    EXPECT_EQ(r.Digest(AlgorithmId::Md5), EMPTY_MD5);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha1), EMPTY_SHA1);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha256), EMPTY_SHA256);
    EXPECT_EQ(r.Digest(AlgorithmId::Crc32), EMPTY_CRC32);
    EXPECT_TRUE(r.version.empty());
    EXPECT_FALSE(r.modifiedTime.empty());
    EXPECT_TRUE(r.errorText.empty());
}

TEST_F(HashRunTest, DigestsAreStoredUpperCaseWhateverTheDisplayCase) {
    Run({dir.Write("abc", std::vector<uint8_t>{'a', 'b', 'c'})}, /*upperCase=*/true);
    const auto& r = Last();
    EXPECT_EQ(r.Digest(AlgorithmId::Md5), ABC_MD5);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha1), ABC_SHA1);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha256), ABC_SHA256);
    EXPECT_EQ(r.Digest(AlgorithmId::Crc32), ABC_CRC32);
    // The wanted case reaches only the announcement. The stored digests are the same upper-case
    // text as in a run that shows lower case.
    EXPECT_EQ(bridge.Count("ShowFileHash upper"), 1u);
}

// SHA-512 of "abc", as FIPS 180-4's example gives it.
constexpr std::u16string_view ABC_SHA512 =
    u"DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
    u"2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F";

// Each file gets the digests it asks for and no other: none of the four, or
// one of them beside its further digest.
TEST_F(HashRunTest, AFileGetsOnlyTheDigestsItAsksFor) {
    AlgorithmSet sha512;
    sha512.Add(AlgorithmId::Sha512);
    AlgorithmSet sha512AndCrc = sha512;
    sha512AndCrc.Add(AlgorithmId::Crc32);
    const std::u16string abc = dir.Write("abc", std::vector<uint8_t>{'a', 'b', 'c'});
    // Sets belong to paths by position, so the same file, given three times, gets three different
    // answers.
    job.digests = {sha512, sha512AndCrc};
    Run({abc, abc, abc});
    ASSERT_EQ(job.results.size(), 3u);
    const FileHashResult& first = job.results.front();
    const FileHashResult& second = *std::next(job.results.begin());
    const FileHashResult& third = job.results.back();
    for (const AlgorithmId id :
         {AlgorithmId::Md5, AlgorithmId::Sha1, AlgorithmId::Sha256, AlgorithmId::Crc32}) {
        EXPECT_TRUE(first.Digest(id).empty()) << AlgorithmOf(id).name;
    }
    for (const FileHashResult* record : {&first, &second}) {
        EXPECT_EQ(record->state, ResultState::Hashed);
        EXPECT_EQ(record->Digest(AlgorithmId::Sha512), ABC_SHA512);
    }
    EXPECT_EQ(second.Digest(AlgorithmId::Crc32), ABC_CRC32);
    EXPECT_TRUE(second.Digest(AlgorithmId::Md5).empty());
    // Past the end of the sets, a file gets the four the window shows.
    EXPECT_EQ(third.Digest(AlgorithmId::Sha256), ABC_SHA256);
    EXPECT_TRUE(third.Digest(AlgorithmId::Sha512).empty());
}

TEST_F(HashRunTest, ReadsPerFileFollowTheBlockSize) {
    struct Case {
        size_t size;
        size_t reads;
    };
    // A full block can't tell that the file has ended, so a size that is a multiple of the block
    // needs one more read, which gives 0 bytes: three blocks take four reads. One byte over a
    // block takes two reads, the second giving that byte.
    for (const Case c : {Case{READ_BLOCK_SIZE - 1, 1}, Case{READ_BLOCK_SIZE, 2},
                         Case{READ_BLOCK_SIZE + 1, 2}, Case{3 * READ_BLOCK_SIZE, 4}}) {
        // These hide the fixture's job and bridge, so the counts start at zero for each size.
        HashJob job;
        RecordingBridge bridge(job);
        job.bridge = &bridge;
        job.paths = {dir.Write(NumberedName(c.size), c.size)};
        job.fileCount = 1;
        HashThreadProc(&job);
        // The maximum is asked for once per read, which makes its count the number of reads.
        EXPECT_EQ(bridge.Count("GetProgressMax"), c.reads) << c.size;
        EXPECT_EQ(job.results.back().size, c.size);
        EXPECT_EQ(job.totalSize, c.size);
        // The closing read of 0 bytes must not announce 100 a second time.
        EXPECT_EQ(bridge.Count("UpdateFileProgress 100"), 1u) << c.size;
    }
}

TEST_F(HashRunTest, FileProgressRisesOnlyWhenTheIntegerValueGrows) {
    HashJob job;
    // With a maximum of 3 and four blocks, one block is worth less than one unit, so one of the
    // steps has to stay silent.
    RecordingBridge bridge(job, /*progressMax=*/3);
    job.bridge = &bridge;
    job.paths = {dir.Write("big", 4 * READ_BLOCK_SIZE)};
    job.fileCount = 1;
    HashThreadProc(&job);
    // 3 x 1/4, 2/4, 3/4, 4/4 -> 0, 1, 2, 3: the first block adds nothing new.
    EXPECT_EQ(bridge.Announcements(),
              (Calls{"CalcPreparing", "CalcPrepared", "ShowFileName", "UpdateFileProgress 0",
                     "ShowFileMeta", "UpdateFileProgress 1", "UpdateTotalProgress 1",
                     "UpdateFileProgress 2", "UpdateTotalProgress 2", "UpdateFileProgress 3",
                     "UpdateTotalProgress 3", "FileReadFinished", "ShowFileHash lower",
                     "FileFinished", "CalcFinished"}));
}

// A missing file and a folder each get a record, a name, an error and a finish, but no progress or
// metadata. The run then hashes the third file as usual.
TEST_F(HashRunTest, FailedOpensEndTheirRecordAndTheRunGoesOn) {
    const std::u16string missing = (dir.Path() / "missing.bin").u16string();
    const std::u16string folder = (dir.Path() / "folder").u16string();
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::u16string good = dir.Write("good", 10);
    Run({missing, folder, good});

    EXPECT_EQ(bridge.Announcements(),
              Concat({{"CalcPreparing", "CalcPrepared"},
                      {"ShowFileName", "ShowFileError", "FileFinished"},
                      {"ShowFileName", "ShowFileError", "FileFinished"},
                      {"ShowFileName", "UpdateFileProgress 0", "ShowFileMeta",
                       "UpdateFileProgress 100", "UpdateTotalProgress 100", "FileReadFinished",
                       "ShowFileHash lower", "FileFinished"},
                      {"CalcFinished"}}));
    ASSERT_EQ(job.results.size(), 3u);
    auto it = job.results.begin();
    EXPECT_EQ(it->state, ResultState::OpenFailed);
    EXPECT_EQ(it->errorText, missing + u" was not found.");
    ++it;
    EXPECT_EQ(it->state, ResultState::OpenFailed);
    EXPECT_EQ(it->errorText, u"Access to " + folder + u" was denied.");
    EXPECT_EQ(job.results.back().state, ResultState::Hashed);
    // Failed files add no bytes, which is also why the one good file brings the total progress to
    // 100.
    EXPECT_EQ(job.totalSize, 10u);
}

TEST_F(HashRunTest, EmptyPathFailsAsAnUnnamedFile) {
    Run({u""});
    EXPECT_EQ(Last().state, ResultState::OpenFailed);
    // Only some text is required here; its wording is left open.
    EXPECT_FALSE(Last().errorText.empty());
    EXPECT_FALSE(job.running);
}

TEST_F(HashRunTest, StopDuringPreScanAnnouncesOnlyTheStop) {
    bridge.onCall = [&](const std::string& call) {
        if (call == "CalcPreparing") {
            // The flag is set inside the call, before the worker has announced a file. It must
            // notice this without reaching CalcPrepared.
            job.stopRequested = true;
        }
    };
    Run({dir.Write("a", 10)});
    EXPECT_EQ(bridge.Calls(), (Calls{"CalcPreparing", "CalcStopped"}));
    // After a stop, running is cleared before the last call, so a receiver of CalcStopped may
    // already see the job as idle. CalcFinished comes the other way round.
    EXPECT_FALSE(bridge.runningAtLastCall);
    EXPECT_TRUE(job.results.empty());
}

TEST_F(HashRunTest, StopMidReadLeavesTheRecordWithItsMetadata) {
    bridge.onCall = [&](const std::string& call) {
        // The first of three blocks gives 100 * 1/3 = 33, so the stop arrives with two blocks
        // unread.
        if (call == "UpdateFileProgress 33") {
            job.stopRequested = true;
        }
    };
    Run({dir.Write("big", 3 * READ_BLOCK_SIZE), dir.Write("next", 10)});
    const Calls calls = bridge.Announcements();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "CalcStopped");
    EXPECT_EQ(bridge.Count("FileReadFinished"), 0u);
    EXPECT_EQ(bridge.Count("FileFinished"), 0u);
    EXPECT_EQ(bridge.Count("CalcFinished"), 0u);
    EXPECT_FALSE(bridge.runningAtLastCall) << "running must be cleared before CalcStopped";
    // The second file gets no record at all. The first keeps the state and size it had from its
    // metadata, and no digests, since those of a part would be wrong.
    ASSERT_EQ(job.results.size(), 1u);
    EXPECT_EQ(Last().state, ResultState::MetaReady);
    EXPECT_EQ(Last().size, 3 * READ_BLOCK_SIZE);
    EXPECT_TRUE(Last().Digest(AlgorithmId::Md5).empty());
}

TEST_F(HashRunTest, StopBetweenFilesMakesNoRecordForTheNext) {
    bridge.onCall = [&](const std::string& call) {
        if (call == "FileFinished") {
            job.stopRequested = true;
        }
    };
    // The stop comes with the first file's last call, so its digests stay, while the second file
    // must not even be named.
    Run({dir.Write("a", 10), dir.Write("b", 10)});
    EXPECT_EQ(bridge.Calls().back(), "CalcStopped");
    ASSERT_EQ(job.results.size(), 1u);
    EXPECT_EQ(Last().state, ResultState::Hashed);
}

TEST_F(HashRunTest, FinishIsAnnouncedBeforeRunningIsCleared) {
    Run({dir.Write("a", 10)});
    EXPECT_EQ(bridge.Calls().back(), "CalcFinished");
    // A receiver of CalcFinished still sees running as true; it is cleared only after that call
    // returns.
    EXPECT_TRUE(bridge.runningAtLastCall);
    EXPECT_FALSE(job.running);
}

TEST_F(HashRunTest, PreScannedRunCountsProgressByBytes) {
    std::vector<std::u16string> paths;
    // One file fewer than the 200 at which the next test sees progress counted by files, so this
    // is the largest run still counted by bytes.
    for (int i = 0; i < 199; ++i) {
        paths.push_back(dir.Write(NumberedName(i), i == 0 ? 1000 : 10));
    }
    Run(paths);
    EXPECT_EQ(job.totalSize, 1000u + 198u * 10u);
    // The first file alone is 1000 of 2980 bytes: 33 percent.
    const Calls calls = bridge.Announcements();
    const auto first = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("UpdateTotalProgress", 0) == 0;
    });
    ASSERT_NE(first, calls.end());
    EXPECT_EQ(*first, "UpdateTotalProgress 33");
    EXPECT_EQ(bridge.Count("UpdateTotalProgress 100"), 1u);
    // Starts below 0 so that a first value of 0 would count as growth.
    int last = -1;
    for (const auto& c : calls) {
        if (c.rfind("UpdateTotalProgress ", 0) == 0) {
            // The prefix with its blank is 20 characters long, so the number starts at index 20.
            const int v = std::stoi(c.substr(20));
            // A small file is 10 of 2980 bytes, about a third of a percent, so many files end
            // without a new value and must announce nothing.
            EXPECT_GT(v, last) << "whole-run progress must only grow";
            last = v;
        }
    }
}

TEST_F(HashRunTest, RunOf200FilesCountsProgressByFiles) {
    std::vector<std::u16string> paths;
    for (int i = 0; i < 200; ++i) {
        // The second file is missing, to show that a failed one still counts as done.
        paths.push_back(i == 1 ? (dir.Path() / "missing").u16string()
                               : dir.Write(NumberedName(i), 1));
    }
    Run(paths);
    Calls totals;
    for (const auto& c : bridge.Announcements()) {
        if (c.rfind("UpdateTotalProgress", 0) == 0) {
            totals.push_back(c);
        }
    }
    // By files, a value is announced after each hashed file even when it repeats: the fourth file
    // gives 4/200 = 2 percent, and the fifth, at 2.5, gives 2 again.
    ASSERT_EQ(totals.size(), 199u) << "one per hashed file, none for the failed one";
    // One file of 200 is half a percent, cut to 0. The failed second file announces nothing, but
    // the third then stands at 3/200, cut to 1, and the fourth at 2.
    EXPECT_EQ(totals[0], "UpdateTotalProgress 0");
    EXPECT_EQ(totals[1], "UpdateTotalProgress 1");
    EXPECT_EQ(totals[2], "UpdateTotalProgress 2");
    EXPECT_EQ(totals.back(), "UpdateTotalProgress 100");
    EXPECT_EQ(job.totalSize, 199u);
}

// Callers that show no run progress skip the pre-scan: nothing is measured
// before the first file, and a short run counts its progress by files.
TEST_F(HashRunTest, RunWithoutPreScanMeasuresNothingFirstAndCountsProgressByFiles) {
    job.preScan = false;
    // Starts at 1, so that the 0 expected below can only come from the hook having run.
    uint64_t totalWhenPrepared = 1;
    bridge.onCall = [&](const std::string& call) {
        if (call == "CalcPrepared") {
            totalWhenPrepared = job.totalSize;
        }
    };
    Run({dir.Write("a", 1000), dir.Write("b", 10), dir.Write("c", 10)});
    EXPECT_EQ(totalWhenPrepared, 0u);
    Calls totals;
    for (const auto& c : bridge.Announcements()) {
        if (c.rfind("UpdateTotalProgress", 0) == 0) {
            totals.push_back(c);
        }
    }
    // Files count alike: 1/3 gives 33 and 2/3 gives 66. By bytes the first file alone would be
    // 1000 of 1020, or 98 percent.
    EXPECT_EQ(totals, (Calls{"UpdateTotalProgress 33", "UpdateTotalProgress 66",
                             "UpdateTotalProgress 100"}));
    // The total is still built up, file by file, as each one is read.
    EXPECT_EQ(job.totalSize, 1020u);
}

TEST_F(HashRunTest, FileThatGrewAfterThePreScanRaisesTheTotal) {
    const std::u16string grows = dir.Write("grows", 10);
    const std::u16string shrinks = dir.Write("shrinks", 100);
    bridge.onCall = [&](const std::string& call) {
        // At this call the pre-scan has counted 10 + 100 = 110 bytes and no file has been opened
        // for hashing.
        if (call != "CalcPrepared") {
            return;
        }
        // The temporary stream closes at the end of the statement, so the five bytes are in the
        // file before the run goes on.
        std::ofstream(std::filesystem::path(grows), std::ios::app) << "12345";
        std::filesystem::resize_file(std::filesystem::path(shrinks), 40);
    };
    Run({grows, shrinks});
    // Each file's real size replaces its measured one, upwards and downwards: 15 + 40 = 55.
    EXPECT_EQ(job.totalSize, 55u);
    EXPECT_EQ(job.results.front().size, 15u);
    EXPECT_EQ(job.results.back().size, 40u);
}

#ifndef _WIN32
// Only POSIX lets a writer change a file while the worker holds it open.
struct ChangeWhileReadCase {
    const char* name;
    std::string before;
    std::string after;
    // This and the digests below belong to the content in after, not to that in before.
    const char16_t* md5;
    const char16_t* sha1;
    const char16_t* sha256;
    const char16_t* crc32;
};

// GoogleTest finds this by its name and prints the case by it instead of by its raw bytes.
void PrintTo(const ChangeWhileReadCase& c, std::ostream* os) {
    *os << c.name;
}

// HashRunTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HashRunChangeWhileReadTest : public HashRunTest,
                                   public testing::WithParamInterface<ChangeWhileReadCase> {};

// The file changes after its length was taken, before its first read: the
// size stored with the digests is the count they were computed over.
TEST_P(HashRunChangeWhileReadTest, SizeIsTheCountOfBytesHashed) {
    const ChangeWhileReadCase& c = GetParam();
    const std::filesystem::path file = dir.Path() / "changing";
    std::ofstream(file, std::ios::binary) << c.before;
    uint64_t sizeAtMeta = 0;
    // The worker has stored the length and holds the file open at this call. Truncating rewrites
    // that same file and doesn't replace it, so the open descriptor reads the new content.
    bridge.onCall = [&](const std::string& call) {
        if (call != "ShowFileMeta") {
            return;
        }
        sizeAtMeta = job.results.back().size;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.after;
    };
    Run({file.u16string()});
    // Proves that the hook ran and that the old length had been recorded, without which the change
    // of size would show nothing.
    EXPECT_EQ(sizeAtMeta, c.before.size());
    const auto& r = Last();
    EXPECT_EQ(r.state, ResultState::Hashed);
    EXPECT_EQ(r.size, c.after.size());
    EXPECT_EQ(job.totalSize, c.after.size());
    EXPECT_EQ(r.Digest(AlgorithmId::Md5), c.md5);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha1), c.sha1);
    EXPECT_EQ(r.Digest(AlgorithmId::Sha256), c.sha256);
    EXPECT_EQ(r.Digest(AlgorithmId::Crc32), c.crc32);
    EXPECT_EQ(bridge.Count("ShowFileHash lower"), 1u);
    EXPECT_EQ(bridge.Calls().back(), "CalcFinished");
}

// Digests of "abcdef": Python's hashlib and zlib.crc32.
const ChangeWhileReadCase CHANGES_WHILE_READ[] = {
    {"Grows", "abc", "abcdef", u"E80B5017098950FC58AAD83C8C14978E",
     u"1F8AC10F23C5B5BC1167BDA84B833E5C057A77D2",
     u"BEF57EC7F53A6D40BEB640A780A639C83BC29AC8A9816F1FC6C5C6DCD93C4721", u"4B8E39EF"},
    {"Shrinks", "abcdef", "abc", ABC_MD5, ABC_SHA1, ABC_SHA256, ABC_CRC32},
};
// GoogleTest builds the test names from these, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, HashRunChangeWhileReadTest, testing::ValuesIn(CHANGES_WHILE_READ),
                         [](const auto& info) { return std::string(info.param.name); });

// /proc reports a length of 0 for files that have content.
TEST_F(HashRunTest, ProcFileGetsTheSizeOfItsContent) {
    std::ifstream in("/proc/version", std::ios::binary);
    if (!in) {
        GTEST_SKIP() << "no /proc/version";
    }
    // Read to the end of the stream, as the reported length is of no use for this file.
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    // With empty content the size check below would pass even if the worker trusted the reported
    // length.
    ASSERT_FALSE(content.empty());
    Run({u"/proc/version"});
    EXPECT_EQ(Last().state, ResultState::Hashed);
    EXPECT_EQ(Last().size, content.size());
    EXPECT_EQ(job.totalSize, content.size());
}

// /proc/self/mem opens and reports a length of 0, and its first read fails
// (address 0 is not mapped): the record ends like a failed open, with the
// message of the cause, and the run goes on.
TEST_F(HashRunTest, FailedReadEndsTheRecordLikeAFailedOpenAndTheRunGoesOn) {
    if (!std::filesystem::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    const std::u16string good = dir.Write("good", 10);
    Run({u"/proc/self/mem", good});
    EXPECT_EQ(bridge.Announcements(),
              Concat({{"CalcPreparing", "CalcPrepared"},
                      {"ShowFileName", "UpdateFileProgress 0", "ShowFileMeta", "ShowFileError",
                       "FileFinished"},
                      {"ShowFileName", "UpdateFileProgress 0", "ShowFileMeta",
                       "UpdateFileProgress 100", "UpdateTotalProgress 100", "FileReadFinished",
                       "ShowFileHash lower", "FileFinished"},
                      {"CalcFinished"}}));
    ASSERT_EQ(job.results.size(), 2u);
    const FileHashResult& failed = job.results.front();
    // No separate state exists here for a failed read; the text tells the cause.
    EXPECT_EQ(failed.state, ResultState::OpenFailed);
    EXPECT_EQ(failed.errorText,
              u"Encountered a hardware I/O error while accessing /proc/self/mem.");
    EXPECT_TRUE(failed.Digest(AlgorithmId::Md5).empty());
    EXPECT_EQ(Last().state, ResultState::Hashed);
    // The failed file adds nothing to the total, so it is the ten bytes of the good one.
    EXPECT_EQ(job.totalSize, 10u);
    EXPECT_FALSE(job.running);
}
#endif

TEST_F(HashRunTest, ResultsOfEarlierRunsStayInFront) {
    const std::u16string a = dir.Write("a", 1), b = dir.Write("b", 2), c = dir.Write("c", 3);
    Run({a});
    Run({b, c});
    ASSERT_EQ(job.results.size(), 3u);
    std::vector<std::u16string> order;
    for (const auto& r : job.results) {
        order.push_back(r.path);
    }
    EXPECT_EQ(order, (std::vector<std::u16string>{a, b, c}));
    // The results grow from run to run but the total starts anew: 2 + 3 bytes, without the 1 of
    // the first run.
    EXPECT_EQ(job.totalSize, 5u) << "the total belongs to the last run";
}

TEST_F(HashRunTest, RecordsKeepTheirAddressesWhileTheRunAppends) {
    std::vector<const FileHashResult*> seen;
    bridge.onCall = [&](const std::string& call) {
        if (call == "ShowFileName") {
            // The address is taken as soon as the record is announced, while up to 49 more are
            // still to be added.
            seen.push_back(&job.results.back());
        }
    };
    std::vector<std::u16string> paths;
    for (int i = 0; i < 50; ++i) {
        paths.push_back(dir.Write(NumberedName(i), 1));
    }
    Run(paths);
    size_t i = 0;
    for (const auto& r : job.results) {
        // A bridge may keep a pointer to a record during the run. A container that moves its
        // elements as it grows, such as a vector, would break that and fail here.
        EXPECT_EQ(&r, seen[i++]);
    }
}

} // namespace
