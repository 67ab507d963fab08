// The lists beside a run's files: found by name once per folder, only what
// names the run's files checked, and a list that cannot be read named.
#include "checksums/ListsBeside.h"
#include "support/KnownDigests.h"
#include "support/KnownRecords.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>

namespace {

// Const, so it stays false throughout: each DigestsFor call here sees the same value, and no test
// changes it partway.
const std::atomic<bool> GOING_ON = false;

// The fixture is built anew for each test, so both the folder and what m_lists has found start
// empty. A folder is searched once, so a test writes its lists before its first DigestsFor or
// Outcome call.
class ListsBesideTest : public ::testing::Test {
  protected:
    std::u16string Write(const std::string& name, const std::string& text) {
        return m_dir.Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // The check of these records, each asked for as the worker asks first.
    std::optional<CheckOutcome> Outcome(const std::list<FileHashResult>& run) {
        for (const FileHashResult& record : run) {
            m_lists.DigestsFor(record.path, GOING_ON);
        }
        return m_lists.OutcomeOf({run.begin(), run.end()});
    }

    TempDir m_dir;
    ListsBeside m_lists;
};

TEST_F(ListsBesideTest, OnlyTheEntriesNamingTheRunsFilesAreChecked) {
    const std::u16string abc = Write("abc.iso", "abc");
    // Three kinds of line in one list: one naming the run's file, one naming a file outside the
    // run, and one that is no entry. Only the first may reach the plan, and the third must not
    // count as not understood.
    Write("SHA256SUMS", std::string(ABC_SHA256_ASCII) + "  abc.iso\n" + ABC_SHA256_ASCII +
                            "  elsewhere.iso\nnot a line\n");
    Write("abc.iso.sha256sum", std::string(ABC_SHA256_ASCII) + "  abc.iso\n");
    Write("readme.txt", "not a list");
    const auto outcome = Outcome({AbcRecord(abc)});
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->plan.lists.size(), 2u);
    EXPECT_TRUE(outcome->plan.lists[0].path.ends_with(u"SHA256SUMS"));
    EXPECT_TRUE(outcome->plan.lists[1].path.ends_with(u"abc.iso.sha256sum"));
    for (const ChecksumList& list : outcome->plan.lists) {
        ASSERT_EQ(list.entries.size(), 1u);
        EXPECT_EQ(list.entries[0].entry.name, "abc.iso");
        EXPECT_EQ(list.notUnderstoodCount, 0u) << "the rest of a list is not this run's";
    }
    EXPECT_EQ(VerdictOf(CountCheck(*outcome), false), CheckVerdict::AllMatch);
}

TEST_F(ListsBesideTest, WhatAListAsksBeyondTheFourIsAskedOfItsFile) {
    const std::u16string abc = Write("abc.iso", "abc");
    // This digest stands alone, so the file it belongs to comes from the list's own name. Both
    // digests have 128 hex digits, or 512 bits, so length cannot tell SHA-512 from BLAKE2b-512:
    // the list's name has to.
    Write("abc.iso.sha512", std::string(128, 'e') + "\n");
    Write("B2SUMS", std::string(128, 'f') + "  abc.iso\n");
    AlgorithmSet expected;
    expected.Add(AlgorithmId::Sha512);
    expected.Add(AlgorithmId::Blake2b512);
    EXPECT_EQ(m_lists.DigestsFor(abc, GOING_ON), expected);
    EXPECT_EQ(m_lists.DigestsFor(Write("other.iso", "x"), GOING_ON), AlgorithmSet());
}

TEST_F(ListsBesideTest, AFolderWithoutListsGivesNoReport) {
    const std::u16string abc = Write("abc.iso", "abc");
    EXPECT_FALSE(Outcome({AbcRecord(abc)}));
}

// A list too large to read is named, never passed over in silence.
TEST_F(ListsBesideTest, AListThatCannotBeReadIsNamed) {
    const std::u16string abc = Write("abc.iso", "abc");
    const std::u16string huge = Write("huge.md5", "");
    // Growing the empty file puts it one byte past the limit, the smallest size that is too large,
    // without writing those bytes from the test.
    std::filesystem::resize_file(std::filesystem::path(huge), MAX_LIST_BYTES + 1);
    const auto outcome = Outcome({AbcRecord(abc)});
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->plan.lists.size(), 1u);
    EXPECT_TRUE(outcome->plan.lists[0].tooLarge);
    // The unread list might have named abc.iso, so the check may not claim that all matched.
    EXPECT_NE(VerdictOf(CountCheck(*outcome), false), CheckVerdict::AllMatch);
}

TEST_F(ListsBesideTest, AtMostSoManyListsOfAFolderAreRead) {
    const std::u16string abc = Write("abc.iso", "abc");
    for (size_t i = 0; i < MAX_LISTS_BESIDE + 3; ++i) {
        Write("list" + std::to_string(1000 + i) + ".sha256",
              std::string(ABC_SHA256_ASCII) + "  abc.iso\n");
    }
    const auto outcome = Outcome({AbcRecord(abc)});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->plan.lists.size(), MAX_LISTS_BESIDE);
}

// A list names files of its own folder: one in another folder has lists of its own.
TEST_F(ListsBesideTest, AnEntryForAnotherFoldersFileIsNotThisFolders) {
    std::filesystem::create_directory(m_dir.Path() / "sub");
    const std::u16string inner = Write("sub/abc.iso", "abc");
    const std::u16string outer = Write("abc.iso", "abc");
    // Both entries name files of the run, but sub/abc.iso lies in another folder than the list, so
    // one entry is left. The sub folder holds no list, hence one list in all.
    Write("SHA256SUMS",
          std::string(ABC_SHA256_ASCII) + "  sub/abc.iso\n" + ABC_SHA256_ASCII + "  abc.iso\n");
    const auto outcome = Outcome({AbcRecord(inner), AbcRecord(outer)});
    ASSERT_TRUE(outcome);
    ASSERT_EQ(outcome->plan.lists.size(), 1u);
    ASSERT_EQ(outcome->plan.lists[0].entries.size(), 1u);
    EXPECT_EQ(outcome->plan.lists[0].entries[0].entry.name, "abc.iso");
}

} // namespace
