// Checksum lists in the real window, in the language of this run: checked
// when sent as the Explorer extension sends them, from the command line and
// from the result view's own menu; saved and copied; and the clipboard's
// digest judged at a run's end.
#include "ClipboardText.h"
#include "CommandTexts.h"
#include "DialogDriving.h"
#include "DialogHarness.h"
#include "HeldRead.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "app/MainDialog.h"
#include "engine/HashJob.h"
#include "platform/win/WideText.h"
#include "res/resource.h"
#include "shell/CopyDataKinds.h"
#include "support/CheckReportTexts.h"
#include "support/KnownDigests.h"
#include "support/OpenPgpFixtures.h"
#include "support/SignedListFixtures.h"
#include "view/HyperEditHash.h"
#include "win/KernelHandles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace WindowProbe;

namespace {

constexpr DWORD RUN_TIMEOUT_MS = 120000;
constexpr DWORD WINDOW_TIMEOUT_MS = 30000;

// sha256sum of the three bytes "abd": "abc" with its last byte changed.
constexpr char ABD_SHA256[] = "a52d159f262b2c6ddb724a61840befc36eb30c88877a4030b65cbe86298449c9";

const CheckReportTexts& Texts() {
    return ExpectedCheckTexts(ExpectChinese());
}

std::u16string Counts(int ok, int failed, int missing, int lines, int notChecked = 0) {
    return ExpectedCounts(ExpectChinese(), ok, failed, missing, lines, notChecked);
}

std::u16string Wide16(const std::string& ascii) {
    return {ascii.begin(), ascii.end()};
}

std::u16string ViewText(HWND dialog) {
    return ItemText(dialog, IDC_RESULT_VIEW);
}

bool ShowsCheckReport(HWND dialog) {
    return IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR)) &&
           ViewText(dialog).rfind(Texts().list, 0) == 0;
}

// The report of lists whose every entry matched.
std::u16string AllMatchReport(const std::u16string& list, const std::u16string& lines, int ok) {
    return Texts().list + list + u"\r\n" + lines + u"\r\n" + Counts(ok, 0, 0, 0) + u"\r\n" +
           Texts().allMatch + u"\r\n";
}

std::u16string OkLine(const std::u16string& name, const std::string& digest) {
    return Texts().ok + u"  " + name + u"  " + Wide16(digest) + u"\r\n";
}

// A visible edit control inside a box whose text is `text`.
HWND EditHolding(HWND box, const std::u16string& text) {
    return FindChildWindow(box, L"Edit",
                           [&](HWND window) { return WindowProbe::Text(window) == text; });
}

// Waits for the dialog's open-file box, types the path into it and presses
// Open; true once the box is gone.
bool ChooseInFileBox(const RunningDialog& running, const std::u16string& path) {
    const HWND box = WaitForThreadWindow(running.ThreadId(), running.Window(), L"#32770");
    const HWND name = box ? EditHolding(box, u"") : nullptr;
    if (!name) {
        return false;
    }
    SetWindowTextW(name, Wide(path));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return WaitUntil([&] { return !IsWindow(box); }, RUN_TIMEOUT_MS);
}

// Runs a program (a Windows one, or a Linux one by its path, which Wine
// starts too) in a folder and returns its exit code.
DWORD RunProgram(const std::u16string& commandLine, const std::u16string& folder) {
    std::u16string line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, const_cast<wchar_t*>(Wide(line)), nullptr, nullptr, FALSE, 0,
                        nullptr, Wide(folder), &startup, &started)) {
        return GetLastError() | 0x80000000u;
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    WaitForSingleObject(process.get(), RUN_TIMEOUT_MS);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

// Runs a Linux tool on a file of a folder and returns its exit status. Wine
// starts Linux programs but cannot wait for them, so a shell writes the
// status to a file beside the file, which the test waits for.
std::optional<int> RunLinuxTool(const std::u16string& tool, const std::u16string& folder,
                                const std::u16string& file) {
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName) {
        return std::nullopt;
    }
    char* unixFolder = unixName(Wide(folder));
    if (!unixFolder) {
        return std::nullopt;
    }
    const std::string dir = unixFolder;
    HeapFree(GetProcessHeap(), 0, unixFolder);
    const std::u16string status = folder + u"\\tool-status";
    DeleteFileW(Wide(status));
    const std::u16string script = u"cd '" + Wide16(dir) + u"' && " + tool + u" '" + file +
                                  u"' >/dev/null 2>&1; echo $? > tool-status";
    if (RunProgram(u"/bin/sh -c \"" + script + u"\"", folder) & 0x80000000u) {
        return std::nullopt;
    }
    std::string written;
    WaitUntil(
        [&] {
            std::ifstream in(std::filesystem::path(status), std::ios::binary);
            written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return !written.empty() && written.back() == '\n';
        },
        RUN_TIMEOUT_MS);
    if (written.empty()) {
        return std::nullopt;
    }
    return std::stoi(written);
}

// Chooses a type in a file dialog's type box (the box of four), as a click
// on it would.
// The save dialog's list of types: the four digests of every record, then
// SHA-512, BLAKE2b-512, SHA-384 and SHA-224.
bool ChooseFileType(HWND box, int index) {
    const HWND types = FindChildWindow(
        box, L"ComboBox", [](HWND window) { return SendMessageW(window, CB_GETCOUNT, 0, 0) == 8; });
    if (!types) {
        return false;
    }
    SendMessageW(types, CB_SETCURSEL, index, 0);
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(types), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(types));
    return true;
}

// A menu of the dialog's thread opened from the result view.
struct OpenMenu {
    HWND window;
    HMENU menu;
};

std::u16string MenuText(HMENU menu, UINT id) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, id, text, 64, MF_BYCOMMAND);
    return reinterpret_cast<const char16_t*>(text);
}

bool IsGrayed(HMENU menu, UINT id) {
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

class ChecksumsTest : public ::testing::Test {
  protected:
    // Sends lists as the Explorer extension does and waits for the report.
    void Check(HWND dialog, std::initializer_list<std::u16string> lists) {
        ASSERT_EQ(SendFiles(dialog, QuotedList(lists), COPYDATA_CHECK_LISTS), TRUE);
        ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    }

    void RunFiles(HWND dialog, std::initializer_list<std::u16string> paths) {
        ASSERT_EQ(SendFiles(dialog, QuotedList(paths)), TRUE);
        ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
        Settle(dialog);
    }

    // Asks the view for its menu as a right click or Shift+F10 does.
    static OpenMenu RequestViewMenu(const RunningDialog& running, LPARAM at) {
        const HWND view = GetDlgItem(running.Window(), IDC_RESULT_VIEW);
        PostMessageW(view, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view), at);
        const HWND window = WaitForThreadWindow(running.ThreadId(), running.Window(), L"#32768");
        if (!window) {
            return {nullptr, nullptr};
        }
        return {window, reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0))};
    }

    static void Dismiss(const OpenMenu& open) {
        PostMessageW(open.window, WM_KEYDOWN, VK_ESCAPE, 0);
        WaitUntil([&] { return !IsWindowVisible(open.window); }, WINDOW_TIMEOUT_MS);
    }

    TestFiles m_files;
};

TEST_F(ChecksumsTest, ReportNamesOkChangedMissingAndMalformedEntries) {
    m_files.Write(u"abc.txt", "abc");
    m_files.Write(u"changed.txt", "abd");
    const std::u16string list = m_files.Write(
        u"SHA256SUMS", std::string(ABC_SHA256_ASCII) + "  abc.txt\n" + ABC_SHA256_ASCII +
                           "  changed.txt\n" + "MD5 (gone.txt) = " + ABC_MD5_ASCII + "\n" +
                           "not a checksum line\n" + "abc.txt 352441C2\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    Check(dialog, {list});

    const CheckReportTexts& t = Texts();
    EXPECT_EQ(ViewText(dialog),
              t.list + list + u"\r\n" + OkLine(u"abc.txt", ABC_SHA256_ASCII) + t.failed +
                  u"  changed.txt  " + t.expected + Wide16(ABC_SHA256_ASCII) + u"  " + t.computed +
                  Wide16(ABD_SHA256) + u"\r\n" + t.missing + u"  gone.txt  " +
                  Wide16(ABC_MD5_ASCII) + u"\r\n" + OkLine(u"abc.txt", ABC_CRC32_ASCII) +
                  t.NotUnderstood(u"4") + u"not a checksum line\r\n\r\n" + Counts(2, 1, 1, 1) +
                  u"\r\n" + t.someDiffer + u"\r\n");
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearVerifyCaption());

    // Each file was hashed once, and Clear gives their blocks back.
    Press(dialog, IDC_CLEAR);
    const std::u16string blocks = ViewText(dialog);
    for (const char16_t* name : {u"abc.txt", u"changed.txt", u"gone.txt"}) {
        const std::u16string nameLine = NameLabel() + u" " + m_files.Folder() + u"\\" + name;
        EXPECT_EQ(blocks.find(nameLine), blocks.rfind(nameLine)) << "once";
        EXPECT_NE(blocks.find(nameLine), std::u16string::npos);
    }
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearCaption());
}

// The lines exactly as coreutils sha256sum wrote them for these two files.
const std::string SHA256SUM_OUTPUT =
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  a b.txt\n"
    "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad  \xE5\xBF\xAB\xE9\x80\x9F"
    "\xE7\x9A\x84\xE7\x8B\x90\xE7\x8B\xB8 1.txt\n";

// The three ways a list reaches the window.
enum class Intake { FromExplorer, FromTheCommandLine, FromTheViewsMenu };

class ListIntake : public ChecksumsTest, public ::testing::WithParamInterface<Intake> {
  protected:
    // Hands the list over and waits for its report.
    static void Hand(const RunningDialog& running, const std::u16string& list) {
        const HWND dialog = running.Window();
        if (GetParam() == Intake::FromExplorer) {
            ASSERT_EQ(SendFiles(dialog, QuotedList({list}), COPYDATA_CHECK_LISTS), TRUE);
        } else if (GetParam() == Intake::FromTheViewsMenu) {
            // "Check checksum file..." opens the file dialog on checksum lists.
            PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK, 0);
            ASSERT_TRUE(ChooseInFileBox(running, list)) << "the file dialog did not open";
        }
        ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    }
};

TEST_P(ListIntake, ShowsTheReportOfAListBySha256sum) {
    m_files.Write(u"a b.txt", "abc");
    m_files.Write(u"快速的狐狸 1.txt", "abc");
    const std::u16string list = m_files.Write(u"SHA256SUMS", SHA256SUM_OUTPUT);
    const RunningDialog running(
        GetParam() == Intake::FromTheCommandLine ? u"/check \"" + list + u"\"" : u"");
    Hand(running, list);
    EXPECT_EQ(ViewText(running.Window()),
              AllMatchReport(list,
                             OkLine(u"a b.txt", ABC_SHA256_ASCII) +
                                 OkLine(u"快速的狐狸 1.txt", ABC_SHA256_ASCII),
                             2));
}

// The report of the signify-signed list checked with its key, in the
// window's language.
void ExpectGoodSignifyCheck(HWND dialog) {
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string report = ViewText(dialog);
    const std::u16string signature = ExpectChinese()
                                         ? u"签名（signify）：有效，密钥 8FBD353CE3FAC3E0。"
                                         : u"Signature (signify): good, key 8FBD353CE3FAC3E0.";
    EXPECT_NE(report.find(signature), std::u16string::npos);
    EXPECT_NE(report.find(Texts().allMatch), std::u16string::npos);
}

// "Check checksum file with a key...": the list, then the key, each chosen in
// a file dialog; the report gives the signature's verdict in the window's language.
TEST_F(ChecksumsTest, AListIsCheckedWithTheKeyChosen) {
    m_files.Write(u"a.txt", "abc");
    const std::u16string list =
        m_files.Write(u"SHA256.sig", std::string(SIGNIFY_HEADER) + SIGNED_LIST);
    const std::u16string key = m_files.Write(u"k.pub", SIGNIFY_KEY);
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_KEY, 0);
    for (const std::u16string& chosen : {list, key}) {
        ASSERT_TRUE(ChooseInFileBox(running, chosen)) << "the file dialog did not open";
    }
    ExpectGoodSignifyCheck(dialog);
}

// minisign's own trusted comment joins its parts with tabs: each shows as a
// blank, not as an escape.
TEST_F(ChecksumsTest, ATrustedCommentsTabsShowAsBlanks) {
    m_files.Write(u"a.txt", "abc");
    const std::u16string list = m_files.Write(u"SHA256SUMS", SIGNED_LIST);
    m_files.Write(u"SHA256SUMS.minisig", MINISIGN_DEFAULT_COMMENT_SIGNATURE);
    const std::u16string key = m_files.Write(u"k.pub", MINISIGN_DEFAULT_COMMENT_KEY);
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_KEY, 0);
    for (const std::u16string& chosen : {list, key}) {
        ASSERT_TRUE(ChooseInFileBox(running, chosen)) << "the file dialog did not open";
    }
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string comment = u"timestamp:1799030793 file:SHA256SUMS hashed\r\n";
    EXPECT_NE(
        ViewText(dialog).find((ExpectChinese() ? u"可信注释：" : u"Trusted comment: ") + comment),
        std::u16string::npos);
}

// Each of the two file boxes is titled for what it chooses.
TEST_F(ChecksumsTest, TheFileBoxesOfACheckWithAKeySayWhatTheyChoose) {
    const std::u16string list = m_files.Write(u"SHA256SUMS", SIGNED_LIST);
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_KEY, 0);
    const HWND listBox = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(listBox, nullptr) << "the file dialog did not open";
    EXPECT_EQ(Text(listBox),
              ExpectChinese() ? u"选择要校验的校验和文件" : u"Choose the checksum files to check");
    ASSERT_TRUE(ChooseInFileBox(running, list));
    const HWND keyBox = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(keyBox, nullptr) << "the key's file dialog did not open";
    EXPECT_EQ(Text(keyBox),
              ExpectChinese() ? u"选择其签名的公钥" : u"Choose the public key of their signatures");
    PostMessageW(keyBox, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(keyBox); }, WINDOW_TIMEOUT_MS));
}

// "Check checksum file with the copied key...": the key's text on the
// clipboard, only the list chosen in a file dialog.
TEST_F(ChecksumsTest, AListIsCheckedWithTheCopiedKey) {
    m_files.Write(u"a.txt", "abc");
    const std::u16string list =
        m_files.Write(u"SHA256.sig", std::string(SIGNIFY_HEADER) + SIGNED_LIST);
    ASSERT_TRUE(PutOnClipboard(Wide16(SIGNIFY_KEY)));
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_COPIED_KEY, 0);
    ASSERT_TRUE(ChooseInFileBox(running, list)) << "the file dialog did not open";
    ExpectGoodSignifyCheck(dialog);
}

// Without a key's text on the clipboard (here a path to one, which is never
// opened), no dialog opens and the status line says why.
TEST_F(ChecksumsTest, WithoutACopiedKeyNothingIsChosenOrChecked) {
    const std::u16string key = m_files.Write(u"k.pub", SIGNIFY_KEY);
    ASSERT_TRUE(PutOnClipboard(key));
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_COPIED_KEY, 0);
    Settle(dialog);
    EXPECT_EQ(FindThreadWindow(running.ThreadId(), dialog, L"#32770"), nullptr);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS),
              ExpectChinese()
                  ? u"不是 minisign、signify 或 OpenPGP 公钥：未进行校验。"
                  : u"Not a minisign, signify or OpenPGP public key: nothing was checked.");
    EXPECT_TRUE(IsIdle(dialog));
}

// A key given and a signature spoiled beside the list: the check fails in
// the window, whatever the lines say.
TEST_F(ChecksumsTest, WithAKeyASignatureThatCannotBeReadFailsTheCheck) {
    m_files.Write(u"a.txt", "abc");
    const std::u16string list = m_files.Write(u"SHA256SUMS", SIGNED_LIST);
    m_files.Write(u"SHA256SUMS.minisig", "junk\n");
    const std::u16string key = m_files.Write(u"m.pub", MINISIGN_KEY);
    const RunningDialog running(u"/check \"" + list + u"\" /key \"" + key + u"\"");
    const HWND dialog = running.Window();
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string report = ViewText(dialog);
    const std::u16string signature =
        ExpectChinese() ? u"签名（minisign, SHA256SUMS.minisig）：无效，格式无法识别。"
                        : u"Signature (minisign, SHA256SUMS.minisig): BAD, its form is not known.";
    EXPECT_NE(report.find(signature), std::u16string::npos);
    EXPECT_NE(report.find(ExpectChinese() ? u"签名未能用所给密钥验证：校验失败。"
                                          : u"A signature did not verify with the key given: "
                                            u"the check failed."),
              std::u16string::npos);
    EXPECT_EQ(report.find(Texts().allMatch), std::u16string::npos);
}

// The user's case: a download with its publisher's list and signature beside
// it, handed over as Explorer's item does. The blocks, then the verdict.
TEST_F(ChecksumsTest, AFileIsCheckedAgainstTheListBesideIt) {
    const std::u16string iso = m_files.Write(u"ubuntu.iso", "abc");
    m_files.Write(u"SHA256SUMS", std::string(ABC_SHA256_ASCII) + " *ubuntu.iso\n");
    m_files.Write(u"SHA256SUMS.gpg", ED25519_SIGNATURE);
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {iso});
    const std::u16string text = ViewText(dialog);
    const size_t report = text.find(Texts().list);
    ASSERT_NE(report, std::u16string::npos);
    EXPECT_LT(text.find(iso), report) << "the block first";
    const std::u16string signature =
        ExpectChinese() ? u"签名（OpenPGP, SHA256SUMS.gpg）：未校验，未提供密钥（密钥 "
                        : u"Signature (OpenPGP, SHA256SUMS.gpg): not checked, no key given (key ";
    EXPECT_NE(text.find(signature + Wide16(ED25519_FINGERPRINT)), std::u16string::npos);
    EXPECT_NE(text.find(OkLine(u"ubuntu.iso", ABC_SHA256_ASCII)), std::u16string::npos);
    EXPECT_NE(text.find(Texts().allMatch), std::u16string::npos);
}

// The publisher's OpenPGP key copied from its page checks the list.
TEST_F(ChecksumsTest, AListIsCheckedWithACopiedOpenPgpKey) {
    m_files.Write(u"a.txt", "abc");
    const std::u16string list = m_files.Write(u"SHA256", SIGNED_LIST);
    m_files.Write(u"SHA256.asc", ED25519_SIGNATURE);
    ASSERT_TRUE(PutOnClipboard(Wide16(ED25519_KEY)));
    const RunningDialog running;
    const HWND dialog = running.Window();
    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_CHECK_WITH_COPIED_KEY, 0);
    ASSERT_TRUE(ChooseInFileBox(running, list)) << "the file dialog did not open";
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string good =
        ExpectChinese()
            ? u"签名（OpenPGP, SHA256.asc）：有效，2027-01-02 由密钥 " +
                  Wide16(ED25519_FINGERPRINT) + u"（Release Key <release@example.org>）签署。"
            : u"Signature (OpenPGP, SHA256.asc): good, made 2027-01-02 by key " +
                  Wide16(ED25519_FINGERPRINT) + u" (Release Key <release@example.org>).";
    const std::u16string text = ViewText(dialog);
    EXPECT_NE(text.find(good), std::u16string::npos);
    EXPECT_NE(text.find(Texts().allMatch), std::u16string::npos);
}

std::string IntakeName(const ::testing::TestParamInfo<Intake>& info) {
    switch (info.param) {
    case Intake::FromExplorer:
        return "FromExplorer";
    case Intake::FromTheCommandLine:
        return "FromTheCommandLine";
    case Intake::FromTheViewsMenu:
        return "FromTheViewsMenu";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Intakes, ListIntake,
                         ::testing::Values(Intake::FromExplorer, Intake::FromTheCommandLine,
                                           Intake::FromTheViewsMenu),
                         IntakeName);

// Nothing to hash: the report comes at once, and is no success.
TEST_F(ChecksumsTest, AListWithoutAChecksumLineIsNoSuccess) {
    const std::u16string list = m_files.Write(u"empty.sha256", "# nothing to check\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    Check(dialog, {list});
    EXPECT_EQ(ViewText(dialog), Texts().list + list + u"\r\n\r\n" + Counts(0, 0, 0, 0) + u"\r\n" +
                                    Texts().nothingChecked + u"\r\n");
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), ClearVerifyCaption());
}

// Opening a network name would send the user's credentials to its host:
// under Wine it was opened and read as MISSING.
TEST_F(ChecksumsTest, ANetworkNameIsRefusedAndTheRestChecked) {
    m_files.Write(u"abc.txt", "abc");
    const std::string network = "\\\\evil-host.invalid\\share\\a.iso";
    const std::u16string list =
        m_files.Write(u"SHA256SUMS", std::string(ABC_SHA256_ASCII) + "  " + network + "\n" +
                                         ABC_SHA256_ASCII + "  abc.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    Check(dialog, {list});
    const CheckReportTexts& t = Texts();
    EXPECT_EQ(ViewText(dialog), t.list + list + u"\r\n" + t.refused + u"  " + Wide16(network) +
                                    u"  " + Wide16(ABC_SHA256_ASCII) + u"\r\n" +
                                    OkLine(u"abc.txt", ABC_SHA256_ASCII) + u"\r\n" +
                                    Counts(1, 0, 0, 0) + t.refusedCount + u"\r\n" + t.namesRefused +
                                    u"\r\n");
}

// The system would open "abc.txt" and call it OK, and the view's text would
// end at the NUL: the failure, the counts and the verdict lost.
TEST_F(ChecksumsTest, ANulInANameLeavesTheFailuresCountsAndVerdictShown) {
    m_files.Write(u"abc.txt", "abc");
    m_files.Write(u"changed.txt", "abd");
    const std::u16string list = m_files.Write(
        u"SHA256SUMS", std::string(ABC_SHA256_ASCII) + std::string("  abc.txt\0x\n", 12) +
                           ABC_SHA256_ASCII + "  changed.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    Check(dialog, {list});
    const CheckReportTexts& t = Texts();
    EXPECT_EQ(ViewText(dialog), t.list + list + u"\r\n" + t.failed + u"  changed.txt  " +
                                    t.expected + Wide16(ABC_SHA256_ASCII) + u"  " + t.computed +
                                    Wide16(ABD_SHA256) + u"\r\n" + t.NotUnderstood(u"1") +
                                    Wide16(ABC_SHA256_ASCII) + u"  abc.txt\\x00x\r\n\r\n" +
                                    Counts(0, 1, 0, 1) + u"\r\n" + t.someDiffer + u"\r\n");
}

TEST_F(ChecksumsTest, AGoodListBesideOneWithoutAChecksumLineIsNoSuccess) {
    m_files.Write(u"abc.txt", "abc");
    const std::u16string good =
        m_files.Write(u"abc.sha256", std::string(ABC_SHA256_ASCII) + "  abc.txt\n");
    const std::u16string empty = m_files.Write(u"empty.md5", "");
    const RunningDialog running;
    const HWND dialog = running.Window();
    Check(dialog, {good, empty});
    const std::u16string ending =
        u"\r\n" + Counts(1, 0, 0, 0) + u"\r\n" + Texts().listWithoutLines + u"\r\n";
    const std::u16string report = ViewText(dialog);
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

// A large list is read on a thread of its own: the window, and the process
// that sent the list and waits for its WM_COPYDATA, answer meanwhile. Held in
// its first read, the reader shows it whatever the list's size.
TEST_F(ChecksumsTest, TheWindowAnswersWhileAListIsRead) {
    m_files.Write(u"abc.txt", "abc");
    const std::u16string list =
        m_files.Write(u"abc.sha256", std::string(ABC_SHA256_ASCII) + "  abc.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held(0, list);
    const std::u16string text = QuotedList({list});
    COPYDATASTRUCT payload{COPYDATA_CHECK_LISTS,
                           static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)),
                           const_cast<char16_t*>(text.c_str())};
    DWORD_PTR taken = FALSE;
    ASSERT_NE(SendMessageTimeoutW(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&payload),
                                  SMTO_NORMAL, WINDOW_TIMEOUT_MS, &taken),
              0);
    EXPECT_EQ(taken, TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    DWORD_PTR ignored = 0;
    EXPECT_NE(SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored), 0);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(ViewText(dialog), AllMatchReport(list, OkLine(u"abc.txt", ABC_SHA256_ASCII), 1));
}

// Anyone may post a message of the reader's notice's number: while the list
// is still read it hands nothing over and the window keeps answering.
TEST_F(ChecksumsTest, AForgedListsReadNoticeNeitherWaitsNorEndsTheRead) {
    m_files.Write(u"abc.txt", "abc");
    const std::u16string list =
        m_files.Write(u"abc.sha256", std::string(ABC_SHA256_ASCII) + "  abc.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held(0, list);
    ASSERT_EQ(SendFiles(dialog, QuotedList({list}), COPYDATA_CHECK_LISTS), TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    DWORD_PTR ignored = 0;
    EXPECT_NE(
        SendMessageTimeoutW(dialog, WM_LISTS_READ, 0, 0, SMTO_NORMAL, WINDOW_TIMEOUT_MS, &ignored),
        0)
        << "the window waited for the reader";
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(ViewText(dialog), AllMatchReport(list, OkLine(u"abc.txt", ABC_SHA256_ASCII), 1));
}

// Sees the dialog thread take the reader's notice from its queue, also in a
// box's loop.
class ListsReadWatcher {
  public:
    explicit ListsReadWatcher(DWORD threadId)
        : m_hook(SetWindowsHookExW(WH_GETMESSAGE, &Watch, nullptr, threadId)) {
        s_taken = false;
    }
    ~ListsReadWatcher() { UnhookWindowsHookEx(m_hook); }
    ListsReadWatcher(const ListsReadWatcher&) = delete;
    ListsReadWatcher& operator=(const ListsReadWatcher&) = delete;
    bool Taken() const { return s_taken; }

  private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && wParam == PM_REMOVE &&
            reinterpret_cast<const MSG*>(lParam)->message == WM_LISTS_READ) {
            s_taken = true;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::atomic<bool> s_taken = false;
    HHOOK m_hook;
};

// Explorer's lists, then the About box while they are read: the read ends
// under the box, and the check runs once the box has closed.
TEST_F(ChecksumsTest, AListReadEndingUnderABoxIsCheckedOnceTheBoxHasClosed) {
    m_files.Write(u"abc.txt", "abc");
    const std::u16string list =
        m_files.Write(u"abc.sha256", std::string(ABC_SHA256_ASCII) + "  abc.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    const ListsReadWatcher watcher(running.ThreadId());
    const HeldRead held(0, list);
    ASSERT_EQ(SendFiles(dialog, QuotedList({list}), COPYDATA_CHECK_LISTS), TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED), 0);
    const HWND about = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(about, nullptr) << "the About box did not open";
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return watcher.Taken(); }, RUN_TIMEOUT_MS));
    Settle(dialog);
    PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(ViewText(dialog), AllMatchReport(list, OkLine(u"abc.txt", ABC_SHA256_ASCII), 1));
}

TEST_F(ChecksumsTest, AStoppedCheckIsNoSuccess) {
    m_files.Write(u"big.bin", std::string(READ_BLOCK_SIZE + 1, 'x'));
    m_files.Write(u"abc.txt", "abc");
    const std::string zeros(64, '0');
    const std::u16string list =
        m_files.Write(u"SHA256SUMS", zeros + "  big.bin\n" + ABC_SHA256_ASCII + "  abc.txt\n");
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held(0, m_files.Folder() + u"\\big.bin");
    ASSERT_EQ(SendFiles(dialog, QuotedList({list}), COPYDATA_CHECK_LISTS), TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    Press(dialog, IDC_OPEN);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return ShowsCheckReport(dialog); }, RUN_TIMEOUT_MS));
    const CheckReportTexts& t = Texts();
    EXPECT_EQ(ViewText(dialog), t.list + list + u"\r\n" + t.notChecked + u"  big.bin  " +
                                    Wide16(zeros) + u"\r\n" + t.notChecked + u"  abc.txt  " +
                                    Wide16(ABC_SHA256_ASCII) + u"\r\n\r\n" + Counts(0, 0, 0, 0, 2) +
                                    u"\r\n" + t.stopped + u"\r\n");
}

struct SaveCase {
    const char* name;
    int type; // in the dialog's list, from 0
    std::u16string file;
    std::u16string oracle;
};

class SavedFile : public ChecksumsTest, public ::testing::WithParamInterface<SaveCase> {};

// Two hashed files and one that cannot be opened; the saved file passes the
// tools of its form and tallo-cli's check.
TEST_P(SavedFile, PassesTheToolsOfItsForm) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string chinese = m_files.Write(u"快速的狐狸 1.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc, m_files.Folder() + u"\\gone.txt", chinese});

    PostMessageW(dialog, WM_COMMAND, ID_VIEWMENU_SAVE, 0);
    const HWND box = WaitForThreadWindow(running.ThreadId(), dialog, L"#32770");
    ASSERT_NE(box, nullptr) << "the save dialog did not open";
    const HWND name = EditHolding(box, u"checksums.sha256");
    ASSERT_NE(name, nullptr) << "the proposed name is not in the dialog";
    ASSERT_TRUE(ChooseFileType(box, GetParam().type));
    const std::u16string file = GetParam().file;
    SetWindowTextW(name, Wide(file));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, WINDOW_TIMEOUT_MS));

    const std::u16string saved = ExpectChinese()
                                     ? u"已保存 " + file + u"（2 行，未写入 1 个失败的文件）。"
                                     : u"Saved " + file + u" (lines: 2; failed files left out: 1).";
    // A digest beyond the four is saved at the end of a run that reads the files again.
    WaitUntil([&] { return ItemText(dialog, IDC_CONTEXT_STATUS) == saved; }, RUN_TIMEOUT_MS);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), saved);
    EXPECT_EQ(RunLinuxTool(GetParam().oracle, m_files.Folder(), file), 0);
    EXPECT_EQ(RunProgram(u"\"" TALLO_CLI_PATH u"\" --check \"" + file + u"\"", m_files.Folder()),
              0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFile,
    ::testing::Values(SaveCase{"Sha256", 0, u"checksums.sha256", u"sha256sum --strict -c"},
                      SaveCase{"Md5", 2, u"list.md5", u"md5sum --strict -c"},
                      SaveCase{"Sfv", 3, u"list.sfv", u"rhash -c"},
                      SaveCase{"Sha512", 4, u"list.sha512", u"sha512sum --strict -c"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

TEST_F(ChecksumsTest, CopyChecksumLinesPutsTheSha256LinesOnTheClipboard) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {abc});
    ASSERT_TRUE(PutOnClipboard(u"before"));
    SendMessageW(dialog, WM_COMMAND, ID_VIEWMENU_COPY_LINES, 0);
    EXPECT_EQ(ClipboardText(), Wide16(ABC_SHA256_ASCII) + u"  abc.txt\r\n");
}

struct MenuCase {
    const char* name;
    bool hashedFirst;
    bool fromKeyboard;
    bool textSelected;
};

class ViewMenu : public ChecksumsTest, public ::testing::WithParamInterface<MenuCase> {};

// The edit control's own menu gives way to the view's, whose save items
// wait for a hashed file and whose Copy waits for a selection.
TEST_P(ViewMenu, ReplacesTheEditControlsOwn) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    if (GetParam().hashedFirst) {
        RunFiles(dialog, {abc});
    }
    SendDlgItemMessageW(dialog, IDC_RESULT_VIEW, EM_SETSEL, 0, GetParam().textSelected ? 4 : 0);
    POINT at{4, 4};
    ClientToScreen(GetDlgItem(dialog, IDC_RESULT_VIEW), &at);
    const OpenMenu open =
        RequestViewMenu(running, GetParam().fromKeyboard ? -1 : MAKELPARAM(at.x, at.y));
    ASSERT_NE(open.menu, nullptr) << "the view's menu did not open";
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_COPY), ExpectChinese() ? u"复制" : u"Copy");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_SELECT_ALL),
              ExpectChinese() ? u"全选" : u"Select All");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_CHECK),
              ExpectChinese() ? u"校验校验和文件..." : u"Check checksum file...");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_CHECK_WITH_KEY),
              ExpectChinese() ? u"用密钥校验校验和文件..." : u"Check checksum file with a key...");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_CHECK_WITH_COPIED_KEY),
              ExpectChinese() ? u"用已复制的密钥校验校验和文件..."
                              : u"Check checksum file with the copied key...");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_SAVE),
              ExpectChinese() ? u"保存校验和文件..." : u"Save checksum file...");
    EXPECT_EQ(MenuText(open.menu, ID_VIEWMENU_COPY_LINES),
              ExpectChinese() ? u"复制校验和行" : u"Copy checksum lines");
    EXPECT_EQ(IsGrayed(open.menu, ID_VIEWMENU_COPY), !GetParam().textSelected);
    EXPECT_FALSE(IsGrayed(open.menu, ID_VIEWMENU_SELECT_ALL));
    EXPECT_FALSE(IsGrayed(open.menu, ID_VIEWMENU_CHECK));
    EXPECT_FALSE(IsGrayed(open.menu, ID_VIEWMENU_CHECK_WITH_KEY));
    EXPECT_FALSE(IsGrayed(open.menu, ID_VIEWMENU_CHECK_WITH_COPIED_KEY));
    EXPECT_EQ(IsGrayed(open.menu, ID_VIEWMENU_SAVE), !GetParam().hashedFirst);
    EXPECT_EQ(IsGrayed(open.menu, ID_VIEWMENU_COPY_LINES), !GetParam().hashedFirst);
    Dismiss(open);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewMenu,
                         ::testing::Values(MenuCase{"RightClickAfterARun", true, false, true},
                                           MenuCase{"KeyboardAfterARun", true, true, false},
                                           MenuCase{"RightClickBeforeAnyRun", false, false, false},
                                           MenuCase{"KeyboardBeforeAnyRun", false, true, true}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) {
                             return info.param.name;
                         });

// The run's end asks the clipboard's verdict; which texts are digests and
// what is said of them are the native tests' (tests/verify).
TEST_F(ChecksumsTest, TheClipboardsDigestIsJudgedAtTheRunsEnd) {
    const std::u16string setup = m_files.Write(u"setup.exe", "abc");
    ASSERT_TRUE(PutOnClipboard(u"  " + Wide16(ABC_SHA256_ASCII) + u"\r\n"));
    const RunningDialog running;
    const HWND dialog = running.Window();
    RunFiles(dialog, {setup});
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS),
              ExpectChinese() ? u"剪贴板与 setup.exe 的 SHA-256 一致"
                              : u"Clipboard matches the SHA-256 of setup.exe");
}

} // namespace
