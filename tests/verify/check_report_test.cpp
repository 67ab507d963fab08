// The check report as the result view shows it, in the language this run
// was started for, and the clipboard's verdict.
#include "checksums/ChecksumList.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"
#include "strings/UIStrings.h"
#include "support/CheckReportTexts.h"
#include "support/KnownRecords.h"
#include "verify/CheckReport.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Texts that the shared tables lack are written out in both languages in the tests and picked with
// this, so one test body serves either language.
bool Chinese() {
    return WindowsStrings::GetLanguageId() == WindowsStrings::CHINESE_SIMPLIFIED_ID;
}

const CheckReportTexts& Expected() {
    return ExpectedCheckTexts(Chinese());
}

// The last count is for entries a stop left undone: Counts(2, 0, 0, 1, 2) is two OK, one line not
// understood and two not checked. Refused names have no argument here; their test appends
// refusedCount itself.
std::u16string Counts(int ok, int failed, int missing, int lines, int notChecked = 0) {
    return ExpectedCounts(Chinese(), ok, failed, missing, lines, notChecked);
}

// Widens byte by byte, which is right only for ASCII: a UTF-8 sequence would come out as several
// wrong code units.
std::u16string Wide(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

// "abc" with its SHA-256's last digit changed: a file with one byte changed.
const std::string CHANGED_SHA256 = std::string(ABC_SHA256_ASCII).substr(0, 63) + "e";
// A name that implies no algorithm: its lines' lengths name theirs.
constexpr char16_t LIST_PATH[] = u"C:\\dl\\CHECKSUMS";

// A list with an OK, a changed-byte, a missing and a malformed entry; a
// second line for the first file, in SFV form. The changed line is tagged:
// untagged, its 64 digits would also be tried as SHA3-256.
ChecksumList FixtureList() {
    // Five lines make four entries for three files: abc.txt is named twice and takes one place in
    // the plan. The garbage is the fourth line, so the report must give it the number 4.
    return ParseChecksumList(LIST_PATH, std::string(ABC_SHA256_ASCII) + "  abc.txt\n" +
                                            "SHA256 (changed.txt) = " + CHANGED_SHA256 + "\n" +
                                            "MD5 (gone.txt) = " + ABC_MD5_ASCII + "\n" +
                                            "garbage line\n" + "abc.txt 352441C2\n");
}

FileHashResult Failed(const std::u16string& path) {
    return FailedRecord(path, u"cannot open");
}

// Plans the fixture's list, so the records must stand in the order its files are first named:
// abc.txt, changed.txt, gone.txt.
CheckOutcome Outcome(std::vector<FileHashResult> records, bool stopped) {
    CheckOutcome outcome{PlanCheck({FixtureList()}), std::move(records), stopped};
    // Records belong to files by position, so there must be one for each file of the plan. A test
    // of a stopped check passes fewer; the empty ones added here stand for files never hashed.
    outcome.records.resize(outcome.plan.files.size());
    return outcome;
}

// GoogleTest builds a new object for each test, so each starts with an empty view. Report() fills
// it and Links() reads the same view back, so Links() has something to find only after Report().
class CheckReportTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterUIStrings(); }

    std::u16string Report(const CheckOutcome& outcome, bool upperCase = false) {
        RenderCheckReport(outcome, upperCase, view);
        return view.GetText();
    }

    // The ranges are offsets into the view's text, so cutting them out of that same text shows
    // exactly what a reader could click, and an offset that is off by one shows as a wrong digest.
    std::vector<std::u16string> Links() const {
        const std::u16string text = view.GetText();
        std::vector<LinkRange> ranges;
        view.GetHashRanges(ranges);
        std::vector<std::u16string> links;
        for (const LinkRange& range : ranges) {
            links.push_back(text.substr(range.start, range.length));
        }
        return links;
    }

    HashTextBuffer view;
};

TEST_F(CheckReportTest, NamesEveryEntrysStatusAndCountsThemInWords) {
    const CheckReportTexts& t = Expected();
    const CheckOutcome outcome =
        Outcome({AbcRecord(u"abc.txt"), AbcRecord(u"changed.txt"), Failed(u"gone.txt")}, false);
    // The whole text is compared, so order, spacing and line ends count too. Two are OK because
    // both lines for abc.txt match, by SHA-256 and by CRC32, though only one file was hashed.
    EXPECT_EQ(Report(outcome),
              t.list + LIST_PATH + u"\r\n" + t.ok + u"  abc.txt  " + Wide(ABC_SHA256_ASCII) +
                  u"\r\n" + t.failed + u"  changed.txt  " + t.expected + Wide(CHANGED_SHA256) +
                  u"  " + t.computed + Wide(ABC_SHA256_ASCII) + u"\r\n" + t.missing +
                  u"  gone.txt  " + Wide(ABC_MD5_ASCII) + u"\r\n" + t.ok + u"  abc.txt  " +
                  Wide(ABC_CRC32_ASCII) + u"\r\n" + t.NotUnderstood(u"4") +
                  u"garbage line\r\n\r\n" + Counts(2, 1, 1, 1) + u"\r\n" + t.someDiffer + u"\r\n");
    // Four entries give five links: the line that failed links both the digest expected and the
    // one computed. The line not understood gives none.
    EXPECT_EQ(Links(), (std::vector<std::u16string>{Wide(ABC_SHA256_ASCII), Wide(CHANGED_SHA256),
                                                    Wide(ABC_SHA256_ASCII), Wide(ABC_MD5_ASCII),
                                                    Wide(ABC_CRC32_ASCII)}));
}

TEST_F(CheckReportTest, DigestsFollowTheChosenCase) {
    const CheckOutcome outcome =
        Outcome({AbcRecord(u"abc.txt"), AbcRecord(u"changed.txt"), Failed(u"gone.txt")}, false);
    Report(outcome, true);
    // Written out rather than converted, so that the test does not lean on the case conversion it
    // checks.
    const std::u16string upper =
        u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    EXPECT_EQ(Links().front(), upper);
    // The last link is the CRC32 of the list's final line.
    EXPECT_EQ(Links().back(), u"352441C2");
}

TEST_F(CheckReportTest, EveryEntryMatchingIsASuccess) {
    ChecksumList list = ParseChecksumList(LIST_PATH, std::string(ABC_SHA1_ASCII) + "  abc.txt\n");
    // Built directly because Outcome() can plan only the fixture's list. One line names one file,
    // so one record is enough.
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    EXPECT_EQ(Report(outcome), Expected().list + LIST_PATH + u"\r\n" + Expected().ok +
                                   u"  abc.txt  " + Wide(ABC_SHA1_ASCII) + u"\r\n\r\n" +
                                   Counts(1, 0, 0, 0) + u"\r\n" + Expected().allMatch + u"\r\n");
}

// SHA256SUMS holding a SHA-1 line: checked as SHA-1, and the line says why.
TEST_F(CheckReportTest, ALineTheListsNameDoesNotFitSaysSo) {
    const std::u16string path = u"C:\\dl\\SHA256SUMS";
    ChecksumList list = ParseChecksumList(path, std::string(ABC_SHA1_ASCII) + "  abc.txt\n");
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    // The note follows the digest on the entry's own line. It explains the choice of algorithm and
    // does not spoil the result: the entry is still OK and the verdict is that all match.
    const std::u16string note =
        Chinese() ? u"（按摘要长度为 SHA-1；文件名表示 SHA-256）"
                  : u"(SHA-1 by the digest's length; the list's name says SHA-256)";
    EXPECT_EQ(Report(outcome), Expected().list + path + u"\r\n" + Expected().ok + u"  abc.txt  " +
                                   Wide(ABC_SHA1_ASCII) + u"  " + note + u"\r\n\r\n" +
                                   Counts(1, 0, 0, 0) + u"\r\n" + Expected().allMatch + u"\r\n");
}

// Each signature has its line under the list's name; a bad one fails the
// check though every line matched.
TEST_F(CheckReportTest, SignaturesAreNamedAndABadOneFailsTheCheck) {
    ChecksumList list = ParseChecksumList(LIST_PATH, std::string(ABC_SHA1_ASCII) + "  abc.txt\n");
    // The signatures are filled in by hand: this test is about how verdicts are worded, and no
    // signature is verified in it.
    ListSignature good;
    good.form = SignatureForm::Minisign;
    good.verdict = SignatureVerdict::Good;
    good.file = u"CHECKSUMS.minisig";
    good.keyId = "C8D2E7027564CFA3";
    good.trustedComment = "release 1";
    ListSignature bad;
    bad.form = SignatureForm::Signify;
    bad.verdict = SignatureVerdict::Bad;
    bad.note = SignatureNote::DoesNotVerify;
    list.signatures = {good, bad};
    list.keysGiven = true;
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    // The good signature takes two lines, its trusted comment on the second. The bad one has
    // neither file nor key set, so its line names only the form and what its note says.
    const std::u16string signatureLines =
        Chinese() ? u"签名（minisign, CHECKSUMS.minisig）：有效，密钥 C8D2E7027564CFA3。\r\n"
                    u"可信注释：release 1\r\n签名（signify）：无效，列表或签名已被更改。\r\n"
                  : u"Signature (minisign, CHECKSUMS.minisig): good, key C8D2E7027564CFA3.\r\n"
                    u"Trusted comment: release 1\r\nSignature (signify): BAD, the list or the "
                    u"signature was changed.\r\n";
    // The counts still say one OK and none failed, so this sentence alone tells the reader that
    // the check failed.
    const std::u16string verdict =
        Chinese() ? u"签名未能用所给密钥验证：校验失败。"
                  : u"A signature did not verify with the key given: the check failed.";
    EXPECT_EQ(Report(outcome), Expected().list + LIST_PATH + u"\r\n" + signatureLines +
                                   Expected().ok + u"  abc.txt  " + Wide(ABC_SHA1_ASCII) +
                                   u"\r\n\r\n" + Counts(1, 0, 0, 0) + u"\r\n" + verdict + u"\r\n");
}

// A file named on a line not understood was never checked: no "All files
// match" for it, and the verdict names it.
TEST_F(CheckReportTest, FilesNamedOnLinesNotUnderstoodAreNamedInTheVerdict) {
    std::string text = std::string(ABC_SHA1_ASCII) + "  abc.txt\n";
    // This line and the next two name a file but cannot be checked: 63 digits are one short of
    // SHA-256's 64, with a tag or without, and the XXH128 tag is not one the parser takes.
    text += "SHA256 (setup.exe) = " + std::string(63, 'a') + "\n";
    text += "XXH128 (tool.dll) = 0123456789abcdef0123456789abcdef\n";
    text += std::string(63, 'b') + "  readme.txt\n";
    // Counted as the fourth line not understood, but it has no file to add to the verdict.
    text += "a line that names nothing\n";
    const CheckOutcome outcome{
        PlanCheck({ParseChecksumList(LIST_PATH, text)}), {AbcRecord(u"abc.txt")}, false};
    const std::u16string verdict =
        Chinese() ? u"并非所有文件都已校验：无法识别的行提到了 setup.exe, tool.dll, readme.txt。"
                  : u"Not all files were checked: lines not understood name setup.exe, tool.dll, "
                    u"readme.txt.";
    const std::u16string report = Report(outcome);
    EXPECT_TRUE(report.ends_with(Counts(1, 0, 0, 4) + u"\r\n" + verdict + u"\r\n"))
        << Utf16ToUtf8(report);
}

// A line nothing decided names the algorithm that matched, or those tried.
TEST_F(CheckReportTest, AnUndecidedLineNamesWhatMatchedOrWhatWasTried) {
    // RFC 7693's BLAKE2b-512 of "abc".
    const std::string blake = "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
                              "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923";
    // Neither 128 digits nor the name checksums.txt settles the algorithm, so each entry keeps a
    // set of candidates in sameLength.
    const ChecksumList list = ParseChecksumList(
        u"C:\\dl\\checksums.txt", blake + "  abc.txt\n" + std::string(128, 'e') + "  other.txt\n");
    // Gives a record a digest for each candidate, as if the file had been hashed with all of them.
    // The zeros match neither line of the list.
    const auto withCandidates = [&](std::u16string path, const std::string& hex) {
        FileHashResult record = AbcRecord(std::move(path));
        for (const Algorithm& algorithm : ALGORITHMS) {
            // The first entry's candidates serve both files, since both lines have 128 digits.
            if (list.entries[0].entry.sameLength.Has(algorithm.id)) {
                record.further.push_back({algorithm.id, std::u16string(128, u'0')});
            }
        }
        // The loop has already added zeros for BLAKE2b-512, being one of the candidates. Put in
        // front, this digest is met first by a search from the start.
        record.further.insert(record.further.begin(),
                              {AlgorithmId::Blake2b512, std::u16string(hex.begin(), hex.end())});
        return record;
    };
    // The first record holds the digest in upper case while the list has it in lower case: the two
    // must match all the same. The second holds 128 times F against 128 times e, so no candidate
    // fits.
    const CheckOutcome outcome{PlanCheck({list}),
                               {withCandidates(u"C:\\dl\\abc.txt", AsciiUpperCopy(blake)),
                                withCandidates(u"C:\\dl\\other.txt", std::string(128, 'F'))},
                               false};
    const std::u16string report = Report(outcome);
    EXPECT_NE(report.find(Expected().ok + u"  abc.txt  " + Wide(blake) +
                          (Chinese() ? u"  （BLAKE2b-512）\r\n" : u"  (BLAKE2b-512)\r\n")),
              std::u16string::npos)
        << Utf16ToUtf8(report);
    // Taken from the entry itself, so the expected text keeps up when an algorithm of this length
    // is added.
    const std::u16string tried = Utf8ToUtf16(AlgorithmNamesOf(list.entries[1].entry.sameLength));
    EXPECT_NE(report.find(Chinese() ? u"  （" + tried + u" 均不符）\r\n"
                                    : u"  (none of " + tried + u" matched)\r\n"),
              std::u16string::npos)
        << Utf16ToUtf8(report);
}

// The files after the stop were never hashed: the report says so and is no success.
TEST_F(CheckReportTest, AStoppedCheckIsNoSuccess) {
    const std::u16string report = Report(Outcome({AbcRecord(u"abc.txt")}, true));
    // The single record settles both lines of abc.txt, hence two OK. The entries for changed.txt
    // and gone.txt are the two not checked, and neither may count as failed or missing.
    const std::u16string ending = Counts(2, 0, 0, 1, 2) + u"\r\n" + Expected().stopped + u"\r\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
    // An entry not checked still shows the digest from the list.
    EXPECT_NE(report.find(Expected().notChecked + u"  changed.txt  " + Wide(CHANGED_SHA256)),
              std::u16string::npos);
    EXPECT_EQ(report.find(Expected().allMatch), std::u16string::npos);
}

TEST_F(CheckReportTest, AListWithoutAChecksumLineIsNoSuccess) {
    // A comment line is neither an entry nor a line not understood, so all the counts stay at
    // zero.
    const ChecksumList list = ParseChecksumList(u"C:\\dl\\empty.sha256", "# nothing here\n");
    EXPECT_EQ(Report({PlanCheck({list}), {}, false}),
              Expected().list + u"C:\\dl\\empty.sha256\r\n\r\n" + Counts(0, 0, 0, 0) + u"\r\n" +
                  Expected().nothingChecked + u"\r\n");
}

TEST_F(CheckReportTest, AListThatCannotBeReadIsNamedAndNoSuccess) {
    // Only the path is set: a list nobody parsed is reported as one that could not be read.
    ChecksumList unreadable;
    unreadable.path = u"C:\\dl\\locked.md5";
    ChecksumList good = ParseChecksumList(LIST_PATH, std::string(ABC_MD5_ASCII) + "  abc.txt\n");
    // The unreadable list adds no file to the plan, so the only record belongs to the good list.
    const CheckOutcome outcome{PlanCheck({unreadable, good}), {AbcRecord(u"abc.txt")}, false};
    const std::u16string report = Report(outcome);
    // The 4 keeps both line ends in the piece compared: the unreadable list's part must end with a
    // blank line before the next list begins.
    EXPECT_EQ(report.substr(0, report.find(u"\r\n\r\n") + 4),
              Expected().list + u"C:\\dl\\locked.md5\r\n" + Expected().unreadable + u"\r\n\r\n");
    const std::u16string ending =
        Counts(1, 0, 0, 0) + u"\r\n" + Expected().listUnreadable + u"\r\n";
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

// One list that matched and one that held nothing to check: no success.
TEST_F(CheckReportTest, AGoodListBesideOneWithoutAChecksumLineIsNoSuccess) {
    const ChecksumList good =
        ParseChecksumList(LIST_PATH, std::string(ABC_MD5_ASCII) + "  abc.txt\n");
    const ChecksumList empty = ParseChecksumList(u"C:\\dl\\empty.md5", "");
    // The counts are those of a full success, one OK and nothing else, so only the verdict can
    // show that a list had nothing to check.
    const CheckOutcome outcome{PlanCheck({good, empty}), {AbcRecord(u"abc.txt")}, false};
    const std::u16string report = Report(outcome);
    const std::u16string ending =
        Counts(1, 0, 0, 0) + u"\r\n" + Expected().listWithoutLines + u"\r\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

TEST_F(CheckReportTest, ARefusedNameHasItsOwnLineCountAndVerdict) {
    ChecksumList list = ParseChecksumList(LIST_PATH, std::string(ABC_MD5_ASCII) + "  abc.txt\n");
    // The entry is made by hand with an empty path and marked refused. It adds no file to the
    // plan, so one record still suffices.
    list.entries.push_back(
        {{AlgorithmId::Md5, ABC_MD5_ASCII, "\\\\evil-host.invalid\\s\\a.iso"}, u"", true});
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    EXPECT_EQ(Report(outcome), Expected().list + LIST_PATH + u"\r\n" + Expected().ok +
                                   u"  abc.txt  " + Wide(ABC_MD5_ASCII) + u"\r\n" +
                                   Expected().refused + u"  \\\\evil-host.invalid\\s\\a.iso  " +
                                   Wide(ABC_MD5_ASCII) + u"\r\n\r\n" + Counts(1, 0, 0, 0) +
                                   Expected().refusedCount + u"\r\n" + Expected().namesRefused +
                                   u"\r\n");
}

// A NUL would end the view's text there: the failures after it, the counts
// and the verdict would vanish.
TEST_F(CheckReportTest, ControlCharactersAreShownEscapedAndTheReportGoesOn) {
    // The length is given because the text holds a NUL: without it the string would end after
    // "junk". The 14 bytes run up to and including the line feed.
    const std::string bytes =
        std::string("junk\0here\x1b[2J\n", 14) + CHANGED_SHA256 + "  abc.txt\n";
    const ChecksumList list = ParseChecksumList(u"C:\\dl\\x\x01y.sha256", bytes);
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    const std::u16string report = Report(outcome);
    EXPECT_EQ(report.find(u'\0'), std::u16string::npos);
    EXPECT_EQ(report.find(u'\x1b'), std::u16string::npos);
    // The list's own path is escaped as well, not just the lines of its text.
    EXPECT_NE(report.find(u"C:\\dl\\x\\x01y.sha256\r\n"), std::u16string::npos);
    EXPECT_NE(report.find(Expected().NotUnderstood(u"1") + u"junk\\x00here\\x1B[2J\r\n"),
              std::u16string::npos);
    // The entry after the junk line must still be reached and judged: its digest is the changed
    // one, so it counts as failed.
    const std::u16string ending = Counts(0, 1, 0, 1) + u"\r\n" + Expected().someDiffer + u"\r\n";
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

// A tab spaces words apart and is shown as a blank; the characters that cut
// or hide a text around it stay escaped.
TEST_F(CheckReportTest, ATabIsShownAsABlank) {
    // The literal is split because c is a hex digit: unsplit, the escape would be read as \x01c.
    const std::string bytes = std::string("a\tb\x01"
                                          "c\x7f\n") +
                              CHANGED_SHA256 + "  abc.txt\n";
    const ChecksumList list = ParseChecksumList(u"C:\\dl\\x\ty.sha256", bytes);
    const CheckOutcome outcome{PlanCheck({list}), {AbcRecord(u"abc.txt")}, false};
    const std::u16string report = Report(outcome);
    EXPECT_EQ(report.find(u'\t'), std::u16string::npos);
    EXPECT_NE(report.find(u"C:\\dl\\x y.sha256\r\n"), std::u16string::npos);
    EXPECT_NE(report.find(Expected().NotUnderstood(u"1") + u"a b\\x01c\\x7F\r\n"),
              std::u16string::npos);
}

TEST_F(CheckReportTest, ShowsTheFirstLinesNotUnderstoodAndCountsTheRest) {
    std::string bytes;
    // Twenty-five bad lines: the first 20 are shown by number and one closing line counts the
    // other 5, so number 21 must not appear.
    for (int i = 0; i < 25; ++i) {
        bytes += "junk\n";
    }
    const ChecksumList list = ParseChecksumList(LIST_PATH, bytes);
    const std::u16string report = Report({PlanCheck({list}), {}, false});
    EXPECT_NE(report.find(Expected().NotUnderstood(u"20") + u"junk\r\n" + Expected().moreBefore +
                          u"5" + Expected().moreAfter + u"\r\n"),
              std::u16string::npos);
    EXPECT_EQ(report.find(Expected().NotUnderstood(u"21")), std::u16string::npos);
}

TEST_F(CheckReportTest, AListTooLargeIsNamedAndNoSuccess) {
    ChecksumList tooLarge;
    tooLarge.path = u"C:\\dl\\huge.sha256";
    // Apart from this mark the list is like the unreadable one above; with it, the report must
    // give the size as the reason.
    tooLarge.tooLarge = true;
    EXPECT_EQ(Report({PlanCheck({tooLarge}), {}, false}),
              Expected().list + u"C:\\dl\\huge.sha256\r\n" + Expected().tooLarge + u"\r\n\r\n" +
                  Counts(0, 0, 0, 0) + u"\r\n" + Expected().listTooLarge + u"\r\n");
}

// A list of more lines than a report shows: only the line that did not match
// is shown, with a line for the rest; the counts still count every line.
TEST_F(CheckReportTest, AReportOfManyLinesShowsOnlyTheMismatchesAndSaysHowManyMore) {
    const size_t matching = 5001;
    // With no more matching lines than the limit, nothing would be left out and the checks below
    // would prove nothing.
    ASSERT_GT(matching, MAX_SHOWN_ENTRIES);
    std::string bytes;
    // Tagged: untagged under this list's name, the lines would be tried as
    // every algorithm of 64 digits.
    for (size_t i = 0; i < matching; ++i) {
        // Every line names the same file, so the plan holds one file and a single record answers
        // for all 5002 lines.
        bytes += "SHA256 (abc.txt) = " + std::string(ABC_SHA256_ASCII) + "\n";
    }
    bytes += "SHA256 (abc.txt) = " + CHANGED_SHA256 + "\n";
    const ChecksumList list = ParseChecksumList(LIST_PATH, bytes);
    const std::u16string report = Report({PlanCheck({list}), {AbcRecord(u"abc.txt")}, false});
    // The number left out equals the number that matched: no matching line is shown, not even up
    // to the limit.
    const std::u16string more =
        Chinese() ? u"另有 5001 行未显示，下方的计数包括它们。\r\n"
                  : u"5001 more lines not shown; the counts below include them.\r\n";
    EXPECT_NE(report.find(more), std::u16string::npos);
    EXPECT_NE(report.find(Wide(CHANGED_SHA256)), std::u16string::npos) << "the mismatch is shown";
    const std::u16string counts = Chinese()
                                      ? u"5001 个正确，1 个失败，0 个缺失，0 行无法识别\r\n"
                                      : u"5001 OK, 1 FAILED, 0 missing, 0 lines not understood\r\n";
    EXPECT_NE(report.find(counts), std::u16string::npos);
    size_t lines = 0;
    for (size_t at = report.find(u"\r\n"); at != std::u16string::npos;
         at = report.find(u"\r\n", at + 1)) {
        ++lines;
    }
    // The names, the mismatch, the line for the rest, the counts and the verdict fit well within
    // ten lines; a report that showed the matches would run to thousands.
    EXPECT_LT(lines, 10u);
}

} // namespace
