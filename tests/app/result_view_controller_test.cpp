/*
 * Checks what the result view shows through runs, verify queries, checks against checksum lists,
 * case switches and clears, mostly by comparing the whole pending text. The controller keeps the
 * text and the state of the report on screen, while the records and the wanted letter case are
 * handed in with the calls that render them. Scroll answers tell the window how to move after a
 * change, and the clear caption tells whether Clear would take back a report or empty the view.
 * For a check, the plan goes in when the run starts and the report appears when it ends.
 */
#include "app/ResultViewController.h"

#include "strings/UIStrings.h"
#include "support/KnownRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The view only arranges records: any hexadecimal digits serve as digests.
FileHashResult Hashed() {
    // No modification time is set, which is why the expected blocks have nothing after "Modified
    // Date: ".
    FileHashResult record;
    record.state = ResultState::Hashed;
    record.path = u"C:\\data.bin";
    // Just over one kilobyte: 1025 / 1024 is 1.0009..., shown as 1.00 KB beside the exact count.
    record.size = 1025;
    // The digests are held in upper case, so the lower-case texts below can only come from
    // rendering.
    record.Digest(AlgorithmId::Md5) = u"00112233445566778899AABBCCDDEEFF";
    record.Digest(AlgorithmId::Sha1) = u"0123456789ABCDEF0123456789ABCDEF01234567";
    record.Digest(AlgorithmId::Sha256) =
        u"FEDCBA9876543210FEDCBA9876543210FEDCBA9876543210FEDCBA9876543210";
    record.Digest(AlgorithmId::Crc32) = u"C0FFEE00";
    return record;
}

FileHashResult Failed() {
    return FailedRecord(u"C:\\locked.bin", u"Access is denied.");
}

// The blocks and the report as the view shows them, written out by hand.
constexpr char16_t HASHED_UPPER[] =
    u"Name: C:\\data.bin\r\nFile Size: 1025 Byte(s) (1.00 KB)\r\nModified Date: \r\n"
    u"MD5: 00112233445566778899AABBCCDDEEFF\r\n"
    u"SHA1: 0123456789ABCDEF0123456789ABCDEF01234567\r\n"
    u"SHA256: FEDCBA9876543210FEDCBA9876543210FEDCBA9876543210FEDCBA9876543210\r\n"
    u"CRC32: C0FFEE00\r\n\r\n";
// Differs from the upper-case block in the digests alone; labels, path and size are not touched by
// the case switch.
constexpr char16_t HASHED_LOWER[] =
    u"Name: C:\\data.bin\r\nFile Size: 1025 Byte(s) (1.00 KB)\r\nModified Date: \r\n"
    u"MD5: 00112233445566778899aabbccddeeff\r\n"
    u"SHA1: 0123456789abcdef0123456789abcdef01234567\r\n"
    u"SHA256: fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210\r\n"
    u"CRC32: c0ffee00\r\n\r\n";
// A failed record has neither size nor digests to show, so this block is the same in both cases.
constexpr char16_t FAILED_BLOCK[] = u"Name: C:\\locked.bin\r\nAccess is denied.\r\n\r\n";
// The query is matched as part of a digest, whatever its case: ffee lies within C0FFEE00 and in no
// other digest here. The failed record has nothing to match and stays out of the report. The
// heading shows the query in lower case even when the digests are in upper case.
constexpr char16_t VERIFY_FFEE[] = u"Verify\r\nHash: ffee\r\n\r\nResult:\r\n\r\n";

class ResultViewControllerTest : public ::testing::Test {
  protected:
    // The labels come from the registered strings, so these must be in place before the first text
    // is rendered.
    static void SetUpTestSuite() { RegisterUIStrings(); }

    std::u16string Text() const { return m_shown.Pending().GetText(); }
    std::u16string ClearCaption() const { return m_shown.ClearCaptionKey(); }

    // One record with digests and one without, so that a verify report (matches only) can be told
    // from the full list of blocks.
    const ResultViewController::Records m_records{Hashed(), Failed()};
    ResultViewController m_shown;
};

TEST_F(ResultViewControllerTest, StartsWithTheHintAndThePlainClearCaption) {
    m_shown.ShowHint(u"Drop files here.");
    EXPECT_EQ(Text(), u"Drop files here.");
    EXPECT_FALSE(m_shown.ShowsReport());
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
}

// The hint goes when a run starts, but text that merely reads as the hint is
// a file's and stays.
TEST_F(ResultViewControllerTest, ARunTakesTheHintAwayButNotTextThatReadsTheSame) {
    m_shown.ShowHint(u"Drop files here.");
    m_shown.OnRunStarted();
    EXPECT_EQ(Text(), u"");

    m_shown.Pending().AppendText(u"Drop files here.");
    m_shown.OnRunStarted();
    EXPECT_EQ(Text(), u"Drop files here.");
}

TEST_F(ResultViewControllerTest, ClearWithoutAReportEmptiesTheTextAndAsksForTheRecords) {
    m_shown.ShowHint(u"hint");
    const ResultViewController::Cleared cleared = m_shown.Clear(m_records, true);
    // Tells the caller to drop its records as well; the controller only reads those passed to it.
    EXPECT_TRUE(cleared.recordsToo);
    EXPECT_EQ(cleared.scroll, ViewScroll::None);
    EXPECT_EQ(Text(), u"");
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
}

TEST_F(ResultViewControllerTest, VerifyShowsTheReportFromItsTopAndClearTakesItBack) {
    m_shown.ShowHint(u"earlier text");
    // The blanks, the tab and the line break around the query are trimmed before it is matched and
    // shown.
    EXPECT_EQ(m_shown.ShowVerifyReport(u" \tffee\r\n", m_records, true), ViewScroll::None);
    EXPECT_EQ(Text(), std::u16string(VERIFY_FFEE) + HASHED_UPPER);
    EXPECT_TRUE(m_shown.ShowsReport());
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR_VERIFY");

    // The blocks are rendered anew from the records, so they come in the case passed here, not the
    // report's, and the text shown before the report does not return.
    const ResultViewController::Cleared cleared = m_shown.Clear(m_records, false);
    EXPECT_FALSE(cleared.recordsToo);
    EXPECT_EQ(cleared.scroll, ViewScroll::ToEnd);
    EXPECT_EQ(Text(), std::u16string(HASHED_LOWER) + FAILED_BLOCK)
        << "every record, in the case now";
    EXPECT_FALSE(m_shown.ShowsReport());
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
}

TEST_F(ResultViewControllerTest, ABlankQueryChangesNothing) {
    // Tests only that the optional holds a scroll answer: ViewScroll::None passes too. An empty
    // optional is what a blank query gives.
    ASSERT_TRUE(m_shown.ShowVerifyReport(u"ffee", m_records, true));
    // U+3000 is the ideographic space, which has to count as blank like the ASCII ones.
    for (const char16_t* blank : {u"", u" \t\r\n", u"\u3000"}) {
        EXPECT_EQ(m_shown.ShowVerifyReport(blank, m_records, false), std::nullopt);
    }
    EXPECT_EQ(Text(), std::u16string(VERIFY_FFEE) + HASHED_UPPER);
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR_VERIFY");
    // Shows that the blank queries did not replace the stored one: the report rendered again is
    // still that for ffee, now in lower case.
    EXPECT_EQ(m_shown.SwitchCase(m_records, false), ViewScroll::KeepFirstLine);
    EXPECT_EQ(Text(), std::u16string(VERIFY_FFEE) + HASHED_LOWER) << "the earlier query's report";
}

TEST_F(ResultViewControllerTest, TheCaseSwitchRendersWhatIsShownAgainInPlace) {
    m_shown.Pending().AppendText(u"a run's live text\r\n");
    // Without a report the switch builds the text from the records instead of converting what is
    // on screen, so the live line gives way to their blocks.
    EXPECT_EQ(m_shown.SwitchCase(m_records, true), ViewScroll::KeepFirstLine);
    EXPECT_EQ(Text(), std::u16string(HASHED_UPPER) + FAILED_BLOCK);
    EXPECT_EQ(m_shown.SwitchCase(m_records, false), ViewScroll::KeepFirstLine);
    EXPECT_EQ(Text(), std::u16string(HASHED_LOWER) + FAILED_BLOCK);
}

TEST_F(ResultViewControllerTest, ARunKeepsTheReportOnScreenButClearNoLongerTakesItBack) {
    ASSERT_TRUE(m_shown.ShowVerifyReport(u"ffee", m_records, true));
    // From here the report is plain text to the controller: it stays visible, but the caption goes
    // back and Clear empties everything, records included.
    m_shown.OnRunStarted();
    EXPECT_EQ(Text(), std::u16string(VERIFY_FFEE) + HASHED_UPPER);
    EXPECT_FALSE(m_shown.ShowsReport());
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
    EXPECT_TRUE(m_shown.Clear(m_records, true).recordsToo);
    EXPECT_EQ(Text(), u"");
}

TEST_F(ResultViewControllerTest, AStoppedRunEndsWithOneMoreLineBreakInView) {
    m_shown.Pending().AppendText(u"Name: C:\\big.bin\r\n");
    EXPECT_EQ(m_shown.OnRunStopped(), ViewScroll::ToEnd);
    EXPECT_EQ(Text(), u"Name: C:\\big.bin\r\n\r\n");
}

TEST_F(ResultViewControllerTest, TheReportsDigestsAreLinks) {
    // Only the digests may be links; the query in the heading is not among the four expected.
    ASSERT_TRUE(m_shown.ShowVerifyReport(u"ffee", m_records, false));
    std::vector<LinkRange> ranges;
    m_shown.Pending().GetHashRanges(ranges);
    std::vector<std::u16string> linked;
    for (const LinkRange& range : ranges) {
        // Ranges count UTF-16 units from the start of the whole text, so each must cut out exactly
        // one digest, without its label or line break.
        linked.push_back(Text().substr(range.start, range.length));
    }
    EXPECT_EQ(
        linked,
        (std::vector<std::u16string>{
            u"00112233445566778899aabbccddeeff", u"0123456789abcdef0123456789abcdef01234567",
            u"fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210", u"c0ffee00"}));
}

// A check: a list naming one file, hashed by the run as "abc" under the name
// the plan gave the run.
class CheckViewTest : public ResultViewControllerTest {
  protected:
    // Static and without side effects, so the initializer of m_run and each test get equal plans
    // and agree on the file's path.
    static CheckPlan Plan() {
        return PlanCheck(
            {ParseChecksumList(u"C:\\dl\\abc.md5", std::string(ABC_MD5_ASCII) + "  abc.txt\n")});
    }
    // The list line shows its digest in the case asked for; the ending holds the counts and the
    // verdict, which the caller spells out.
    static std::u16string Report(const std::u16string& digest, const std::u16string& ending) {
        return u"Checksum file: C:\\dl\\abc.md5\r\nOK  abc.txt  " + digest + u"\r\n\r\n" + ending;
    }

    std::list<FileHashResult> m_run{AbcRecord(Plan().files.at(0))};
};

TEST_F(CheckViewTest, ACheckRunsEndShowsItsReportFromTheTopAndClearGivesBackTheBlocks) {
    m_shown.OnRunStarted(Plan());
    m_shown.Pending().AppendText(u"the run's blocks\r\n");
    // The range holds the records of this run alone; the flags say whether it was stopped and
    // whether digests are in upper case. The report replaces the blocks the run had written.
    EXPECT_EQ(m_shown.OnRunEnded({m_run.begin(), m_run.end()}, false, false), ViewScroll::None);
    const std::u16string lower = u"900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(Text(), Report(lower, u"1 OK, 0 FAILED, 0 missing, 0 lines not understood\r\n"
                                    u"All files match.\r\n"));
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR_VERIFY");

    // m_records does not hold abc.txt, yet the report stays the same but for its case: the
    // controller renders it from what it kept at the run's end.
    EXPECT_EQ(m_shown.SwitchCase(m_records, true), ViewScroll::KeepFirstLine);
    EXPECT_EQ(Text(), Report(u"900150983CD24FB0D6963F7D28E17F72",
                             u"1 OK, 0 FAILED, 0 missing, 0 lines not understood\r\n"
                             u"All files match.\r\n"));

    // Clear, by contrast, renders the records passed in, so the blocks of data.bin and locked.bin
    // appear.
    const ResultViewController::Cleared cleared = m_shown.Clear(m_records, true);
    EXPECT_FALSE(cleared.recordsToo);
    EXPECT_EQ(Text(), std::u16string(HASHED_UPPER) + FAILED_BLOCK);
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
}

TEST_F(CheckViewTest, AStoppedCheckShowsAReportThatSaysSo) {
    m_shown.OnRunStarted(Plan());
    // An empty range: the run stopped before any file was done. The line then counts as not
    // checked rather than missing, and the digest shown has to be the list's own, as no record
    // supplies one.
    EXPECT_EQ(m_shown.OnRunEnded({m_run.end(), m_run.end()}, true, true), ViewScroll::None);
    EXPECT_EQ(Text(), u"Checksum file: C:\\dl\\abc.md5\r\nNOT CHECKED  abc.txt  "
                      u"900150983CD24FB0D6963F7D28E17F72\r\n\r\n"
                      u"0 OK, 0 FAILED, 0 missing, 0 lines not understood, 1 not checked\r\n"
                      u"Stopped before the end: not every file was checked.\r\n");
}

TEST_F(CheckViewTest, OtherRunsEndAsBeforeAndTheNextRunIsNoCheck) {
    m_shown.OnRunStarted(Plan());
    // A start without a plan drops the earlier plan, so this run's end builds no report.
    m_shown.OnRunStarted();
    m_shown.Pending().AppendText(u"blocks\r\n");
    // No answer means that the view is left alone. The same end with the stopped flag, below, adds
    // the line break of any stopped run.
    EXPECT_EQ(m_shown.OnRunEnded({m_run.begin(), m_run.end()}, false, true), std::nullopt);
    EXPECT_EQ(Text(), u"blocks\r\n");
    EXPECT_EQ(m_shown.OnRunEnded({m_run.begin(), m_run.end()}, true, true), ViewScroll::ToEnd);
    EXPECT_EQ(Text(), u"blocks\r\n\r\n");
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR");
}

TEST_F(CheckViewTest, ACheckWithNothingToHashIsReportedAtOnce) {
    const CheckPlan empty = PlanCheck({ParseChecksumList(u"C:\\dl\\empty.md5", "")});
    // No run is started or ended here: the plan goes in directly with no records and not stopped.
    // The counts then leave out the "not checked" part, which the stopped check above does show.
    EXPECT_EQ(m_shown.ShowCheckReport({empty, {}, false}, true), ViewScroll::None);
    EXPECT_EQ(Text(), u"Checksum file: C:\\dl\\empty.md5\r\n\r\n"
                      u"0 OK, 0 FAILED, 0 missing, 0 lines not understood\r\n"
                      u"No checksum line found: nothing was checked.\r\n");
    EXPECT_EQ(ClearCaption(), u"MAINDLG_CLEAR_VERIFY");
}

} // namespace
