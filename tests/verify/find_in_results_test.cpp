/*
 * Searches a short list of file records for a piece of a digest and compares the whole report with
 * text written out by hand. The fixture owns the records and the text buffer; its helper hands
 * both to the search, which appends a header and then the blocks of the matching records in list
 * order, or a line saying that nothing was found. Trimming the query is a separate step that comes
 * before the search, and has its own table of cases. The buffer also notes where digests stand,
 * which one test uses to check the links.
 */
#include "verify/FindInResults.h"

#include "strings/UIStrings.h"
#include "support/KnownRecords.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// The fixed time appears again in the expected blocks, so the two must be changed together.
FileHashResult HashedAbc() {
    FileHashResult record = AbcRecord(u"C:\\data\\abc.txt");
    record.modifiedTime = u"2024-01-02 03:04:05";
    return record;
}

FileHashResult HashedEmpty() {
    FileHashResult record = EmptyRecord(u"C:\\data\\empty.bin");
    record.modifiedTime = u"2024-01-02 03:04:06";
    return record;
}

FileHashResult Failed() {
    return FailedRecord(u"C:\\data\\locked.bin", u"Access is denied.");
}

// The query is repeated exactly as it was passed, in its own letter case. The header is expected
// even when no record follows it.
std::u16string Header(const std::u16string& query) {
    return u"Verify\r\nHash: " + query + u"\r\n\r\nResult:\r\n\r\n";
}

// The records' blocks as the result view shows them, written out by hand.
constexpr char16_t ABC_BLOCK[] =
    u"Name: C:\\data\\abc.txt\r\n"
    u"File Size: 3 Byte(s)\r\n"
    u"Modified Date: 2024-01-02 03:04:05\r\n" ABC_DIGEST_LINES u"\r\n\r\n";
// Differs from the block above in the digest lines alone; name, size and date do not depend on the
// chosen case.
constexpr char16_t ABC_BLOCK_LOWER[] =
    u"Name: C:\\data\\abc.txt\r\n"
    u"File Size: 3 Byte(s)\r\n"
    u"Modified Date: 2024-01-02 03:04:05\r\n" ABC_DIGEST_LINES_LOWER u"\r\n\r\n";
constexpr char16_t EMPTY_BLOCK[] =
    u"Name: C:\\data\\empty.bin\r\n"
    u"File Size: 0 Byte(s)\r\n"
    u"Modified Date: 2024-01-02 03:04:06\r\n" EMPTY_DIGEST_LINES u"\r\n\r\n";

class FindInResultsTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterUIStrings(); }

    // Returns everything the view holds, not just what this search added, so a second call in one
    // test would return both reports.
    std::u16string Report(const std::u16string& query, bool upperCase = true) {
        FindInResults(query, results, upperCase, view);
        return view.GetText();
    }

    // The failed record stands between the two hashed ones, so a search that stopped at it would
    // miss the last record.
    std::list<FileHashResult> results{HashedAbc(), Failed(), HashedEmpty()};
    HashTextBuffer view;
};

// Two flags are enough to build the expected report, since blocks follow list order; with both
// false the report is "Nothing Found".
struct QueryCase {
    const char* name;
    std::u16string query;
    bool findsAbc;
    bool findsEmpty;
};

// GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping the struct's bytes.
void PrintTo(const QueryCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FindInResultsQueries : public FindInResultsTest,
                             public testing::WithParamInterface<QueryCase> {};

TEST_P(FindInResultsQueries, ListsTheRecordsWhoseDigestsContainTheQuery) {
    std::u16string body;
    if (GetParam().findsAbc) {
        body += ABC_BLOCK;
    }
    if (GetParam().findsEmpty) {
        body += EMPTY_BLOCK;
    }
    if (body.empty()) {
        body = u"Nothing Found";
    }
    EXPECT_EQ(Report(GetParam().query), Header(GetParam().query) + body);
}

// Matching is by substring within one digest, without regard to letter case. 7F72A999 joins the
// end of abc's MD5 to the start of its SHA-1, so it finds nothing. "9001 5098" would match if
// inner blanks were dropped, and DATA if paths were searched. An empty query, which is part of
// every string, still has to find nothing.
const QueryCase QUERIES[] = {
    {"WholeMd5", ABC_MD5, true, false},
    {"Md5Prefix", u"9001", true, false},
    {"Sha1Suffix", u"9CD0D89D", true, false},
    {"Sha256Middle", u"5DAE2223B0", true, false},
    {"Crc32", u"352441C2", true, false},
    {"LowerCase", u"d41d8cd98f", false, true},
    {"MixedCase", u"E3b0c442", false, true},
    {"Sha1OfTheSecondRecord", u"0709", false, true},
    {"BothThroughDifferentDigests", u"8F0", true, true},
    {"BlankInside", u"9001 5098", false, false},
    {"NotHex", u"abc.txt", false, false},
    {"FileNameIsNotSearched", u"DATA", false, false},
    {"AcrossTwoDigests", u"7F72A999", false, false},
    {"Empty", u"", false, false},
};
// Test names may hold only letters, digits and underscores and must be unique, which limits the
// names in the table.
INSTANTIATE_TEST_SUITE_P(Queries, FindInResultsQueries, testing::ValuesIn(QUERIES),
                         [](const auto& info) { return std::string(info.param.name); });

// The list is the reverse of the fixture's, so the blocks must change places; the order does not
// depend on which digest matched.
TEST_F(FindInResultsTest, BothThroughDifferentDigestsAreListedInListOrder) {
    // "8F0" is in the empty message's MD5 and in abc's SHA-256.
    results = {HashedEmpty(), HashedAbc()};
    const std::u16string query = u"8F0";
    EXPECT_EQ(Report(query), Header(query) + EMPTY_BLOCK + ABC_BLOCK);
}

TEST_F(FindInResultsTest, WithoutResultsTheReportSaysNothingFound) {
    results.clear();
    EXPECT_EQ(Report(u"9001"), Header(u"9001") + u"Nothing Found");
}

TEST_F(FindInResultsTest, RecordsThatWereNotHashedNeverMatch) {
    results = {Failed()};
    // The query is a valid hexadecimal digit and also occurs in the record's message, "Access is
    // denied.", so this also shows that error text is not searched.
    EXPECT_EQ(Report(u"A"), Header(u"A") + u"Nothing Found");
}

TEST_F(FindInResultsTest, ShowsTheQueryAsEnteredAndTheDigestsInTheChosenCase) {
    const std::u16string report = Report(u"352441c2", false);
    EXPECT_EQ(report, Header(u"352441c2") + ABC_BLOCK_LOWER);
}

// The search does not clear the view. A caller that wants the report alone must empty it first.
TEST_F(FindInResultsTest, AppendsToWhatTheViewAlreadyHolds) {
    view.AppendText(u"earlier text\r\n");
    EXPECT_EQ(Report(u"FFFF"), u"earlier text\r\n" + Header(u"FFFF") + u"Nothing Found");
}

TEST_F(FindInResultsTest, TheListedDigestsAreLinks) {
    const std::u16string report = Report(u"8F0");
    std::vector<LinkRange> ranges;
    view.GetHashRanges(ranges);
    std::vector<std::u16string> linked;
    for (const LinkRange& range : ranges) {
        // Ranges count from the start of the view's text. They can be applied to the report
        // because the view was empty before it, which makes the report the whole text.
        linked.push_back(report.substr(range.start, range.length));
    }
    const FileHashResult abc = HashedAbc();
    const FileHashResult empty = HashedEmpty();
    // Four links for each record, in the order the digests are printed; labels, names and dates
    // must not be among them.
    EXPECT_EQ(linked, (std::vector<std::u16string>{
                          abc.Digest(AlgorithmId::Md5), abc.Digest(AlgorithmId::Sha1),
                          abc.Digest(AlgorithmId::Sha256), abc.Digest(AlgorithmId::Crc32),
                          empty.Digest(AlgorithmId::Md5), empty.Digest(AlgorithmId::Sha1),
                          empty.Digest(AlgorithmId::Sha256), empty.Digest(AlgorithmId::Crc32)}));
}

struct TrimCase {
    const char* name;
    std::u16string query;
    std::u16string trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << c.name;
}

class TrimVerifyQueryCases : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimVerifyQueryCases, RemovesWhiteSpaceAtBothEnds) {
    EXPECT_EQ(TrimVerifyQuery(GetParam().query), GetParam().trimmed);
}

// Only the ends are trimmed: "\t90 01\r\n" becomes "90 01", which keeps its blank. Input made up
// of white space becomes empty, and the search then finds nothing.
const TrimCase TRIMS[] = {
    {"Bare", u"9001", u"9001"},
    {"BlanksAround", u"  9001  ", u"9001"},
    {"EveryWhiteSpace", u" \t\r\n\v\f9001\f\v\n\r\t ", u"9001"},
    {"InsideKept", u"\t90 01\r\n", u"90 01"},
    {"OnlyWhiteSpace", u" \t\r\n\v\f", u""},
    {"Empty", u"", u""},
    {"NoBreakSpace", u"\u00A09001\u00A0", u"9001"},
    {"IdeographicSpace", u"\u30009001\u3000", u"9001"},
    {"UnicodeSpacesMixed", u"\u2003\u202F 9001\u2028\u205F\u1680", u"9001"},
    {"OnlyUnicodeSpaces", u"\u00A0\u3000\u2000\u200A", u""},
    // Not white space to the C runtime: zero-width space, byte-order mark, NEL.
    {"ZeroWidthSpaceIsKept", u"\u200B9001\uFEFF", u"\u200B9001\uFEFF"},
    {"NextLineIsKept", u"\u00859001", u"\u00859001"},
};
INSTANTIATE_TEST_SUITE_P(Trims, TrimVerifyQueryCases, testing::ValuesIn(TRIMS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FindInResultsTest, ATrimmedQueryWithBlanksAroundFindsItsRecord) {
    const std::u16string query = TrimVerifyQuery(u"  d41d8cd9\t\r\n");
    // The header shows the trimmed text because that is what was passed on to the search.
    EXPECT_EQ(Report(query), Header(u"d41d8cd9") + EMPTY_BLOCK);
}

TEST_F(FindInResultsTest, AQueryPastedWithNoBreakOrIdeographicSpacesFindsItsRecord) {
    const std::u16string query = TrimVerifyQuery(u"\u00A0\u3000352441c2\u3000\u00A0");
    EXPECT_EQ(Report(query), Header(u"352441c2") + ABC_BLOCK);
}

} // namespace
