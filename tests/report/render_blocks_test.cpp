/*
 * Checks the text and the digest link ranges that rendering a FileHashResult leaves in a
 * HashTextBuffer. InState gives a fully filled record one state, a Render call writes it into a
 * buffer, and the test compares the buffer with text joined from NAME_LINE, META_LINES and
 * DigestLines. The expected links come from DigestRanges, which searches that expected text.
 * Rendering appends to what a buffer already holds, so a test that needs a second, separate result
 * takes a new buffer or clears the view. The expected labels are English, so the interface
 * language must be English too.
 */
#include "RenderFixture.h"
#include "report/ResultRenderer.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

const std::u16string PATH = u"C:\\Program Files\\Tallo\\setup.exe";
// Repeats PATH as a literal, so both must change together.
const std::u16string NAME_LINE = u"Name: C:\\Program Files\\Tallo\\setup.exe\r\n";
// The values HashedRecord fills in: 1025 / 1024 is 1.0009, shown as 1.00 KB. The last line brings
// its own line break, so digests or an empty line can follow directly.
const std::u16string META_LINES = u"File Size: 1025 Byte(s) (1.00 KB)\r\n"
                                  u"Modified Date: 2020-05-17 14:03\r\n"
                                  u"Version: 1.2.3.4\r\n";

// The first line break ends the last digest line and the second makes the empty line that closes a
// block. The digest names are macros for string literals, which is why they can stand directly
// before another literal.
std::u16string DigestLines(bool upperCase) {
    return upperCase ? ABC_DIGEST_LINES u"\r\n\r\n" : ABC_DIGEST_LINES_LOWER u"\r\n\r\n";
}

// Every field stays filled whatever the state is, so a block that shows more than its state allows
// fails the comparison.
FileHashResult InState(ResultState state) {
    FileHashResult record = HashedRecord(PATH);
    record.state = state;
    return record;
}

TEST_F(RenderTest, HashedBlockInUpperCase) {
    RenderResultText(InState(ResultState::Hashed), true, m_view);
    const std::u16string expected = NAME_LINE + META_LINES + DigestLines(true);
    EXPECT_EQ(m_view.GetText(), expected);
    EXPECT_EQ(Ranges(), DigestRanges(expected, true));
}

TEST_F(RenderTest, LowerCaseChangesTheLettersOnlyAndKeepsTheRanges) {
    RenderResultText(InState(ResultState::Hashed), false, m_view);
    const std::u16string expected = NAME_LINE + META_LINES + DigestLines(false);
    EXPECT_EQ(m_view.GetText(), expected);
    // The ranges are searched in the upper-case text on purpose: both spellings of a digest have
    // the same length, so no link may move.
    EXPECT_EQ(Ranges(), DigestRanges(NAME_LINE + META_LINES + DigestLines(true), true));
}

TEST_F(RenderTest, NamedBlockIsTheNameLineAndAnEmptyLine) {
    RenderResultText(InState(ResultState::Named), true, m_view);
    EXPECT_EQ(m_view.GetText(), NAME_LINE + u"\r\n");
    EXPECT_TRUE(Ranges().empty());
}

TEST_F(RenderTest, MetaReadyBlockEndsWithAnEmptyLine) {
    RenderResultText(InState(ResultState::MetaReady), true, m_view);
    EXPECT_EQ(m_view.GetText(), NAME_LINE + META_LINES + u"\r\n");
    EXPECT_TRUE(Ranges().empty());
}

// The record still has its size, date, version and digests, but after the name line only the error
// text may appear.
TEST_F(RenderTest, OpenFailedBlockShowsTheMessageWithoutALabel) {
    FileHashResult record = InState(ResultState::OpenFailed);
    record.errorText = u"The system cannot find the file specified.";
    RenderResultText(record, true, m_view);
    EXPECT_EQ(m_view.GetText(), NAME_LINE + u"The system cannot find the file specified.\r\n\r\n");
    EXPECT_TRUE(Ranges().empty());
}

// The record keeps the fixed English message; the block words the refusal in
// the interface language.
TEST_F(RenderTest, NotAFileIsWordedByTheInterfaceLanguage) {
    FileHashResult record = InState(ResultState::OpenFailed);
    record.errorText = u"fixed message";
    // The cause decides the wording: with NotAFile the block shows the path and the reason, and
    // "fixed message" appears nowhere.
    record.errorCause = FileErrorCause::NotAFile;
    RenderResultText(record, true, m_view);
    EXPECT_EQ(m_view.GetText(), NAME_LINE + PATH + u": not a file\r\n\r\n");
}

// Not even the name line is written for a record in this state.
TEST_F(RenderTest, NewRecordRendersNothing) {
    RenderResultText(InState(ResultState::New), true, m_view);
    EXPECT_EQ(m_view.GetText(), u"");
    EXPECT_TRUE(Ranges().empty());
}

// The live pieces of a run add up to the whole block, links and all.
TEST_F(RenderTest, PiecesAddUpToTheWholeBlock) {
    // The calls must come in block order, since each piece goes after the last. The link positions
    // therefore have to count the name and meta text already in the buffer.
    const FileHashResult hashed = InState(ResultState::Hashed);
    RenderNameText(hashed, m_view);
    RenderMetaText(hashed, m_view);
    RenderHashText(hashed, true, m_view);
    const std::u16string expected = NAME_LINE + META_LINES + DigestLines(true);
    EXPECT_EQ(m_view.GetText(), expected);
    EXPECT_EQ(Ranges(), DigestRanges(expected, true));

    FileHashResult failed = InState(ResultState::OpenFailed);
    failed.errorText = u"Access is denied.";
    // A separate buffer, because m_view still holds the hashed block.
    HashTextBuffer pieces;
    RenderNameText(failed, pieces);
    RenderErrorText(failed, pieces);
    EXPECT_EQ(pieces.GetText(), NAME_LINE + u"Access is denied.\r\n\r\n");
}

// A state and the text expected after the name line. The whole-block test puts NAME_LINE before
// the same text.
struct BodyCase {
    ResultState state;
    std::u16string body;
};

// Every state's block below the name line, digests in lower case.
std::vector<BodyCase> BodyCases() {
    return {{ResultState::New, u""},
            {ResultState::Named, u"\r\n"},
            {ResultState::MetaReady, META_LINES + u"\r\n"},
            {ResultState::Hashed, META_LINES + DigestLines(false)},
            {ResultState::OpenFailed, u"Access is denied.\r\n\r\n"}};
}

// The error text is filled in every state: only a failed record shows it.
FileHashResult WithError(ResultState state) {
    FileHashResult record = InState(state);
    record.errorText = u"Access is denied.";
    return record;
}

// What a live view puts below the name line once a record is final.
TEST_F(RenderTest, BodyIsTheBlockBelowTheNameLine) {
    for (const BodyCase& c : BodyCases()) {
        // A new buffer for each state keeps the earlier bodies out of the text and lets the ranges
        // count from the start of this body.
        HashTextBuffer body;
        RenderResultBody(WithError(c.state), false, body);
        EXPECT_EQ(body.GetText(), c.body) << static_cast<int>(c.state);
        std::vector<LinkRange> ranges;
        body.GetHashRanges(ranges);
        EXPECT_EQ(ranges, c.state == ResultState::Hashed ? DigestRanges(c.body, false)
                                                         : std::vector<LinkRange>{})
            << static_cast<int>(c.state);
    }
}

// The block as the command line writes it: the same text, links as text.
TEST_F(RenderTest, BlockTextIsTheWholeBlockAsPlainText) {
    for (const BodyCase& c : BodyCases()) {
        // A new record has no name line either, so its whole block is empty and not just its body.
        const std::u16string block = c.state == ResultState::New ? u"" : NAME_LINE + c.body;
        EXPECT_EQ(ResultBlockText(WithError(c.state), false), block) << static_cast<int>(c.state);
    }
}

TEST_F(RenderTest, WithoutAVersionTheDigestsFollowTheDateLine) {
    FileHashResult record = InState(ResultState::Hashed);
    // An empty version drops its line, label included, while an empty date keeps its label.
    record.version.clear();
    RenderResultText(record, true, m_view);
    EXPECT_EQ(m_view.GetText(), NAME_LINE +
                                    u"File Size: 1025 Byte(s) (1.00 KB)\r\n"
                                    u"Modified Date: 2020-05-17 14:03\r\n" +
                                    DigestLines(true));
}

TEST_F(RenderTest, EmptyDateKeepsTheLabelAndTheBlank) {
    FileHashResult record = InState(ResultState::MetaReady);
    record.modifiedTime.clear();
    record.version.clear();
    RenderMetaText(record, m_view);
    // The blank after the colon stays although nothing follows it. No empty line ends the text,
    // because RenderMetaText writes only the meta piece.
    EXPECT_EQ(m_view.GetText(), u"File Size: 1025 Byte(s) (1.00 KB)\r\nModified Date: \r\n");
}

struct SizeLineCase {
    uint64_t size;
    const char16_t* line;
};

// Each limit still belongs to the smaller form: 1024 has no short form and 1048576 is 1024.00 KB.
// One byte above 2^30 reads 1.00 GB. There is no larger unit, so 2^64 - 1 bytes divided by 2^30
// rounds to 17179869184.00 GB.
const SizeLineCase SIZE_LINE_CASES[] = {
    {0, u"File Size: 0 Byte(s)"},
    {1024, u"File Size: 1024 Byte(s)"},
    {1025, u"File Size: 1025 Byte(s) (1.00 KB)"},
    {1048576, u"File Size: 1048576 Byte(s) (1024.00 KB)"},
    {1073741825, u"File Size: 1073741825 Byte(s) (1.00 GB)"},
    {std::numeric_limits<uint64_t>::max(),
     u"File Size: 18446744073709551615 Byte(s) (17179869184.00 GB)"},
};

// RenderTest already brings testing::Test, so only the parameter interface is added; TestWithParam
// would bring a second testing::Test base.
class SizeLineTest : public RenderTest, public testing::WithParamInterface<SizeLineCase> {};

TEST_P(SizeLineTest, ShowsDecimalBytesAndTheShortFormAboveOneKibibyte) {
    FileHashResult record = InState(ResultState::MetaReady);
    record.size = GetParam().size;
    record.version.clear();
    RenderMetaText(record, m_view);
    EXPECT_EQ(m_view.GetText(),
              std::u16string(GetParam().line) + u"\r\nModified Date: 2020-05-17 14:03\r\n");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeLineTest, testing::ValuesIn(SIZE_LINE_CASES));

// Hashed, failed and stopped records, oldest first, as the view rebuilds them.
class ResultListTest : public RenderTest {
  protected:
    void RenderList(bool upperCase) {
        // Without this a second call would append the list to the first one.
        m_view.ClearText();
        for (const FileHashResult& record : m_records) {
            RenderResultText(record, upperCase, m_view);
        }
    }

    // Only the first block has digests. The failed one shows its message in their place, and the
    // stopped one ends after its meta lines.
    std::u16string ExpectedList(bool upperCase) const {
        return u"Name: C:\\a\\one.bin\r\n" + META_LINES + DigestLines(upperCase) +
               u"Name: C:\\a\\two.bin\r\nAccess is denied.\r\n\r\n" +
               u"Name: C:\\a\\three.bin\r\n" + META_LINES + u"\r\n";
    }

    std::vector<FileHashResult> m_records = MakeRecords();

  private:
    static std::vector<FileHashResult> MakeRecords() {
        FileHashResult failed = HashedRecord(u"C:\\a\\two.bin");
        failed.state = ResultState::OpenFailed;
        failed.errorText = u"Access is denied.";
        FileHashResult stopped = HashedRecord(u"C:\\a\\three.bin");
        stopped.state = ResultState::MetaReady;
        // The first record keeps the state AbcRecord gives it, which must be Hashed for
        // ExpectedList to match.
        return {HashedRecord(u"C:\\a\\one.bin"), failed, stopped};
    }
};

TEST_F(ResultListTest, ThreeBlocksEachFollowedByOneEmptyLine) {
    RenderList(true);
    EXPECT_EQ(m_view.GetText(), ExpectedList(true));
    EXPECT_EQ(Ranges(), DigestRanges(ExpectedList(true), true));
}

TEST_F(ResultListTest, SwitchingTheCaseKeepsEveryRange) {
    RenderList(true);
    // Taken as a copy before the second rendering clears the view.
    const std::vector<LinkRange> upperRanges = Ranges();
    RenderList(false);
    EXPECT_EQ(m_view.GetText(), ExpectedList(false));
    EXPECT_EQ(Ranges(), upperRanges);
}

// Ranges count UTF-16 code units, so a character outside the BMP counts two.
TEST_F(RenderTest, RangesCountUtf16CodeUnits) {
    // The path has 11 characters but 12 code units, as the last folder is followed by a surrogate
    // pair. Counting characters would put every link one place too early.
    const std::u16string path = u"D:\\照片\\\U0001F600.jpg";
    RenderResultText(HashedRecord(path), true, m_view);
    const std::u16string expected = u"Name: " + path + u"\r\n" + META_LINES + DigestLines(true);
    EXPECT_EQ(m_view.GetText(), expected);
    EXPECT_EQ(Ranges(), DigestRanges(expected, true));
}

} // namespace
