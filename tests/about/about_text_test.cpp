#include "about/AboutText.h"
#include "strings/UIStrings.h"
#include "support/ExpectedVersion.h"
#include "support/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Carries its own CR LF, as the description is expected to bring its line end along.
constexpr char16_t OS_LINE[] = u"Microsoft Windows 10 Professional (build 19045), 64-bit\r\n";

struct AboutCase {
    const char* name;
    // Not owned; it points at one of the tables below, which live as long as the program.
    const WindowsStrings::WindowsStringsMap* table;
    std::u16string firstLine;
};

class AboutTextTest : public ::testing::TestWithParam<AboutCase> {
  protected:
    std::u16string TextOf(const char16_t* key) const { return GetParam().table->Find(key); }
    std::u16string Build(const std::u16string& os) const {
        // The lambda reads the table through the fixture, so one call serves both parameters.
        return BuildAboutText([this](const char16_t* key) { return TextOf(key); }, os);
    }
};

const UIStringsBase ENGLISH;
const UIStringsZHCN CHINESE;

// The last expected element is empty because the text ends in CR LF and nothing follows it.
TEST_P(AboutTextTest, LinesComeInTheirOrderWithEmptyLinesAfterCopyrightAndCredits) {
    const std::vector<std::u16string> lines = Lines(Build(OS_LINE));
    const std::vector<std::u16string> expected = {GetParam().firstLine,
                                                  TextOf(u"ABOUTDLG_INFO_RIGHT"),
                                                  u"",
                                                  TextOf(u"ABOUTDLG_INFO_MD5"),
                                                  TextOf(u"ABOUTDLG_INFO_SHA256"),
                                                  TextOf(u"ABOUTDLG_INFO_CRC32"),
                                                  TextOf(u"ABOUTDLG_INFO_LIBRARIES"),
                                                  u"",
                                                  TextOf(u"ABOUTDLG_INFO_OSTITLE"),
                                                  u"Microsoft Windows 10 Professional (build "
                                                  u"19045), 64-bit",
                                                  u""};
    EXPECT_EQ(lines, expected);
}

TEST_P(AboutTextTest, EmptyDescriptionEndsAfterTheSystemTitle) {
    const std::u16string text = Build(u"");
    const std::u16string end = TextOf(u"ABOUTDLG_INFO_OSTITLE") + u"\r\n";
    // Without this check the subtraction below would wrap around for a text shorter than the
    // ending.
    ASSERT_GE(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

INSTANTIATE_TEST_SUITE_P(
    BothTables, AboutTextTest,
    ::testing::Values(AboutCase{"English", &ENGLISH,
                                u"Tallo: Files' Hash Calculator " EXPECTED_VERSION u" x64"},
                      AboutCase{"Chinese", &CHINESE, u"文件Tallo计算器 " EXPECTED_VERSION u" x64"}),
    [](const ::testing::TestParamInfo<AboutCase>& info) { return info.param.name; });

TEST(AboutTextChineseTest, CopyrightTakesTwoLinesOfItsOwn) {
    // A plain TEST has no parameter, so the table is named directly.
    const std::u16string text = BuildAboutText(
        [](const char16_t* key) { return std::u16string(CHINESE.Find(key)); }, OS_LINE);
    const std::u16string copyright = Lines(text)[1];
    EXPECT_NE(copyright.find(u'\n'), std::u16string::npos);
    EXPECT_EQ(copyright.find(u'\r'), std::u16string::npos);
}

} // namespace
