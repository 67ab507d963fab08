// The dialog bridge on the result view's pending text: what it renders into
// it and which notices it posts, in order.
#include "app/DialogBridge.h"

#include "DialogHarness.h"
#include "LanguageTexts.h"
#include "support/KnownRecords.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Notice {
    WorkerNotice notice;
    int value;
    bool operator==(const Notice&) const = default;
};

// Collects the bridge's notices as the window would receive them.
class NoticeBox {
  public:
    void Put(WorkerNotice notice, int value) { m_notices.push_back({notice, value}); }
    std::vector<Notice> Take() { return std::exchange(m_notices, {}); }

  private:
    std::vector<Notice> m_notices;
};

class DialogBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterStringsOnce(); }

    NoticeBox m_window;
    std::mutex m_lock;
    HashTextBuffer m_view;
    DialogBridge m_bridge{m_lock, m_view,
                          [this](WorkerNotice notice, int value) { m_window.Put(notice, value); }};
};

TEST_F(DialogBridgeTest, TheWaitingLineStandsBelowTheTextUntilTheFilesAreMeasured) {
    m_bridge.CalcPreparing();
    EXPECT_EQ(m_view.GetText(), WaitingText() + u"\r\n");
    EXPECT_EQ(m_window.Take(),
              (std::vector<Notice>{{WorkerNotice::Started, 0}, {WorkerNotice::TextChanged, 0}}));

    m_bridge.CalcPrepared();
    EXPECT_EQ(m_view.GetText(), u"");
    EXPECT_TRUE(m_window.Take().empty());
}

TEST_F(DialogBridgeTest, ALaterRunShowsTheWaitingLineBelowEarlierResultsAndRestoresTheirLinks) {
    m_view.AppendText(u"MD5: ");
    m_view.AppendHash(ABC_MD5_LOWER);
    m_view.AppendText(u"\r\n\r\n");
    const std::u16string earlier = m_view.GetText();
    std::vector<LinkRange> earlierRanges;
    m_view.GetHashRanges(earlierRanges);

    m_bridge.CalcPreparing();
    EXPECT_EQ(m_view.GetText(), earlier + WaitingText() + u"\r\n");
    m_bridge.CalcPrepared();
    EXPECT_EQ(m_view.GetText(), earlier);
    std::vector<LinkRange> ranges;
    m_view.GetHashRanges(ranges);
    EXPECT_EQ(ranges, earlierRanges);
}

TEST_F(DialogBridgeTest, EachStageRendersIntoThePendingTextAndPostsATextNotice) {
    const FileHashResult record = AbcRecord(u"C:\\a.txt");
    m_bridge.ShowFileName(record);
    EXPECT_EQ(m_view.GetText(), NameLabel() + u" C:\\a.txt\r\n");
    m_bridge.ShowFileHash(record, false);
    EXPECT_NE(m_view.GetText().find(u"CRC32: 352441c2\r\n\r\n"), std::u16string::npos);
    std::vector<LinkRange> ranges;
    m_view.GetHashRanges(ranges);
    EXPECT_EQ(ranges.size(), 4u);
    EXPECT_EQ(m_window.Take(), (std::vector<Notice>{{WorkerNotice::TextChanged, 0},
                                                    {WorkerNotice::TextChanged, 0}}));
}

// Written down from the string list, not read from the tables under test.
std::u16string SizeLine(const std::u16string& bytesAndShortForm) {
    return ExpectChinese() ? u"文件大小: " + bytesAndShortForm : u"File Size: " + bytesAndShortForm;
}

constexpr char16_t ABC_DIGESTS[] = ABC_DIGEST_LINES u"\r\n\r\n";

// A hashed block of AbcRecord(path) with the given size line, no date known.
std::u16string HashedBlock(const std::u16string& path, const std::u16string& bytesAndShortForm) {
    return NameLabel() + u" " + path + u"\r\n" + SizeLine(bytesAndShortForm) + ModifiedLabel() +
           u" \r\n" + ABC_DIGESTS;
}

// The place of each digest of ABC_DIGESTS in a text, in order.
std::vector<LinkRange> DigestPlaces(const std::u16string& text) {
    std::vector<LinkRange> places;
    size_t from = 0;
    for (int block = 0; block < 2; ++block) {
        for (const std::u16string digest : {ABC_MD5, ABC_SHA1, ABC_SHA256, ABC_CRC32}) {
            from = text.find(digest, from);
            places.push_back({static_cast<int32_t>(from), static_cast<int32_t>(digest.size())});
            from += digest.size();
        }
    }
    return places;
}

// The file system said 0 bytes when the file was opened (as /proc does) or the
// file grew while read: once the digests are in, the size line above them
// shows the bytes they describe, exactly as a re-render of the record does.
TEST_F(DialogBridgeTest, DigestsComeWithTheSizeTheyDescribe) {
    const FileHashResult earlier = AbcRecord(u"C:\\earlier.txt");
    m_bridge.ShowFileName(earlier);
    m_bridge.ShowFileMeta(earlier);
    m_bridge.ShowFileHash(earlier, true);

    FileHashResult record = AbcRecord(u"C:\\grows.txt");
    record.state = ResultState::MetaReady;
    record.size = 0;
    m_bridge.ShowFileName(record);
    m_bridge.ShowFileMeta(record);
    const std::u16string opened = ExpectChinese() ? u"0 字节\r\n" : u"0 Byte(s)\r\n";
    EXPECT_NE(m_view.GetText().find(SizeLine(opened)), std::u16string::npos);

    record.state = ResultState::Hashed;
    record.size = 1025;
    m_bridge.ShowFileHash(record, true);
    const std::u16string earlierBytes = ExpectChinese() ? u"3 字节\r\n" : u"3 Byte(s)\r\n";
    const std::u16string hashedBytes =
        ExpectChinese() ? u"1025 字节 (1.00 KB)\r\n" : u"1025 Byte(s) (1.00 KB)\r\n";
    const std::u16string expected =
        HashedBlock(u"C:\\earlier.txt", earlierBytes) + HashedBlock(u"C:\\grows.txt", hashedBytes);
    EXPECT_EQ(m_view.GetText(), expected);
    std::vector<LinkRange> ranges;
    m_view.GetHashRanges(ranges);
    EXPECT_EQ(ranges, DigestPlaces(expected));
    EXPECT_EQ(m_window.Take().size(), 6u) << "one text notice per stage";
}

// The file opened and its size and date were shown, then a read failed: the
// block ends as the name line and the error, as a failed open's does, and the
// links of the block before keep their places.
TEST_F(DialogBridgeTest, AReadThatFailsAfterTheMetadataLeavesTheNameAndTheError) {
    const FileHashResult earlier = AbcRecord(u"C:\\earlier.txt");
    m_bridge.ShowFileName(earlier);
    m_bridge.ShowFileMeta(earlier);
    m_bridge.ShowFileHash(earlier, true);
    const std::u16string earlierText = m_view.GetText();
    std::vector<LinkRange> earlierRanges;
    m_view.GetHashRanges(earlierRanges);

    FileHashResult record = AbcRecord(u"C:\\bad.bin");
    record.state = ResultState::MetaReady;
    m_bridge.ShowFileName(record);
    m_bridge.ShowFileMeta(record);
    EXPECT_NE(m_view.GetText().find(SizeLine(u"3 ")), std::u16string::npos);

    record.state = ResultState::OpenFailed;
    record.errorText = u"Encountered a hardware I/O error while accessing C:\\bad.bin.";
    m_bridge.ShowFileError(record);
    EXPECT_EQ(m_view.GetText(),
              earlierText + NameLabel() +
                  u" C:\\bad.bin\r\n"
                  u"Encountered a hardware I/O error while accessing C:\\bad.bin.\r\n\r\n");
    std::vector<LinkRange> ranges;
    m_view.GetHashRanges(ranges);
    EXPECT_EQ(ranges, earlierRanges);
    EXPECT_EQ(m_window.Take().size(), 6u) << "one text notice per stage";
}

TEST_F(DialogBridgeTest, ProgressAndTheEndOfARunArePostedWithoutTouchingTheText) {
    EXPECT_EQ(m_bridge.GetProgressMax(), 100);
    m_bridge.UpdateFileProgress(50);
    m_bridge.UpdateTotalProgress(42);
    m_bridge.UpdateTotalProgress(-1);
    m_bridge.FileReadFinished();
    m_bridge.FileFinished();
    m_bridge.CalcFinished();
    m_bridge.CalcStopped();
    EXPECT_EQ(m_view.GetText(), u"");
    EXPECT_EQ(m_window.Take(), (std::vector<Notice>{{WorkerNotice::TotalProgress, 42},
                                                    {WorkerNotice::TotalProgress, -1},
                                                    {WorkerNotice::Finished, 0},
                                                    {WorkerNotice::Stopped, 0}}));
}

} // namespace
