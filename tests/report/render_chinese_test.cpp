/*
 * Checks a hashed block with its links and a refused path in Chinese, which needs a process whose
 * interface language is Simplified Chinese.
 */
#include "RenderFixture.h"
#include "report/ResultRenderer.h"

#include <string>

namespace {

// Runs with a zh_CN locale: the labels are Chinese, the digest labels are not.
TEST_F(RenderTest, ChineseLabels) {
    RenderResultText(HashedRecord(u"C:\\文件\\a.bin"), true, m_view);
    const std::u16string expected = u"文件名: C:\\文件\\a.bin\r\n"
                                    u"文件大小: 1025 字节 (1.00 KB)\r\n"
                                    u"修改日期: 2020-05-17 14:03\r\n"
                                    u"版本: 1.2.3.4\r\n" ABC_DIGEST_LINES u"\r\n\r\n";
    EXPECT_EQ(m_view.GetText(), expected);
    EXPECT_EQ(Ranges(), DigestRanges(expected, true));
}

TEST_F(RenderTest, ChineseNotAFile) {
    FileHashResult record = HashedRecord(u"\\\\.\\pipe\\管道");
    record.state = ResultState::OpenFailed;
    record.errorText = u"fixed message";
    record.errorCause = FileErrorCause::NotAFile;
    RenderResultText(record, true, m_view);
    // The path and the reason are joined by a full-width colon without a blank, unlike the colon
    // and blank of the English wording.
    EXPECT_EQ(m_view.GetText(), u"文件名: \\\\.\\pipe\\管道\r\n"
                                u"\\\\.\\pipe\\管道：不是文件\r\n\r\n");
}

} // namespace
