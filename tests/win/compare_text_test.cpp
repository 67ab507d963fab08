// Files compared and a text hashed in the real window, in the language of
// this run: from the command line, as the Explorer extension sends them and
// from the result view's own menu.
#include "DialogDriving.h"
#include "DialogHarness.h"
#include "LanguageTexts.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "platform/TextConversion.h"
#include "platform/win/WideText.h"
#include "res/resource.h"
#include "shell/CopyDataKinds.h"

#include <gtest/gtest.h>

#include <string>

using namespace WindowProbe;

namespace {

// In milliseconds; the same two minutes also limit the wait for the file box to close.
constexpr DWORD RUN_TIMEOUT_MS = 120000;

std::u16string ViewText(HWND dialog) {
    return ItemText(dialog, IDC_RESULT_VIEW);
}

// The verdicts as the product's string list words them.
std::u16string IdenticalText(const std::u16string& a, const std::u16string& b) {
    // The names appear in the order in which the files were given, so a and b must not be swapped.
    // The CR LF belongs to the verdict, as ShowsAtEnd compares up to the last character.
    return ExpectChinese() ? u"相同：" + a + u" 和 " + b +
                                 u" 的大小相同，MD5、SHA-1、SHA-256 和 CRC-32 也相同。\r\n"
                           : u"Identical: " + a + u" and " + b +
                                 u" have the same size and the same MD5, SHA-1, SHA-256 and "
                                 u"CRC-32.\r\n";
}

std::u16string DifferentSizeText(const std::u16string& a, const std::u16string& b) {
    return ExpectChinese() ? u"不同：" + a + u" 和 " + b + u" 的大小不同。\r\n"
                           : u"Different: " + a + u" and " + b + u" differ in size.\r\n";
}

// The size is checked first because the subtraction would otherwise wrap around for a text shorter
// than its expected end, and compare would throw.
bool EndsWith(const std::u16string& text, const std::u16string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Waits until the view ends with `end` and the window is idle again, after
// a run or, for a text, without one.
bool ShowsAtEnd(HWND dialog, const std::u16string& end, bool afterRun = true) {
    return WaitUntil(
        [&] {
            return (afterRun ? IsRunFinished(dialog) : IsIdle(dialog)) &&
                   EndsWith(ViewText(dialog), end);
        },
        RUN_TIMEOUT_MS);
}

// The open-file box of the dialog's thread: the folder typed first, then the
// names in quotes, as a user picks several files.
bool ChooseInFileBox(const RunningDialog& running, const std::u16string& folder,
                     const std::u16string& names) {
    const HWND box = WaitForThreadWindow(running.ThreadId(), running.Window(), L"#32770");
    // The name field is recognised as an edit control that is still empty, so it must be looked up
    // before anything is typed.
    const HWND name =
        box ? FindChildWindow(box, L"Edit", [](HWND window) { return Text(window).empty(); })
            : nullptr;
    if (!name) {
        return false;
    }
    SetWindowTextW(name, Wide(folder));
    // A folder confirmed with OK only makes the box go there and stay open. The message is sent,
    // so the change of folder is handled before the names are typed.
    SendMessageW(box, WM_COMMAND, IDOK, 0);
    SetWindowTextW(name, Wide(names));
    // Now the names are confirmed, which closes the box; they are found because the box already
    // stands in their folder.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return WaitUntil([&] { return !IsWindow(box); }, RUN_TIMEOUT_MS);
}

class CompareTextTest : public ::testing::Test {
  protected:
    TestFiles m_files;
};

TEST_F(CompareTextTest, TheCommandLinesCompareEndsWithTheVerdict) {
    const std::u16string a = m_files.Write(u"setup.exe", "abc");
    const std::u16string b = m_files.Write(u"setup (1).exe", "abc");
    // Each path is in quotes because "setup (1).exe" contains a blank and would otherwise fall
    // apart into two arguments.
    const RunningDialog running(u"/compare \"" + a + u"\" \"" + b + u"\"");
    ASSERT_TRUE(ShowsAtEnd(running.Window(), IdenticalText(a, b)))
        << Utf16ToUtf8(ViewText(running.Window()));
    // This is the SHA-256 of "abc". The verdict is already known to end the view, so finding the
    // digest too shows that the files' own records stand above it.
    EXPECT_NE(ViewText(running.Window())
                  .find(u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb"
                        u"410ff61f20015ad"),
              std::u16string::npos)
        << "the blocks come first";
}

TEST_F(CompareTextTest, FilesSentAsExplorerSendsThemAreCompared) {
    const std::u16string a = m_files.Write(u"a.bin", "abc");
    // One byte more than the first file, so the sizes alone decide the verdict; the Chinese name
    // checks that such paths survive the way to the window and back.
    const std::u16string b = m_files.Write(u"快速的狐狸.bin", "abcd");
    const RunningDialog running;
    // The kind sent along is what makes this a comparison; the list itself looks like any other
    // list of files.
    ASSERT_EQ(SendFiles(running.Window(), QuotedList({a, b}), COPYDATA_COMPARE_FILES), TRUE);
    EXPECT_TRUE(ShowsAtEnd(running.Window(), DifferentSizeText(a, b)))
        << Utf16ToUtf8(ViewText(running.Window()));
}

TEST_F(CompareTextTest, CompareFilesInTheViewsMenuComparesTheChosenFiles) {
    const std::u16string a = m_files.Write(u"one.txt", "tallo");
    const std::u16string b = m_files.Write(u"two.txt", "tallo");
    const RunningDialog running;
    // Posted, because the command opens a modal file box that this thread has to answer next.
    PostMessageW(running.Window(), WM_COMMAND, ID_VIEWMENU_COMPARE, 0);
    ASSERT_TRUE(ChooseInFileBox(running, m_files.Folder(), u"\"one.txt\" \"two.txt\""));
    EXPECT_TRUE(ShowsAtEnd(running.Window(), IdenticalText(a, b)))
        << Utf16ToUtf8(ViewText(running.Window()));
}

// One setting of the box's line end option, with the digest lines expected for the bytes that
// result from it.
struct TextCase {
    const char* name;
    bool lineEndsAsLf;
    std::u16string block; // below the first line
};

// "abc\r\ndef" has 8 characters, and 7 with LF.
std::u16string Length(int characters) {
    const std::u16string n = characters == 8 ? u"8" : u"7";
    return ExpectChinese() ? u"长度: " + n + u" 个字符，UTF-8 编码 " + n + u" 字节\r\n"
                           : u"Length: " + n + u" characters, " + n + u" bytes in UTF-8\r\n";
}

class HashText : public ::testing::TestWithParam<TextCase> {};

// Expected digests: md5sum, sha1sum, sha256sum and zlib's crc32 of the bytes.
TEST_P(HashText, TheBoxsTextIsHashedIntoABlock) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_HASH_TEXT, 0);
    const HWND box = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(box, nullptr) << "the box did not open";
    EXPECT_EQ(Text(box), ExpectChinese() ? u"计算文本哈希" : u"Hash text");
    EXPECT_EQ(ItemText(box, IDC_HASH_TEXT_LF),
              ExpectChinese() ? u"换行符按 LF 计算" : u"Line ends as LF");
    // The text is the same in both cases, always with CR LF, so the option alone makes the
    // difference between 8 and 7 bytes.
    SetWindowTextW(GetDlgItem(box, IDC_HASH_TEXT), L"abc\r\ndef");
    if (GetParam().lineEndsAsLf) {
        // BM_SETCHECK sets the mark without notifying the box, so the box has to read its state
        // when OK arrives.
        SendMessageW(GetDlgItem(box, IDC_HASH_TEXT_LF), BM_SETCHECK, BST_CHECKED, 0);
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    const std::u16string label = ExpectChinese() ? u"文本: " : u"Text: ";
    // The block's first line writes line ends as visible escapes: a backslash with r or n, not the
    // characters themselves. With the option set only the \n is left.
    const std::u16string start = GetParam().lineEndsAsLf ? u"abc\\ndef\r\n" : u"abc\\r\\ndef\r\n";
    // The last argument is false because hashing a text is no run over files, so an idle window is
    // all there is to wait for.
    ASSERT_TRUE(ShowsAtEnd(
        dialog, label + start + Length(GetParam().lineEndsAsLf ? 7 : 8) + GetParam().block, false))
        << Utf16ToUtf8(ViewText(dialog));
}

// The digests differ in every line between the two cases, so an option that is ignored, or applied
// when it is not set, fails the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, HashText,
    ::testing::Values(
        TextCase{"AsTheBoxHoldsIt", false,
                 u"MD5: ef48aeb68d58e89d00b438129a28326b\r\n"
                 u"SHA1: 19862c49e75a59361967326a651bf2fb9121e24b\r\n"
                 u"SHA256: d944691f910b45cafdf345c361e39164c64312de491914221691092c847e45c9\r\n"
                 u"CRC32: 8f8243d2\r\n\r\n"},
        TextCase{"LineEndsAsLf", true,
                 u"MD5: 4a64fcaa8e6f841c27b1b8d4614f13e4\r\n"
                 u"SHA1: 6a07139fd8d155df8e5455dc2ea4cecab6ace17e\r\n"
                 u"SHA256: d53d6b91af7caf8fe3d8021f116270137c0079d579a1e16965da80c2ed138ffb\r\n"
                 u"CRC32: b73be3f4\r\n\r\n"}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// A megabyte pasted, past the edit control's usual limit, is hashed whole.
// Expected digests: md5sum, sha1sum, sha256sum and zlib's crc32 of 16384
// lines of 62 "a" and CR LF.
TEST(HashLongText, AMegabytePastedIsHashedWhole) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    std::u16string text;
    for (int line = 0; line < 16384; ++line) {
        // Each line has 62 letters and two characters for its end, 64 in all, and 16384 times 64
        // is 1048576.
        text += std::u16string(62, u'a') + u"\r\n";
    }
    ASSERT_TRUE(PutOnClipboard(text));
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_HASH_TEXT, 0);
    const HWND box = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(box, nullptr) << "the box did not open";
    // The text is pasted because an edit control applies its length limit to pasting, but not to
    // text set by a program. The message is sent, so the paste is complete before OK is posted.
    SendMessageW(GetDlgItem(box, IDC_HASH_TEXT), WM_PASTE, 0, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    const std::u16string length = ExpectChinese()
                                      ? u"长度: 1048576 个字符，UTF-8 编码 1048576 字节\r\n"
                                      : u"Length: 1048576 characters, 1048576 bytes in UTF-8\r\n";
    // The block's first line breaks the text off with dots, so it is the length and the digests
    // that show that nothing was lost. On failure only the first 400 bytes of the view are
    // printed.
    EXPECT_TRUE(ShowsAtEnd(
        dialog,
        std::u16string(40, u'a') + u"...\r\n" + length +
            u"MD5: 771bfc245580c020a8dbc73ba2177215\r\n"
            u"SHA1: 7d15731055759dcb9145b1e9a79dff9dded1db3a\r\n"
            u"SHA256: 5e3516c8a4fa9069958bbdf4dfcae6b7b7fecbf004d1df3961f06ad0914035ac\r\n"
            u"CRC32: 8105e475\r\n\r\n",
        false))
        << Utf16ToUtf8(ViewText(dialog)).substr(0, 400);
}

} // namespace
