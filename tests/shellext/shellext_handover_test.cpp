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
        const UniqueRegistryKey key =
            CreateRegistryKey(HKEY_CLASSES_ROOT, ShellExtHandlerKey(), KEY_WRITE);
        SetRegistryString(key.get(), SHELL_EXT_PROGRAM_PATH_VALUE, ProgramPath());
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

// A program held at its start by the test, as a slow start would hold it: the
// invoke returns while the program has no window yet, the library stays
// loaded while the hand-over waits, and the list arrives whole once the
// window is there, with the show command the caller asked for.
class HeldStart : public testing::Test {
  protected:
    HeldStart() {
        SetEnvironmentVariableW(L"TALLO_TEST_START_EVENT", START_EVENT);
        SetEnvironmentVariableW(L"TALLO_TEST_RECEIVED_LIST", Wide(ReceivedListPath()));
        const UniqueRegistryKey key =
            CreateRegistryKey(HKEY_CLASSES_ROOT, ShellExtHandlerKey(), KEY_WRITE);
        SetRegistryString(key.get(), SHELL_EXT_PROGRAM_PATH_VALUE,
                          ProgramFolder() + u"\\" HELD_START_FROM_PROGRAM_FOLDER);
    }

    std::u16string ReceivedListPath() const { return files.Folder() + u"\\received.txt"; }

    std::u16string ReadReceivedList() const {
        const UniqueHandle file(CreateFileW(Wide(ReceivedListPath()), GENERIC_READ, 0, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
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
TEST_F(HeldStart, TheInvokeReturnsAtOnceAndTheWholeListArrivesOnceTheWindowIsThere) {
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

} // namespace
