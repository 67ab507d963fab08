// Tallo.exe as its own process: files sent by WM_COPYDATA from this test,
// the result text read from outside and checked against digests computed by
// other tools.
#include "ClipboardText.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "res/resource.h"
#include "support/ExpectedVersion.h"
#include "support/KnownDigests.h"
#include "support/PipeServer.h"
#include "win/KernelHandles.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace WindowProbe;

namespace {

constexpr DWORD TIMEOUT_MS = 120000;

struct KnownFile {
    std::u16string name;
    std::string content;
    std::u16string size;
    // Lower case, as the window shows them by default.
    std::u16string digests;
};

const KnownFile KNOWN_FILES[] = {
    {u"abc.txt", "abc", u"3", ABC_DIGEST_LINES_LOWER u"\r\n\r\n"},
    {u"empty.bin", "", u"0", EMPTY_DIGEST_LINES_LOWER u"\r\n\r\n"},
    {u"快速的狐狸.txt", QUICK_FOX_TEXT, u"43", QUICK_FOX_DIGEST_LINES_LOWER u"\r\n\r\n"},
};

// ASCII text only, as the version is.
std::string Narrow(const std::u16string& ascii) {
    return std::string(ascii.begin(), ascii.end());
}

// "YYYY-MM-DD HH:MM" followed by a line break.
bool IsDateLine(const std::u16string& text, size_t at) {
    static const std::u16string pattern = u"dddd-dd-dd dd:dd\r\n";
    if (text.size() < at + pattern.size()) {
        return false;
    }
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = text[at + i];
        if (pattern[i] == u'd' ? !(c >= u'0' && c <= u'9') : c != pattern[i]) {
            return false;
        }
    }
    return true;
}

// Tallo.exe started from the test's working folder, where ctest puts it.
class TalloProcess {
  public:
    explicit TalloProcess(const std::u16string& arguments = u"") {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::u16string commandLine = u"Tallo.exe " + arguments;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(commandLine.data()), nullptr,
                            nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            return;
        }
        m_process.reset(process.hProcess);
        CloseHandle(process.hThread);
        WaitUntil([&] { return (m_dialog = FindDialogOfProcess(process.dwProcessId)) != nullptr; },
                  TIMEOUT_MS);
    }
    ~TalloProcess() {
        if (m_process && WaitForSingleObject(m_process.get(), 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_process.get(), 1);
        }
    }
    TalloProcess(const TalloProcess&) = delete;
    TalloProcess& operator=(const TalloProcess&) = delete;

    HWND Dialog() const { return m_dialog; }
    // Waits for the process to end; its exit code, or -1.
    long WaitForExit() const {
        DWORD code = 0;
        if (WaitForSingleObject(m_process.get(), TIMEOUT_MS) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(m_process.get(), &code)) {
            return -1;
        }
        return static_cast<long>(code);
    }

  private:
    UniqueHandle m_process;
    HWND m_dialog = nullptr;
};

TEST(EndToEnd, FilesSentToTheRunningProgramShowTheirDigests) {
    const TestFiles files;
    std::u16string list;
    for (const KnownFile& file : KNOWN_FILES) {
        list += u'"';
        list += files.Write(file.name, file.content);
        list += u"\" ";
    }

    const TalloProcess tallo;
    const HWND dialog = tallo.Dialog();
    ASSERT_NE(dialog, nullptr) << "Tallo's window did not appear";
    EXPECT_EQ(Text(dialog), u"Tallo - " EXPECTED_CAPTION_VERSION u" - https://" TALLO_SITE_HOST);
    EXPECT_EQ(ItemText(dialog, IDC_RESULT_VIEW),
              u"Drag files here or click open to start calculate.");

    ASSERT_EQ(SendFiles(dialog, list), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));

    const std::u16string text = ItemText(dialog, IDC_RESULT_VIEW);
    size_t at = 0;
    for (const KnownFile& file : KNOWN_FILES) {
        std::u16string head = u"Name: ";
        head += files.Folder() + u"\\" + file.name;
        head += u"\r\nFile Size: " + file.size + u" Byte(s)\r\nModified Date: ";
        ASSERT_EQ(text.compare(at, head.size(), head), 0) << "block of " << at;
        at += head.size();
        EXPECT_TRUE(IsDateLine(text, at));
        at += 18;
        EXPECT_EQ(text.compare(at, file.digests.size(), file.digests), 0);
        at += file.digests.size();
    }
    EXPECT_EQ(at, text.size());

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(tallo.WaitForExit(), 0);
}

std::u16string RefusedBlock(const std::u16string& path) {
    return u"Name: " + path + u"\r\n" + path + u": not a file\r\n\r\n";
}

// A read of a pipe waits until something is written to it, so a run that
// read one could neither end nor be stopped, and the window never closed. A
// pipe on the command line, and a pipe, a FIFO without a writer and a
// character device (Linux's, through Wine's drive Z:) sent by another
// program, are refused as "not a file"; the run ends and the window closes.
TEST(EndToEnd, NamesThatAreNotFilesAreRefusedAndTheRunEnds) {
    const std::u16string pipe = PrivatePipeName(u"end-to-end");
    // The run opens each name twice: once to count the bytes, once to read.
    const PipeServer server(pipe, 4);
    ASSERT_TRUE(server.IsListening());

    const TalloProcess tallo(u"\"" + pipe + u"\"");
    const HWND dialog = tallo.Dialog();
    ASSERT_NE(dialog, nullptr) << "Tallo's window did not appear";
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));
    EXPECT_EQ(ItemText(dialog, IDC_RESULT_VIEW), RefusedBlock(pipe)) << "from the command line";

    SendDlgItemMessageW(dialog, IDC_CLEAR, BM_CLICK, 0, 0);
    const std::u16string fifo = TALLO_TEST_FIFO;
    const std::u16string device = u"Z:\\dev\\null";
    ASSERT_EQ(SendFiles(dialog, QuotedList({pipe, fifo, device})), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));
    EXPECT_EQ(ItemText(dialog, IDC_RESULT_VIEW),
              RefusedBlock(pipe) + RefusedBlock(fifo) + RefusedBlock(device))
        << "sent by another program";

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(tallo.WaitForExit(), 0);
}

// The bytes of a file as this process reads them, however large the file
// system says it is.
size_t CountBytes(const wchar_t* path) {
    const UniqueHandle file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        return 0;
    }
    size_t total = 0;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0) {
        total += read;
    }
    return total;
}

// Linux's /proc, seen through Wine's drive Z:, reports a length of 0 for a
// file with content. The live block and a re-render (the case switch, twice)
// both show the bytes hashed.
TEST(EndToEnd, AFileWhoseLengthIsReportedAsZeroShowsTheBytesHashed) {
    const size_t bytes = CountBytes(L"Z:\\proc\\version");
    if (bytes == 0) {
        GTEST_SKIP() << "no Z:\\proc\\version";
    }
    const TalloProcess tallo;
    const HWND dialog = tallo.Dialog();
    ASSERT_NE(dialog, nullptr) << "Tallo's window did not appear";
    ASSERT_EQ(SendFiles(dialog, u"\"Z:\\proc\\version\""), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));

    const std::u16string live = ItemText(dialog, IDC_RESULT_VIEW);
    const std::string size = std::to_string(bytes);
    const std::u16string sizeLine =
        u"\r\nFile Size: " + std::u16string(size.begin(), size.end()) + u" Byte(s)\r\n";
    EXPECT_NE(live.find(sizeLine), std::u16string::npos) << "live text";
    SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_CLICK, 0, 0);
    SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_CLICK, 0, 0);
    EXPECT_EQ(ItemText(dialog, IDC_RESULT_VIEW), live) << "re-rendered text";

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(tallo.WaitForExit(), 0);
}

// A second dialog of the program's window thread: a modal box it opened.
HWND WaitForBox(HWND dialog) {
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    HWND box = nullptr;
    WaitUntil(
        [&] {
            EnumThreadWindows(
                thread,
                [](HWND window, LPARAM found) -> BOOL {
                    wchar_t name[16] = {};
                    GetClassNameW(window, name, 16);
                    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) ||
                        GetWindow(window, GW_OWNER) == nullptr) {
                        return TRUE;
                    }
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&box));
            return box != nullptr;
        },
        TIMEOUT_MS);
    return box;
}

constexpr char16_t HANDLER_KEY[] = u"*\\shellex\\ContextMenuHandlers\\KelvoShellExt";
constexpr char16_t CLASS_KEY[] = u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}";
constexpr char16_t SERVER_KEY[] = u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}\\InprocServer32";
constexpr char16_t ENGLISH_VERB_KEY[] = u"*\\shell\\Hash it with Tallo";

// A value in the machine's classes or the current user's own.
std::optional<std::u16string> ClassesString(HKEY root, const std::u16string& key,
                                            const std::u16string& value) {
    const std::u16string path = u"Software\\Classes\\" + key;
    wchar_t text[1024] = {};
    DWORD bytes = sizeof text;
    if (RegGetValueW(root, reinterpret_cast<const wchar_t*>(path.c_str()),
                     reinterpret_cast<const wchar_t*>(value.c_str()), RRF_RT_REG_SZ, nullptr, text,
                     &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// Takes the user's entry back however the test ends: a run that stopped
// halfway would leave it for every later run in the same prefix.
struct UserEntryRemoval {
    ~UserEntryRemoval() {
        for (const char16_t* key : {HANDLER_KEY, CLASS_KEY, ENGLISH_VERB_KEY}) {
            RegDeleteTreeW(HKEY_CURRENT_USER,
                           reinterpret_cast<const wchar_t*>(
                               (u"Software\\Classes\\" + std::u16string(key)).c_str()));
        }
    }
};

// ctest starts this test in Tallo's folder.
std::u16string WorkingFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return reinterpret_cast<const char16_t*>(folder);
}

void Press(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The program's registry entry lands in the build tree's own Wine prefix and
// is removed again by the test.
TEST(EndToEnd, VerifyCopyContextMenuAndAboutInTheRunningProgram) {
    const TestFiles files;
    const std::u16string abc = files.Write(u"abc.txt", "abc");
    const std::u16string fox = files.Write(u"fox.txt", KNOWN_FILES[2].content);
    const TalloProcess tallo;
    const HWND dialog = tallo.Dialog();
    ASSERT_NE(dialog, nullptr) << "Tallo's window did not appear";
    ASSERT_EQ(SendFiles(dialog, QuotedList({abc, fox})), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, TIMEOUT_MS));

    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_VERIFY, BN_CLICKED), 0);
    const HWND verify = WaitForBox(dialog);
    ASSERT_NE(verify, nullptr) << "the Verify box did not open";
    EXPECT_EQ(Text(verify), u"Verify");
    SetDlgItemTextW(verify, IDC_FIND_HASH, L" 9E107D9D ");
    PostMessageW(verify, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(verify); }, TIMEOUT_MS));
    SendMessageW(dialog, WM_NULL, 0, 0);
    const std::u16string report = ItemText(dialog, IDC_RESULT_VIEW);
    EXPECT_EQ(report.rfind(u"Verify\r\nHash: 9E107D9D\r\n\r\nResult:\r\n\r\nName: " + fox, 0), 0u);
    EXPECT_EQ(report.find(abc), std::u16string::npos);
    EXPECT_EQ(ItemText(dialog, IDC_CLEAR), u"Clea&r Verify");

    Press(dialog, IDC_COPY);
    EXPECT_EQ(ClipboardText(), report);

    const UserEntryRemoval removal;
    // Wine keeps no access list: the program's folder reads back as its
    // user's, whom it lets change it, so the entry is added for this user
    // alone, and the status line says so. The handler key names the program,
    // the user's own class the library beside it; the machine's classes stay
    // untouched.
    Press(dialog, IDC_CONTEXT_MENU);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), u"Added for you only");
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), u"Remove Context Menu");
    const HKEY user = HKEY_CURRENT_USER;
    EXPECT_EQ(ClassesString(user, HANDLER_KEY, u"KelvoPath"), WorkingFolder() + u"\\Tallo.exe");
    EXPECT_EQ(ClassesString(user, HANDLER_KEY, u""), u"{2B1ADB34-87ED-40E4-84E2-012D298F5370}");
    EXPECT_EQ(ClassesString(user, SERVER_KEY, u""), WorkingFolder() + u"\\KelvoShellExt64.dll");
    EXPECT_EQ(ClassesString(HKEY_LOCAL_MACHINE, HANDLER_KEY, u"KelvoPath"), std::nullopt);
    EXPECT_EQ(ClassesString(HKEY_LOCAL_MACHINE, SERVER_KEY, u""), std::nullopt);
    Press(dialog, IDC_CONTEXT_MENU);
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_STATUS), u"Remove Succeeded");
    EXPECT_EQ(ItemText(dialog, IDC_CONTEXT_MENU), u"Add to Context Menu");
    EXPECT_EQ(ClassesString(user, HANDLER_KEY, u"KelvoPath"), std::nullopt);
    EXPECT_EQ(ClassesString(user, SERVER_KEY, u""), std::nullopt);

    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_ABOUT, BN_CLICKED), 0);
    const HWND about = WaitForBox(dialog);
    ASSERT_NE(about, nullptr) << "the About box did not open";
    EXPECT_EQ(Text(about), u"About Tallo");
    EXPECT_EQ(ItemText(about, IDC_ABOUT_INFO)
                  .rfind(u"Tallo: Files' Hash Calculator " EXPECTED_VERSION u" x64\r\n", 0),
              0u);
    PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }, TIMEOUT_MS));

    PostMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_EQ(tallo.WaitForExit(), 0);
}

// Read by the system's own version and resource functions, not by ours.
TEST(EndToEnd, ProgramFileDeclaresTheBuildVersion) {
    const DWORD size = GetFileVersionInfoSizeW(L"Tallo.exe", nullptr);
    ASSERT_NE(size, 0u);
    std::vector<char> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(L"Tallo.exe", 0, size, record.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                  std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                  std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                  std::to_string(LOWORD(fixed->dwFileVersionLS)),
              Narrow(EXPECTED_VERSION));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    for (const wchar_t* name : {L"\\StringFileInfo\\040904b0\\FileVersion",
                                L"\\StringFileInfo\\040904b0\\ProductVersion"}) {
        wchar_t* text = nullptr;
        ASSERT_TRUE(VerQueryValueW(record.data(), name, reinterpret_cast<void**>(&text), &length));
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), EXPECTED_VERSION);
    }

    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> program(
        LoadLibraryExW(L"Tallo.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE), &FreeLibrary);
    ASSERT_NE(program, nullptr);
    const HRSRC manifest = FindResourceW(program.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    ASSERT_NE(manifest, nullptr);
    const std::string text(
        static_cast<const char*>(LockResource(LoadResource(program.get(), manifest))),
        SizeofResource(program.get(), manifest));
    EXPECT_NE(text.find("name=\"Tallo\" version=\"" + Narrow(EXPECTED_VERSION) + "\""),
              std::string::npos);
}

} // namespace
