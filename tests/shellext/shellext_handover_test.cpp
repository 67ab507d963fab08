// Invoking the menu item starts the real Tallo.exe and hands it the whole
// selection: one window shows a block for every selected path, with digests
// checked against values computed by other tools.
#include "BuiltShellExt.h"
#include "MessageBoxWatcher.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "platform/win/RegistryKey.h"
#include "platform/win/WideText.h"
#include "res/resource.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ScratchClassesRoot.h"
#include "support/ExpectedVersion.h"
#include "support/KnownDigests.h"
#include "support/TextSearch.h"
#include "win/KernelHandles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace WindowProbe;

namespace {

constexpr DWORD TIMEOUT_MS = 300000;

std::vector<HWND> TalloWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            wchar_t name[8] = {};
            GetClassNameW(window, name, 8);
            if (lstrcmpW(name, L"#32770") == 0 &&
                Text(window).rfind(u"Tallo - " EXPECTED_CAPTION_VERSION u" - ", 0) == 0) {
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The result text's blocks by the path on their name line.
std::map<std::u16string, std::u16string> BlocksByPath(const std::u16string& text) {
    std::map<std::u16string, std::u16string> blocks;
    const std::u16string name = u"Name: ";
    size_t start = 0;
    for (size_t end = text.find(u"\r\n\r\n"); end != std::u16string::npos;
         start = end + 4, end = text.find(u"\r\n\r\n", start)) {
        const std::u16string block = text.substr(start, end - start);
        const size_t lineEnd = block.find(u"\r\n");
        if (block.rfind(name, 0) == 0) {
            blocks[block.substr(name.size(), lineEnd - name.size())] = block;
        }
    }
    return blocks;
}

class HandOver : public testing::Test {
  protected:
    HandOver() {
        SetRegistryString(WriteEntryKeys(classes.Root()).get(), SHELL_EXT_PROGRAM_PATH_VALUE,
                          ProgramPath());
    }
    ~HandOver() override {
        for (const HWND window : TalloWindows()) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        WaitUntil([] { return TalloWindows().empty(); }, TIMEOUT_MS);
    }

    // Invokes the item by offset and reads the one window's finished text.
    std::u16string InvokeAndReadResult(const std::vector<std::u16string>& paths, UINT offset = 0) {
        UniqueCom<IContextMenu> handler = CreateHandlerFor(paths);
        EXPECT_NE(handler, nullptr);
        if (handler == nullptr) {
            return {};
        }
        CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(offset);
        EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)),
                  S_OK);
        handler.reset();
        EXPECT_TRUE(library.WaitUntilUnloadable());
        const std::vector<HWND> windows = TalloWindows();
        EXPECT_EQ(windows.size(), 1u);
        if (windows.size() != 1) {
            return {};
        }
        EXPECT_TRUE(WaitUntil([&] { return IsRunFinished(windows[0]); }, TIMEOUT_MS));
        return ItemText(windows[0], IDC_RESULT_VIEW);
    }

    CComApartment apartment;
    RegisteredShellExt library;
    ScratchClassesRoot classes;
    TestFiles files;
};

TEST_F(HandOver, OneWindowShowsEverySelectedPathUnchanged) {
    const std::u16string blanks = files.Write(u"a file  with blanks .txt", "abc");
    const std::u16string chinese = files.Write(u"快速的狐狸.txt", QUICK_FOX_TEXT);
    const std::u16string outsideTheBasicPlane = files.Write(u"\U0001D11E clef.txt", "");
    const std::u16string folder = files.Folder() + u"\\a folder";
    CreateDirectoryW(reinterpret_cast<const wchar_t*>(folder.c_str()), nullptr);
    const std::u16string longPath = files.Folder() + u"\\" + std::u16string(250, u'n') + u".txt";

    const std::u16string text =
        InvokeAndReadResult({blanks, chinese, outsideTheBasicPlane, folder, longPath});

    const std::map<std::u16string, std::u16string> blocks = BlocksByPath(text);
    EXPECT_EQ(blocks.size(), 5u);
    ASSERT_EQ(blocks.count(blanks), 1u);
    EXPECT_TRUE(EndsWith(blocks.at(blanks), ABC_DIGEST_LINES_LOWER));
    ASSERT_EQ(blocks.count(chinese), 1u);
    EXPECT_TRUE(EndsWith(blocks.at(chinese), QUICK_FOX_DIGEST_LINES_LOWER));
    ASSERT_EQ(blocks.count(outsideTheBasicPlane), 1u);
    EXPECT_TRUE(EndsWith(blocks.at(outsideTheBasicPlane), EMPTY_DIGEST_LINES_LOWER));
    // The program decides what it can open; the paths reach it unchanged.
    EXPECT_EQ(blocks.count(folder), 1u);
    EXPECT_EQ(blocks.count(longPath), 1u);
}

// The second item hands the lists over to be checked: one window shows
// their report.
TEST_F(HandOver, CheckWithTalloShowsTheListsReportInOneWindow) {
    files.Write(u"a b.txt", "abc");
    files.Write(u"快速的狐狸.txt", QUICK_FOX_TEXT);
    const std::u16string sums = files.Write(u"SHA256SUMS", ABC_SHA256_ASCII "  a b.txt\n");
    const std::u16string sfv = files.Write(u"fox.sfv", "\xE5\xBF\xAB\xE9\x80\x9F\xE7\x9A\x84\xE7"
                                                       "\x8B\x90\xE7\x8B\xB8.txt 414FA339\n");
    EXPECT_EQ(InvokeAndReadResult({sums, sfv}, 1),
              u"Checksum file: " + sums +
                  u"\r\nOK  a b.txt  "
                  u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\r\n\r\n"
                  u"Checksum file: " +
                  sfv +
                  u"\r\nOK  快速的狐狸.txt  414fa339\r\n\r\n"
                  u"2 OK, 0 FAILED, 0 missing, 0 lines not understood\r\nAll files match.\r\n");
}

// With two files the second item compares them: their blocks, then the verdict.
TEST_F(HandOver, CompareWithTalloEndsWithTheVerdictInOneWindow) {
    const std::u16string a = files.Write(u"setup.exe", "abc");
    const std::u16string b = files.Write(u"快速的狐狸.exe", "abc");
    const std::u16string text = InvokeAndReadResult({a, b}, 1);
    EXPECT_EQ(BlocksByPath(text).size(), 2u);
    const std::u16string verdict = u"Identical: " + a + u" and " + b +
                                   u" have the same size and the same MD5, SHA-1, SHA-256 and "
                                   u"CRC-32.\r\n";
    EXPECT_TRUE(EndsWith(text, verdict));
}

// Far more than a command line could carry (32,767 characters).
TEST_F(HandOver, TwoThousandPathsReachOneWindowComplete) {
    std::vector<std::u16string> paths;
    for (int i = 0; i < 2000; ++i) {
        const std::string number = std::to_string(i);
        paths.push_back(files.Write(u"selected file number " +
                                        std::u16string(number.begin(), number.end()) + u".txt",
                                    "abc"));
    }
    size_t listLength = 0;
    for (const std::u16string& path : paths) {
        listLength += path.size() + 3;
    }
    ASSERT_GT(listLength, 32767u);

    const std::map<std::u16string, std::u16string> blocks =
        BlocksByPath(InvokeAndReadResult(paths));

    EXPECT_EQ(blocks.size(), paths.size());
    for (const std::u16string& path : paths) {
        ASSERT_EQ(blocks.count(path), 1u);
        EXPECT_TRUE(EndsWith(blocks.at(path), ABC_DIGEST_LINES_LOWER));
    }
}

// A program the test holds at its start, as a slow start would hold it, and
// while it takes the list, as a busy window would.
class HeldProgram : public testing::Test {
  protected:
    HeldProgram() {
        SetEnvironmentVariableW(L"TALLO_TEST_START_EVENT", START_EVENT);
        SetEnvironmentVariableW(L"TALLO_TEST_RECEIVED_LIST", Wide(ReceivedListPath()));
        SetRegistryString(WriteEntryKeys(classes.Root()).get(), SHELL_EXT_PROGRAM_PATH_VALUE,
                          HeldProgramPath());
    }

    static std::u16string HeldProgramPath() {
        return ProgramFolder() + u"\\" HELD_PROGRAM_FROM_PROGRAM_FOLDER;
    }

    std::u16string ReceivedListPath() const { return files.Folder() + u"\\received.txt"; }

    // Empty until the program has taken a list.
    std::u16string ReadReceivedList() const {
        const UniqueHandle file(CreateFileW(Wide(ReceivedListPath()), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) {
            return {};
        }
        std::u16string text(GetFileSize(file.get(), nullptr) / sizeof(char16_t), u'\0');
        DWORD read = 0;
        ReadFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(char16_t)), &read,
                 nullptr);
        return text;
    }

    static constexpr wchar_t START_EVENT[] = L"TalloTestHeldStart";
    CComApartment apartment;
    RegisteredShellExt library;
    ScratchClassesRoot classes;
    TestFiles files;
    UniqueHandle start{CreateEventW(nullptr, TRUE, FALSE, START_EVENT)};
};

// Twenty thousand paths, 1.7 MB: Wine's WM_COPYDATA between processes stops
// somewhere below 2.6 MB, which Windows does not.
TEST_F(HeldProgram, TheInvokeReturnsAtOnceAndTheWholeListArrivesOnceTheWindowIsThere) {
    std::vector<std::u16string> paths;
    std::u16string expected = u"7\n";
    for (int i = 0; i < 20000; ++i) {
        const std::string number = std::to_string(i);
        paths.push_back(u"C:\\users\\Public\\selected file " +
                        std::u16string(number.begin(), number.end()) + u".txt");
        expected += (i == 0 ? u"\"" : u" \"") + paths.back() + u"\"";
    }
    UniqueCom<IContextMenu> handler = CreateHandlerFor(paths);
    ASSERT_NE(handler, nullptr);
    MessageBoxWatcher watcher;

    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0);
    invocation.nShow = SW_SHOWMINNOACTIVE;
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)), S_OK);
    handler.reset();
    EXPECT_EQ(library.CanUnloadNow(), S_FALSE) << "the hand-over is still waiting";

    SetEvent(start.get());
    ASSERT_TRUE(library.WaitUntilUnloadable());
    EXPECT_TRUE(watcher.Stop().empty());
    EXPECT_EQ(ReadReceivedList(), expected);
}

// The machine's hive of a caller in a process of its own, whose classes hold
// the entry: a key below the test's scratch keys, which the caller reaches
// through the real HKEY_CURRENT_USER (this process's own is a scratch one),
// gone with them. The real machine's classes register the library too, for
// the component model, but name no program.
class CallerClassesRoot {
  public:
    CallerClassesRoot(const ScratchClassesRoot& scratch, const std::u16string& programPath)
        : m_name(scratch.Name() + u"\\" + CALLER_KEY) {
        const UniqueRegistryKey classes = CreateRegistryKey(
            scratch.Scratch(), std::u16string(CALLER_KEY) + u"\\Software\\Classes", KEY_ALL_ACCESS);
        SetRegistryString(WriteEntryKeys(classes.get()).get(), SHELL_EXT_PROGRAM_PATH_VALUE,
                          programPath);
    }

    const std::u16string& Name() const { return m_name; }

  private:
    static constexpr char16_t CALLER_KEY[] = u"caller";
    std::u16string m_name;
};

// Runs the caller with its arguments, each in double quotes, to its end; its
// exit code, the invoke's answer.
HRESULT RunCaller(const std::vector<std::u16string>& arguments) {
    std::u16string commandLine;
    for (const std::u16string& argument : arguments) {
        commandLine += commandLine.empty() ? u"\"" : u" \"";
        commandLine += argument;
        commandLine += u'"';
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(commandLine.data()), nullptr, nullptr,
                        FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return HRESULT_FROM_WIN32(GetLastError());
    }
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.get(), TIMEOUT_MS) != WAIT_OBJECT_0) {
        // Held by a box it shows, say: it would outlive the test.
        TerminateProcess(process.get(), static_cast<UINT>(E_ABORT));
        return E_ABORT;
    }
    if (!GetExitCodeProcess(process.get(), &exitCode)) {
        return E_ABORT;
    }
    return static_cast<HRESULT>(exitCode);
}

// A caller that asks for a synchronous invoke and ends right after it: the
// list has reached the window before the invoke returned.
TEST_F(HeldProgram, ASynchronousInvokeHandsTheListOverBeforeItReturns) {
    SetEvent(start.get());
    const CallerClassesRoot callerClasses(classes, HeldProgramPath());
    const std::u16string caller = ProgramFolder() + u"\\" INVOKES_AND_EXITS_FROM_PROGRAM_FOLDER;

    EXPECT_EQ(RunCaller({caller, callerClasses.Name(), LibraryPath(),
                         u"C:\\users\\Public\\a file with blanks.txt",
                         u"C:\\users\\Public\\快速的狐狸.txt"}),
              S_OK);
    EXPECT_EQ(ReadReceivedList(), u"1\n\"C:\\users\\Public\\a file with blanks.txt\" "
                                  u"\"C:\\users\\Public\\快速的狐狸.txt\"");
}

// The window stops answering on taking the list until the test lets it go.
class HeldAnswer : public HeldProgram {
  protected:
    HeldAnswer() { SetEnvironmentVariableW(L"TALLO_TEST_ANSWER_EVENT", ANSWER_EVENT); }
    ~HeldAnswer() override {
        SetEnvironmentVariableW(L"TALLO_TEST_ANSWER_EVENT", nullptr);
        // The program takes the list once let go, and then ends.
        SetEvent(answer.get());
        WaitUntil([&] { return !ReadReceivedList().empty(); }, TIMEOUT_MS);
    }

    static constexpr wchar_t ANSWER_EVENT[] = L"TalloTestHeldAnswer";
    UniqueHandle answer{CreateEventW(nullptr, TRUE, FALSE, ANSWER_EVENT)};
};

// Well beyond the hand-over's own limit for an answer (half a minute), well
// below the held window's hold.
constexpr DWORD BUSY_WINDOW_BOUND_MS = 120000;

// A window that does not answer pins neither the hand-over nor the library:
// the hand-over gives up, says so once, and the library may unload while the
// window is still held.
TEST_F(HeldAnswer, TheHandOverGivesUpOnAWindowThatDoesNotAnswerAndSaysSo) {
    SetEvent(start.get());
    UniqueCom<IContextMenu> handler = CreateHandlerFor({u"C:\\users\\Public\\held.txt"});
    ASSERT_NE(handler, nullptr);
    MessageBoxWatcher watcher;

    CMINVOKECOMMANDINFOEX invocation = InvocationByOffset(0);
    EXPECT_EQ(handler->InvokeCommand(reinterpret_cast<CMINVOKECOMMANDINFO*>(&invocation)), S_OK);
    handler.reset();

    EXPECT_TRUE(WaitUntil([&] { return library.CanUnloadNow() == S_OK; }, BUSY_WINDOW_BOUND_MS));
    EXPECT_EQ(ReadReceivedList(), u"") << "the window was let go too early";
    const std::vector<MessageBoxWatcher::Box> boxes = watcher.Stop();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Tallo is busy and did not take the selected items in time. It "
                             u"may still show them once it answers; if it does not, choose them "
                             u"again.");
}

} // namespace
