// An entry against its file's record, the counts of a check and its verdict.
#include "checksums/CheckOutcome.h"
#include "checksums/ChecksumLine.h"
#include "strings/AsciiCase.h"
#include "support/KnownRecords.h"

#include <gtest/gtest.h>

namespace {

// Builds the record a case needs. A Hashed one comes from AbcRecord and so carries the digests of
// "abc" under whatever path is given: a record for u"b" still matches ABC_MD5_ASCII.
FileHashResult Record(ResultState state, const std::u16string& path = u"abc") {
    if (state == ResultState::Hashed) {
        return AbcRecord(path);
    }
    // Only state and path are set, since these cases are to be decided by the state alone, before
    // a digest is looked at.
    FileHashResult record;
    record.state = state;
    record.path = path;
    return record;
}

// One row: the entry is judged against Record(state), and the name is printed when the status is
// not the expected one.
struct StatusCase {
    const char* name;
    ChecksumEntry entry;
    ResultState state;
    EntryStatus status;
};

// The rows that end in Missing or NotChecked carry the right MD5 of "abc" on purpose: a correct
// digest in the list counts for nothing until the file's record is Hashed. MetaReady is as
// unfinished as New here. The row with an MD5 under the SHA-256 kind shows that only the digest of
// the entry's own kind is compared, though the record's MD5 would be equal.
TEST(CheckOutcome, StatusOfAnEntry) {
    // The full 64 digits of a SHA-256, so that the row fails by its value and not by its length.
    const std::string otherSha256(64, '0');
    for (const StatusCase& c : {
             StatusCase{"sha256 equal",
                        {AlgorithmId::Sha256, ABC_SHA256_ASCII, "abc"},
                        ResultState::Hashed,
                        EntryStatus::Ok},
             StatusCase{"md5 equal",
                        {AlgorithmId::Md5, ABC_MD5_ASCII, "abc"},
                        ResultState::Hashed,
                        EntryStatus::Ok},
             StatusCase{"crc32 equal",
                        {AlgorithmId::Crc32, ABC_CRC32_ASCII, "abc"},
                        ResultState::Hashed,
                        EntryStatus::Ok},
             StatusCase{"sha256 differs",
                        {AlgorithmId::Sha256, otherSha256, "abc"},
                        ResultState::Hashed,
                        EntryStatus::Failed},
             StatusCase{"md5 digest under the sha256 kind",
                        {AlgorithmId::Sha256, ABC_MD5_ASCII, "abc"},
                        ResultState::Hashed,
                        EntryStatus::Failed},
             StatusCase{"cannot be opened",
                        {AlgorithmId::Md5, ABC_MD5_ASCII, "abc"},
                        ResultState::OpenFailed,
                        EntryStatus::Missing},
             StatusCase{"not reached",
                        {AlgorithmId::Md5, ABC_MD5_ASCII, "abc"},
                        ResultState::New,
                        EntryStatus::NotChecked},
             StatusCase{"stopped in the file",
                        {AlgorithmId::Md5, ABC_MD5_ASCII, "abc"},
                        ResultState::MetaReady,
                        EntryStatus::NotChecked},
         }) {
        EXPECT_EQ(StatusOf(c.entry, Record(c.state)), c.status) << c.name;
    }
}

// RFC 7693's BLAKE2b-512 of "abc" and FIPS 180's SHA-512 of it.
constexpr char ABC_BLAKE2B[] = "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
                               "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923";
// As long as the digest above, so length cannot tell the two apart. Both are real digests of
// "abc", which lets one record match either line.
constexpr char ABC_SHA512[] = "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";

// An untagged digest under a name that decides nothing is tried as every
// algorithm of its length: a b2sum list under "checksums.txt" reads OK.
TEST(CheckOutcome, AnUndecidedLineIsTriedAsEveryAlgorithmOfItsLength) {
    // The empty set says that the list's name points to no algorithm. The kind then falls back to
    // SHA-512, and sameLength keeps the candidates that still have to be tried.
    const ParsedLine b2sum = ParseChecksumLine(std::string(ABC_BLAKE2B) + "  abc", AlgorithmSet());
    ASSERT_EQ(b2sum.what, LineClass::Entry);
    EXPECT_EQ(b2sum.entry.kind, AlgorithmId::Sha512);
    EXPECT_TRUE(b2sum.entry.sameLength.Has(AlgorithmId::Blake2b512));
    EXPECT_TRUE(b2sum.entry.sameLength.Has(AlgorithmId::Sha3_512));
    // The same line read through a whole list. The plan has to ask for the full candidate set for
    // its one file, or StatusOf would later lack digests and could give no verdict.
    const CheckPlan plan =
        PlanCheck({ParseChecksumList(u"/dl/checksums.txt", std::string(ABC_BLAKE2B) + "  abc\n")});
    EXPECT_EQ(plan.digestsOf.at(0), b2sum.entry.sameLength) << "all in the one read";

    // Further digests as the worker leaves them, upper case: every candidate
    // of 128 digits computed (zeros), but those given.
    const auto computed = [&](std::vector<std::pair<AlgorithmId, std::string>> digests) {
        FileHashResult record = AbcRecord(u"abc");
        for (const Algorithm& algorithm : ALGORITHMS) {
            // The candidates are taken from the parsed entry, not listed by hand, so a further
            // algorithm of 128 digits in ALGORITHMS is filled in too and cannot turn a Failed into
            // NotChecked.
            if (b2sum.entry.sameLength.Has(algorithm.id)) {
                digests.emplace_back(algorithm.id, std::string(128, '0'));
            }
        }
        for (const auto& [id, hex] : digests) {
            // Widening char by char is enough for hex digits. The entry's hex is lower case, so a
            // match also shows that case plays no part in the comparison.
            record.further.push_back({id, AsciiUpperCopy(std::u16string(hex.begin(), hex.end()))});
        }
        return record;
    };
    // Every candidate is computed and none is right, which is what it takes for an undecided line
    // to be Failed.
    const FileHashResult none = computed({});
    const FileHashResult blake =
        computed({{AlgorithmId::Sha512, ABC_SHA512}, {AlgorithmId::Blake2b512, ABC_BLAKE2B}});
    EXPECT_EQ(StatusOf(b2sum.entry, none), EntryStatus::Failed) << "none matches";
    EXPECT_EQ(StatusOf(b2sum.entry, blake), EntryStatus::Ok);
    // The algorithm reported is the one that matched, not the entry's kind, which is SHA-512 for
    // this line.
    EXPECT_EQ(MatchedAlgorithm(b2sum.entry, blake), AlgorithmId::Blake2b512);
    // The same record read with the other digest: the line's digits choose the match, not the
    // order of the rows.
    const ParsedLine sha512 = ParseChecksumLine(std::string(ABC_SHA512) + "  abc", {});
    EXPECT_EQ(MatchedAlgorithm(sha512.entry, blake), AlgorithmId::Sha512);
    // Only SHA-512 was computed and it differs. BLAKE2b-512 could still match, so Failed would be
    // premature.
    FileHashResult partly = AbcRecord(u"abc");
    partly.further.push_back({AlgorithmId::Sha512, std::u16string(128, u'0')});
    EXPECT_EQ(StatusOf(b2sum.entry, partly), EntryStatus::NotChecked)
        << "a candidate not computed is no verdict";

    // A name that fits the length settles the kind, so no other candidates are kept for the line,
    // although the digits are in truth a BLAKE2b-512.
    const ParsedLine named = ParseChecksumLine(std::string(ABC_BLAKE2B) + "  abc",
                                               AlgorithmSet::Of(AlgorithmId::Sha512));
    EXPECT_TRUE(named.entry.sameLength.Empty()) << "the list's name decides";
    EXPECT_TRUE(
        ParseChecksumLine(std::string(ABC_MD5_ASCII) + "  abc", {}).entry.sameLength.Empty())
        << "MD5 alone has 32 digits";
}

// Files are planned once but entries are counted one by one. The six entries split into two ok
// (SHA-256 and CRC-32 of a), one failed (the MD5 of f digits), one missing (gone), one not checked
// (later) and one refused.
TEST(CheckOutcome, CountsEveryEntryOfEveryListOnce) {
    CheckOutcome outcome;
    ChecksumList first;
    first.readable = true;
    first.entries = {{{AlgorithmId::Sha256, ABC_SHA256_ASCII, "a"}, u"a"},
                     {{AlgorithmId::Md5, std::string(32, 'f'), "a"}, u"a"},
                     {{AlgorithmId::Md5, ABC_MD5_ASCII, "gone"}, u"gone"}};
    first.notUnderstood = {{3, "junk"}, {7, "more junk"}};
    // The count is a field of its own beside the kept lines, so a list built by hand has to set
    // both.
    first.notUnderstoodCount = 2;
    ChecksumList second;
    second.readable = true;
    // The middle entry has an empty path and its last field set. It adds no file to the plan and
    // is counted as refused, not as missing.
    second.entries = {{{AlgorithmId::Crc32, ABC_CRC32_ASCII, "a"}, u"a"},
                      {{AlgorithmId::Crc32, ABC_CRC32_ASCII, "//host/s/a"}, u"", true},
                      {{AlgorithmId::Crc32, ABC_CRC32_ASCII, "later"}, u"later"}};
    // Left at its defaults, which count as a list that could not be read.
    ChecksumList unreadable;
    ChecksumList tooLarge;
    // Its readable flag is at the default as well, yet unreadableLists stays 1 below: a list too
    // large is counted under that heading alone.
    tooLarge.tooLarge = true;
    ChecksumList empty;
    // Read but without entries. Only such a list counts as one without lines, not the two above,
    // which have no entries either.
    empty.readable = true;
    outcome.plan = PlanCheck({first, second, unreadable, tooLarge, empty});
    // Order of first appearance across the lists, with a, named by three entries, standing once.
    EXPECT_EQ(outcome.plan.files, (std::vector<std::u16string>{u"a", u"gone", u"later"}));
    // One record for each planned file, in the plan's order. They all keep the default path "abc",
    // so CountCheck has to pair them by index: a Hashed, gone OpenFailed, later New.
    outcome.records = {Record(ResultState::Hashed), Record(ResultState::OpenFailed),
                       Record(ResultState::New)};

    const CheckCounts counts = CountCheck(outcome);
    EXPECT_EQ(counts.ok, 2u);
    EXPECT_EQ(counts.failed, 1u);
    EXPECT_EQ(counts.missing, 1u);
    EXPECT_EQ(counts.notChecked, 1u);
    EXPECT_EQ(counts.notUnderstood, 2u);
    EXPECT_EQ(counts.refused, 1u);
    EXPECT_EQ(counts.unreadableLists, 1u);
    EXPECT_EQ(counts.tooLargeLists, 1u);
    EXPECT_EQ(counts.listsWithoutLines, 1u);
}

// The run made records for the first two of three planned files; an earlier
// run's records are not the check's.
TEST(CheckOutcome, TheRunsRecordsStandForThePlansFilesInOrder) {
    ChecksumList list;
    list.readable = true;
    list.entries = {{{AlgorithmId::Md5, ABC_MD5_ASCII, "a"}, u"a"},
                    {{AlgorithmId::Md5, ABC_MD5_ASCII, "b"}, u"b"},
                    {{AlgorithmId::Md5, ABC_MD5_ASCII, "c"}, u"c"}};
    // The first record is the earlier run's, for the same path a. Were it taken, a would be
    // missing instead of ok.
    std::list<FileHashResult> results{Record(ResultState::OpenFailed, u"a"),
                                      Record(ResultState::Hashed, u"a"),
                                      Record(ResultState::OpenFailed, u"b")};
    // Starts one past the first element and so leaves the earlier run's record out.
    const RecordRange run(std::next(results.begin()), results.end());

    // The last argument says that the run was stopped and comes back as outcome.stopped.
    const CheckOutcome outcome = OutcomeOfRun(PlanCheck({list}), run, true);
    // Two records for three files: c is filled up with a New record, because counting needs one at
    // every index of the plan.
    ASSERT_EQ(outcome.records.size(), 3u);
    EXPECT_EQ(outcome.records[0].state, ResultState::Hashed);
    EXPECT_EQ(outcome.records[1].state, ResultState::OpenFailed);
    EXPECT_EQ(outcome.records[2].state, ResultState::New);
    EXPECT_TRUE(outcome.stopped);
    const CheckCounts counts = CountCheck(outcome);
    EXPECT_EQ(counts.ok, 1u);
    EXPECT_EQ(counts.missing, 1u);
    EXPECT_EQ(counts.notChecked, 1u);
}

// Each planned file takes its own record, wherever it stands in the run: a
// file the run skipped or reached late cannot pass its record to another.
TEST(CheckOutcome, EachPlannedFileTakesTheRecordOfItsOwnPath) {
    ChecksumList list;
    list.readable = true;
    list.entries = {{{AlgorithmId::Md5, ABC_MD5_ASCII, "a"}, u"a"},
                    {{AlgorithmId::Md5, ABC_MD5_ASCII, "b"}, u"b"},
                    {{AlgorithmId::Md5, ABC_MD5_ASCII, "c"}, u"c"}};
    // The run's order is c, b, and a is absent. Pairing by position would give a the failure of c
    // and leave c unchecked.
    std::list<FileHashResult> results{Record(ResultState::OpenFailed, u"c"),
                                      Record(ResultState::Hashed, u"b")};
    const RecordRange run(results.begin(), results.end());

    const CheckOutcome outcome = OutcomeOfRun(PlanCheck({list}), run, false);
    ASSERT_EQ(outcome.records.size(), 3u);
    EXPECT_EQ(outcome.records[0].state, ResultState::New) << "a was never reached";
    EXPECT_EQ(outcome.records[1].state, ResultState::Hashed);
    EXPECT_EQ(outcome.records[1].path, u"b");
    EXPECT_EQ(outcome.records[2].state, ResultState::OpenFailed);
    EXPECT_EQ(outcome.records[2].path, u"c");
}

// One row of counts with the stop flag. Counts not named in a row are zero.
struct VerdictCase {
    const char* name;
    CheckCounts counts;
    bool stopped;
    CheckVerdict verdict;
};

// The rows also fix which verdict wins. A stop comes before everything, even when all entries
// matched. An entry that failed, is missing or was not reached comes before an unreadable list.
// Trouble with a list or a refused name comes before AllMatch, and refused names or a list too
// large come before NothingChecked. Lines not understood do not spoil a success, but alone they
// are no success either.
TEST(CheckOutcome, OnlyACompleteRunWithEveryEntryMatchingIsASuccess) {
    for (const VerdictCase& c : {
             VerdictCase{"all match", {.ok = 3}, false, CheckVerdict::AllMatch},
             VerdictCase{"lines not understood beside matches",
                         {.ok = 3, .notUnderstood = 2},
                         false,
                         CheckVerdict::AllMatch},
             VerdictCase{"one failed", {.ok = 3, .failed = 1}, false, CheckVerdict::SomeDiffer},
             VerdictCase{"one missing", {.ok = 3, .missing = 1}, false, CheckVerdict::SomeDiffer},
             VerdictCase{
                 "one not reached", {.ok = 3, .notChecked = 1}, false, CheckVerdict::SomeDiffer},
             VerdictCase{"stopped after all matched", {.ok = 3}, true, CheckVerdict::Stopped},
             VerdictCase{"stopped early", {.ok = 1, .notChecked = 2}, true, CheckVerdict::Stopped},
             VerdictCase{
                 "no checksum line", {.notUnderstood = 4}, false, CheckVerdict::NothingChecked},
             VerdictCase{"empty list", {}, false, CheckVerdict::NothingChecked},
             VerdictCase{"a list unreadable",
                         {.ok = 3, .unreadableLists = 1},
                         false,
                         CheckVerdict::ListUnreadable},
             VerdictCase{"a good list beside one without a checksum line",
                         {.ok = 3, .listsWithoutLines = 1},
                         false,
                         CheckVerdict::ListWithoutLines},
             VerdictCase{"a refused name beside matches",
                         {.ok = 3, .refused = 1},
                         false,
                         CheckVerdict::NamesRefused},
             VerdictCase{"only refused names", {.refused = 2}, false, CheckVerdict::NamesRefused},
             VerdictCase{"a list too large beside matches",
                         {.ok = 3, .tooLargeLists = 1},
                         false,
                         CheckVerdict::ListTooLarge},
             VerdictCase{
                 "a list too large alone", {.tooLargeLists = 1}, false, CheckVerdict::ListTooLarge},
             VerdictCase{"unreadable and a failure",
                         {.failed = 1, .unreadableLists = 1},
                         false,
                         CheckVerdict::SomeDiffer},
         }) {
        EXPECT_EQ(VerdictOf(c.counts, c.stopped), c.verdict) << c.name;
    }
}

} // namespace
