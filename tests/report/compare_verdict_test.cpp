/*
 * Feeds small lists of records to CompareRecords and checks both the result and the exact lines of
 * text that come back. The records are made in memory from known digests, so no file is hashed
 * here. Each row of the table holds its own input and expected output, and one loop runs them all
 * once the interface strings are registered.
 */
#include "report/CompareVerdict.h"
#include "strings/UIStrings.h"
#include "support/KnownRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CompareVerdictTest : public testing::Test {
  protected:
    // The expected lines are compared word for word, so the strings must be registered before the
    // first case runs.
    static void SetUpTestSuite() { RegisterUIStrings(); }
};

// Only the state and the path are set. The state is what must keep the record out of the
// comparison.
FileHashResult Unread(std::u16string path) {
    FileHashResult record;
    record.state = ResultState::OpenFailed;
    record.path = std::move(path);
    return record;
}

// A record of the same size as "abc" whose CRC-32 alone agrees with it.
FileHashResult SameCrcOnly(std::u16string path) {
    // Size 3 is the length of "abc", so the size cannot settle the verdict and the digests must.
    // In the "groups" case this record shares three digests with the empty files and its size and
    // CRC-32 with "abc", yet it must join neither group.
    return HashedRecordOf(std::move(path), 3, EMPTY_MD5, EMPTY_SHA1, EMPTY_SHA256, ABC_CRC32);
}

struct Case {
    const char* what;
    std::vector<FileHashResult> records;
    CompareResult result;
    std::vector<std::u16string> lines;
};

TEST_F(CompareVerdictTest, SaysWhatTheRecordsHoldInCommon) {
    const std::u16string identical =
        u" have the same size and the same MD5, SHA-1, SHA-256 and CRC-32.";
    // Two read files that differ get one line naming what differs. With five, a summary comes
    // first, then each group of equals, then the file like no other. In the last row the line feed
    // in a name must come out as the four characters \x0A, so that a name cannot break the line.
    const Case cases[] = {
        {"same",
         {AbcRecord(u"A"), AbcRecord(u"B")},
         CompareResult::Identical,
         {u"Identical: A and B" + identical}},
        {"size",
         {AbcRecord(u"A"), EmptyRecord(u"B")},
         CompareResult::Different,
         {u"Different: A and B differ in size."}},
        {"some digests",
         {AbcRecord(u"A"), SameCrcOnly(u"B")},
         CompareResult::Different,
         {u"Different: A and B differ in MD5, SHA-1 and SHA-256."}},
        {"unread",
         {AbcRecord(u"A"), Unread(u"B")},
         CompareResult::NotCompared,
         {u"Not compared: B could not be read to its end."}},
        // Two files read are still compared beside the one that was not.
        {"unread and two read",
         {AbcRecord(u"A"), Unread(u"B"), AbcRecord(u"C")},
         CompareResult::NotCompared,
         {u"Not compared: B could not be read to its end.", u"Identical: A and C" + identical}},
        {"groups",
         {AbcRecord(u"A"), EmptyRecord(u"B"), AbcRecord(u"C"), SameCrcOnly(u"D"),
          EmptyRecord(u"E")},
         CompareResult::Different,
         {u"Different: A, B, C, D and E are not all the same.", u"Identical: A and C" + identical,
          u"Identical: B and E" + identical, u"Like no other file: D."}},
        {"control character",
         {AbcRecord(u"A\nB"), AbcRecord(u"C")},
         CompareResult::Identical,
         {u"Identical: A\\x0AB and C" + identical}},
    };
    for (const Case& c : cases) {
        const CompareVerdict verdict = CompareRecords(c.records);
        // EXPECT rather than ASSERT lets the later rows run after a failure, and c.what tells
        // which row failed.
        EXPECT_EQ(verdict.result, c.result) << c.what;
        EXPECT_EQ(verdict.lines, c.lines) << c.what;
    }
}

} // namespace
