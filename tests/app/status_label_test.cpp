// What the status label says after runs and saves, checked in English.
#include "app/StatusLabel.h"
#include "strings/UIStrings.h"

#include <gtest/gtest.h>

namespace {

class StatusLabelTest : public testing::Test {
  protected:
    // Runs once before the suite's first test, since the expected English texts come from the
    // registered strings.
    static void SetUpTestSuite() { RegisterUIStrings(); }
    StatusLabel label;
};

// An empty optional means "leave the label alone", an empty string means "clear it". So the first
// run without a verdict after one clears the label, and the second has nothing left to clear.
TEST_F(StatusLabelTest, AVerdictIsShownAndGoesWhenTheNextRunHasNone) {
    EXPECT_EQ(label.AfterRun(std::nullopt), std::nullopt) << "nothing said, nothing changed";
    EXPECT_EQ(label.AfterRun(u"Clipboard matches the MD5 of a"), u"Clipboard matches the MD5 of a");
    EXPECT_EQ(label.AfterRun(std::nullopt), u"");
    EXPECT_EQ(label.AfterRun(std::nullopt), std::nullopt);
}

TEST_F(StatusLabelTest, AnotherTextStaysWhenARunHasNoVerdict) {
    EXPECT_TRUE(label.AfterRun(u"Clipboard digest matches no file of this run"));
    // From here the label no longer counts its text as a verdict, so the next run without one must
    // not clear it. A save's message below has the same effect.
    label.Replaced();
    EXPECT_EQ(label.AfterRun(std::nullopt), std::nullopt);
    EXPECT_TRUE(label.AfterRun(u"Clipboard digest matches no file of this run"));
    label.AfterSave(true, {"", 1, 0}, u"x.md5");
    EXPECT_EQ(label.AfterRun(std::nullopt), std::nullopt);
}

struct SaveCase {
    bool written;
    size_t lines;
    size_t leftOut;
    const char16_t* said;
};

TEST_F(StatusLabelTest, ASaveNamesItsLinesItsFileAndTheFailedFilesLeftOut) {
#ifdef _WIN32
    const std::u16string path = u"C:\\dl\\checksums.sha256";
#else
    const std::u16string path = u"/dl/checksums.sha256";
#endif
    // The count of files left out appears only when it is not zero, and a failed save gives no
    // counts at all, even with 3 lines.
    for (const SaveCase& c : {
             SaveCase{true, 12, 0, u"Saved checksums.sha256 (lines: 12)."},
             SaveCase{true, 3, 2, u"Saved checksums.sha256 (lines: 3; failed files left out: 2)."},
             SaveCase{false, 3, 0, u"Could not save checksums.sha256."},
         }) {
        EXPECT_EQ(label.AfterSave(c.written, {"", c.lines, c.leftOut}, path), c.said);
    }
}

} // namespace
