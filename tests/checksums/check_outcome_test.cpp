// An entry against its file's record, the counts of a check and its verdict.
#include "checksums/CheckOutcome.h"

#include <gtest/gtest.h>

namespace {

// Digests of "abc": RFC 1321 (MD5), FIPS 180-4 (SHA-256); CRC-32 by rhash --crc32.
constexpr char ABC_MD5[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr char ABC_SHA256[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr char16_t ABC_SHA256_UPPER[] =
    u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
constexpr char16_t ABC_MD5_UPPER[] = u"900150983CD24FB0D6963F7D28E17F72";
constexpr char16_t ABC_CRC32_UPPER[] = u"352441C2";

FileHashResult Record(ResultState state) {
    FileHashResult record;
    record.state = state;
    record.path = u"abc";
    if (state == ResultState::Hashed) {
        record.md5 = ABC_MD5_UPPER;
        record.sha256 = ABC_SHA256_UPPER;
        record.crc32 = ABC_CRC32_UPPER;
        record.sha1 = u"A9993E364706816ABA3E25717850C26C9CD0D89D";
    }
    return record;
}

struct StatusCase {
    const char* name;
    ChecksumEntry entry;
    ResultState state;
    EntryStatus status;
};

TEST(CheckOutcome, StatusOfAnEntry) {
    const std::string otherSha256(64, '0');
    for (const StatusCase& c : {
             StatusCase{"sha256 equal", {DigestKind::Sha256, ABC_SHA256, "abc"},
                        ResultState::Hashed, EntryStatus::Ok},
             StatusCase{"md5 equal", {DigestKind::Md5, ABC_MD5, "abc"}, ResultState::Hashed,
                        EntryStatus::Ok},
             StatusCase{"crc32 equal", {DigestKind::Crc32, "352441c2", "abc"},
                        ResultState::Hashed, EntryStatus::Ok},
             StatusCase{"sha256 differs", {DigestKind::Sha256, otherSha256, "abc"},
                        ResultState::Hashed, EntryStatus::Failed},
             StatusCase{"md5 digest under the sha256 kind",
                        {DigestKind::Sha256, ABC_MD5, "abc"}, ResultState::Hashed,
                        EntryStatus::Failed},
             StatusCase{"cannot be opened", {DigestKind::Md5, ABC_MD5, "abc"},
                        ResultState::OpenFailed, EntryStatus::Missing},
             StatusCase{"not reached", {DigestKind::Md5, ABC_MD5, "abc"}, ResultState::New,
                        EntryStatus::NotChecked},
             StatusCase{"stopped in the file", {DigestKind::Md5, ABC_MD5, "abc"},
                        ResultState::MetaReady, EntryStatus::NotChecked},
         }) {
        EXPECT_EQ(StatusOf(c.entry, Record(c.state)), c.status) << c.name;
    }
}

TEST(CheckOutcome, CountsEveryEntryOfEveryListOnce) {
    CheckOutcome outcome;
    ChecksumList first;
    first.readable = true;
    first.entries = {{{DigestKind::Sha256, ABC_SHA256, "a"}, u"a"},
                     {{DigestKind::Md5, std::string(32, 'f'), "a"}, u"a"},
                     {{DigestKind::Md5, ABC_MD5, "gone"}, u"gone"}};
    first.notUnderstood = {{3, "junk"}, {7, "more junk"}};
    ChecksumList second;
    second.readable = true;
    second.entries = {{{DigestKind::Crc32, "352441c2", "a"}, u"a"},
                      {{DigestKind::Crc32, "352441c2", "later"}, u"later"}};
    ChecksumList unreadable;
    outcome.plan = PlanCheck({first, second, unreadable});
    outcome.records = {Record(ResultState::Hashed), Record(ResultState::OpenFailed),
                       Record(ResultState::New)};

    const CheckCounts counts = CountCheck(outcome);
    EXPECT_EQ(counts.ok, 2u);
    EXPECT_EQ(counts.failed, 1u);
    EXPECT_EQ(counts.missing, 1u);
    EXPECT_EQ(counts.notChecked, 1u);
    EXPECT_EQ(counts.notUnderstood, 2u);
    EXPECT_EQ(counts.unreadableLists, 1u);
}

struct VerdictCase {
    const char* name;
    CheckCounts counts;
    bool stopped;
    CheckVerdict verdict;
};

TEST(CheckOutcome, OnlyACompleteRunWithEveryEntryMatchingIsASuccess) {
    for (const VerdictCase& c : {
             VerdictCase{"all match", {.ok = 3}, false, CheckVerdict::AllMatch},
             VerdictCase{"lines not understood beside matches", {.ok = 3, .notUnderstood = 2},
                         false, CheckVerdict::AllMatch},
             VerdictCase{"one failed", {.ok = 3, .failed = 1}, false, CheckVerdict::SomeDiffer},
             VerdictCase{"one missing", {.ok = 3, .missing = 1}, false, CheckVerdict::SomeDiffer},
             VerdictCase{"one not reached", {.ok = 3, .notChecked = 1}, false,
                         CheckVerdict::SomeDiffer},
             VerdictCase{"stopped after all matched", {.ok = 3}, true, CheckVerdict::Stopped},
             VerdictCase{"stopped early", {.ok = 1, .notChecked = 2}, true,
                         CheckVerdict::Stopped},
             VerdictCase{"no checksum line", {.notUnderstood = 4}, false,
                         CheckVerdict::NothingChecked},
             VerdictCase{"empty list", {}, false, CheckVerdict::NothingChecked},
             VerdictCase{"a list unreadable", {.ok = 3, .unreadableLists = 1}, false,
                         CheckVerdict::ListUnreadable},
             VerdictCase{"unreadable and a failure", {.failed = 1, .unreadableLists = 1}, false,
                         CheckVerdict::SomeDiffer},
         }) {
        EXPECT_EQ(VerdictOf(c.counts, c.stopped), c.verdict) << c.name;
    }
}

} // namespace
