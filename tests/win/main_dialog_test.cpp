// The real main dialog, run modally on its own thread and driven by messages
// from the test thread as another program would drive it.
#include "../shell/ScratchClassesRoot.h"
#include "CommandTexts.h"
#include "DialogHarness.h"
#include "DropFiles.h"
#include "HeldRead.h"
#include "TestFiles.h"
#include "WindowProbe.h"
#include "app/MainDialog.h"
#include "engine/HashJob.h"
#include "res/resource.h"
#include "support/ExpectedVersion.h"
#include "support/KnownDigests.h"
#include "support/PipeServer.h"
#include "support/TextSearch.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace WindowProbe;

namespace {

constexpr DWORD RUN_TIMEOUT_MS = 120000;

// Lower case: the Uppercase box is not ticked. Each block ends with an empty line.
constexpr char16_t ABC_DIGESTS[] = ABC_DIGEST_LINES_LOWER u"\r\n\r\n";
constexpr char16_t QUICK_FOX_DIGESTS[] = QUICK_FOX_DIGEST_LINES_LOWER u"\r\n\r\n";
// One byte more than a read block: the first read is full, so after it the
// worker looks for a stop before it reads on.
constexpr size_t HELD_FILE_SIZE = READ_BLOCK_SIZE + 1;

std::u16string ViewText(HWND dialog) {
    return ItemText(dialog, IDC_RESULT_VIEW);
}

std::u16string NameLine(const std::u16string& path) {
    return NameLabel() + u" " + path + u"\r\n";
}

// Records the result view's text after every change the dialog thread makes
// to it: a new text or an addition at its end.
class PublicationRecorder {
  public:
    explicit PublicationRecorder(DWORD threadId) {
        s_recorder = this;
        m_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, &Record, nullptr, threadId);
    }
    ~PublicationRecorder() {
        UnhookWindowsHookEx(m_hook);
        s_recorder = nullptr;
    }
    std::vector<std::u16string> Texts() const {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_texts;
    }

  private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (code == HC_ACTION && (call->message == WM_SETTEXT || call->message == EM_REPLACESEL) &&
            GetDlgCtrlID(call->hwnd) == IDC_RESULT_VIEW && s_recorder) {
            std::u16string text(static_cast<size_t>(GetWindowTextLengthW(call->hwnd)) + 1, u'\0');
            text.resize(static_cast<size_t>(GetWindowTextW(call->hwnd,
                                                           reinterpret_cast<wchar_t*>(text.data()),
                                                           static_cast<int>(text.size()))));
            const std::lock_guard<std::mutex> lock(s_recorder->m_lock);
            s_recorder->m_texts.push_back(std::move(text));
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline PublicationRecorder* s_recorder = nullptr;
    HHOOK m_hook;
    mutable std::mutex m_lock;
    std::vector<std::u16string> m_texts;
};

class MainDialogTest : public ::testing::Test {
  protected:
    // Starts a run on a file whose first read `held` keeps waiting and waits
    // until its metadata is on screen: the worker is in the middle of it.
    void StartLongRun(HWND dialog, const HeldRead& held) {
        m_heldFile = m_files.Write(u"big.bin", std::string(HELD_FILE_SIZE, 'x'));
        ASSERT_TRUE(SendFiles(dialog, QuotedList({m_heldFile})));
        ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
        ASSERT_TRUE(WaitUntil([&] { return Count(ViewText(dialog), ModifiedLabel()) == 1; },
                              RUN_TIMEOUT_MS));
    }

    TestFiles m_files;
    // The file StartLongRun holds the worker in.
    std::u16string m_heldFile;
};

TEST_F(MainDialogTest, OpensWithTheHintAndTheTextsOfTheInterfaceLanguage) {
    const ScratchClassesRoot classes;
    ASSERT_EQ(WindowsStrings::GetLanguageId(), ExpectedLanguage());
    const RunningDialog running;
    const HWND dialog = running.Window();
    EXPECT_EQ(Text(dialog), u"Tallo - " EXPECTED_CAPTION_VERSION u" - https://" TALLO_SITE_HOST);
    EXPECT_EQ(ViewText(dialog), HintText());
    EXPECT_EQ(ItemText(dialog, IDC_OPEN), OpenCaption());

    const struct {
        int id;
        const char16_t* english;
        const char16_t* chinese;
    } captions[] = {{IDC_EXIT, u"E&xit", u"退出(&X)"},
                    {IDC_ABOUT, u"&About", u"关于(&A)"},
                    {IDC_CLEAR, u"Clea&r", u"清除(&R)"},
                    {IDC_COPY, u"&Copy", u"全部复制(&C)"},
                    {IDC_VERIFY, u"&Verify", u"验证(&V)"},
                    {IDC_UPPER_LABEL, u"Uppercase", u"大写 Hash"},
                    {IDC_TIME_TITLE, u"Time Used:", u"计算时间:"}};
    for (const auto& caption : captions) {
        EXPECT_EQ(ItemText(dialog, caption.id), ExpectChinese() ? caption.chinese : caption.english)
            << caption.id;
    }
    for (const int empty : {IDC_TIME_VALUE, IDC_SPEED, IDC_CONTEXT_STATUS}) {
        EXPECT_EQ(ItemText(dialog, empty), u"") << empty;
    }
    for (const int enabled : {IDC_OPEN, IDC_CLEAR, IDC_COPY, IDC_VERIFY, IDC_UPPERCASE}) {
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, enabled))) << enabled;
    }
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(ProgressPosition(dialog), 0);
}

// The button's caption at opening follows the entry found in the registry: any
// form of it, in either scope's classes.
TEST_F(MainDialogTest, OpensWithRemoveWhenAnEntryExists) {
    const struct {
        const char16_t* key;
        EntryScope scope;
    } entries[] = {{u"*\\shellex\\ContextMenuHandlers\\KelvoShellExt", EntryScope::Machine},
                   {u"*\\shellex\\ContextMenuHandlers\\KelvoShellExt", EntryScope::User},
                   {u"*\\shell\\Hash it with Tallo\\command", EntryScope::Machine},
                   {u"*\\shell\\使用 Tallo 计算哈希\\command", EntryScope::User}};
    for (const auto& entry : entries) {
        const ScratchClassesRoot classes;
        classes.CreateKey(entry.key, entry.scope);
        const RunningDialog running;
        EXPECT_EQ(ItemText(running.Window(), IDC_CONTEXT_MENU), RemoveCaption())
            << static_cast<int>(entry.scope);
    }
}

TEST_F(MainDialogTest, CopiedFileListRunsWithResultsShownLive) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string missing = m_files.Folder() + u"\\missing.txt";
    const RunningDialog running;
    const HWND dialog = running.Window();
    const PublicationRecorder recorder(running.ThreadId());

    // The run is held in its first file until the window's own clock shows a
    // whole second, so the finished run has lasted long enough for a speed.
    const HeldRead held;
    ASSERT_EQ(SendFiles(dialog, QuotedList({abc, missing, m_files.Folder()})), TRUE);
    ASSERT_TRUE(held.WaitUntilHeld(RUN_TIMEOUT_MS));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::u16string shown = ItemText(dialog, IDC_TIME_VALUE);
            return !shown.empty() && shown != u"0 " + SecondText();
        },
        RUN_TIMEOUT_MS));
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));

    const std::u16string text = ViewText(dialog);
    EXPECT_EQ(text.rfind(NameLine(abc), 0), 0u) << "the hint is gone";
    EXPECT_NE(text.find(ABC_DIGESTS), std::u16string::npos);
    EXPECT_NE(text.find(NameLine(missing)), std::u16string::npos);
    EXPECT_NE(text.find(NameLine(m_files.Folder())), std::u16string::npos);
    EXPECT_EQ(Count(text, NameLabel() + u" "), 3u);
    EXPECT_TRUE(EndsWith(text, u"\r\n\r\n"));

    // The hint is replaced by the waiting line (or by nothing, when the size
    // pre-scan ended before the window got to it) and then by the results.
    const auto texts = recorder.Texts();
    ASSERT_FALSE(texts.empty());
    size_t first = 0;
    while (first < texts.size() &&
           (texts[first] == WaitingText() + u"\r\n" || texts[first].empty())) {
        ++first;
    }
    EXPECT_LE(first, 2u);
    for (size_t i = first; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].rfind(NameLine(abc), 0), 0u) << i;
    }
    EXPECT_EQ(texts.back(), text);

    EXPECT_EQ(ItemText(dialog, IDC_OPEN), OpenCaption());
    EXPECT_TRUE(EndsWith(ItemText(dialog, IDC_TIME_VALUE), SecondText()));
    EXPECT_NE(ItemText(dialog, IDC_TIME_VALUE), u"0 " + SecondText());
    EXPECT_TRUE(EndsWith(ItemText(dialog, IDC_SPEED), u"B/s"));
}

TEST_F(MainDialogTest, DroppedFilesRun) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const std::u16string fox = m_files.Write(u"fox.txt", QUICK_FOX_TEXT);
    const RunningDialog running;
    const HWND dialog = running.Window();

    PostMessageW(dialog, WM_DROPFILES, reinterpret_cast<WPARAM>(BuildDrop({abc, fox})), 0);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));

    const std::u16string text = ViewText(dialog);
    EXPECT_EQ(text.rfind(NameLine(abc), 0), 0u);
    EXPECT_NE(text.find(ABC_DIGESTS), std::u16string::npos);
    EXPECT_NE(text.find(NameLine(fox)), std::u16string::npos);
    EXPECT_NE(text.find(QUICK_FOX_DIGESTS), std::u16string::npos);
}

TEST_F(MainDialogTest, StartUpFilesStartByTheTimerWithEmptyTokensKept) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    // Two spaces between two quoted paths give three entries, the middle empty.
    const RunningDialog running(u"\"" + abc + u"\"  \"" + abc + u"\"");
    const HWND dialog = running.Window();

    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string text = ViewText(dialog);
    EXPECT_EQ(Count(text, ABC_DIGESTS), 2u);
    EXPECT_NE(text.find(NameLine(u"")), std::u16string::npos);
    EXPECT_EQ(Count(text, NameLabel() + u" "), 3u);
}

TEST_F(MainDialogTest, StopMidFileEndsTheTextWithAnEmptyLineAndEmptiesTheDisplays) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);
    EXPECT_EQ(ItemText(dialog, IDC_OPEN), StopCaption());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR)));

    SendMessageW(dialog, WM_COMMAND, IDC_OPEN, 0);
    SendMessageW(dialog, WM_COMMAND, IDC_OPEN, 0);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return IsIdle(dialog); }, RUN_TIMEOUT_MS));

    const std::u16string text = ViewText(dialog);
    EXPECT_TRUE(EndsWith(text, u"\r\n\r\n"));
    EXPECT_EQ(text.find(u"MD5: "), std::u16string::npos);
    EXPECT_EQ(ItemText(dialog, IDC_TIME_VALUE), u"");
    EXPECT_EQ(ItemText(dialog, IDC_SPEED), u"");
    EXPECT_EQ(ProgressPosition(dialog), 0);
    EXPECT_EQ(ItemText(dialog, IDC_OPEN), OpenCaption());
    EXPECT_TRUE(IsWindow(dialog));
}

// Anyone may post a message of the worker's notices' number: a forged end
// neither ends the run nor keeps the window waiting for the worker, and Stop
// still stops the run.
TEST_F(MainDialogTest, AForgedEndNoticeLeavesTheRunGoingAndTheWindowAnswering) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);
    DWORD_PTR ignored = 0;
    const bool answered =
        SendMessageTimeoutW(dialog, WM_UIBRIDGE, static_cast<WPARAM>(WorkerNotice::Finished), 0,
                            SMTO_NORMAL, 30000, &ignored);
    if (!answered) {
        held.Release();
    }
    ASSERT_TRUE(answered) << "the window waited for the worker";
    EXPECT_EQ(ItemText(dialog, IDC_OPEN), StopCaption());

    SendMessageW(dialog, WM_COMMAND, IDC_OPEN, 0);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return IsIdle(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(ItemText(dialog, IDC_TIME_VALUE), u"") << "stopped";
    EXPECT_EQ(ViewText(dialog).find(u"MD5: "), std::u16string::npos);
}

// A payload that names nothing is refused, and the start-up files still run.
TEST_F(MainDialogTest, AnEmptyOrBlankCopyDataIsRefused) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running(QuotedList({abc}));
    const HWND dialog = running.Window();
    COPYDATASTRUCT empty{0, 0, nullptr};
    EXPECT_EQ(SendMessageW(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&empty)), FALSE);
    EXPECT_EQ(SendFiles(dialog, u""), FALSE);
    EXPECT_EQ(SendFiles(dialog, u" \t\r\n "), FALSE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(Count(ViewText(dialog), ABC_DIGESTS), 1u);
}

// KillTimer leaves a tick that was already posted in the queue: it arrives
// after the stop has emptied the time display and must leave it empty.
TEST_F(MainDialogTest, ATickArrivingAfterAStopLeavesTheTimeEmpty) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);
    SendMessageW(dialog, WM_COMMAND, IDC_OPEN, 0);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return IsIdle(dialog); }, RUN_TIMEOUT_MS));
    ASSERT_EQ(ItemText(dialog, IDC_TIME_VALUE), u"");

    SendMessageW(dialog, WM_TIMER, TIMER_ELAPSED, 0);
    EXPECT_EQ(ItemText(dialog, IDC_TIME_VALUE), u"");
}

// A pipe's read would wait for a writer without end: a dropped pipe is
// refused as not a file and the files after it run.
TEST_F(MainDialogTest, ADroppedPipeIsNotAFile) {
    const std::u16string pipe = PrivatePipeName(u"dropped");
    // The run opens each name twice: once to count the bytes, once to read.
    const PipeServer server(pipe, 4);
    ASSERT_TRUE(server.IsListening());
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();

    PostMessageW(dialog, WM_DROPFILES, reinterpret_cast<WPARAM>(BuildDrop({pipe, abc})), 0);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));

    const std::u16string text = ViewText(dialog);
    EXPECT_EQ(text.rfind(NameLine(pipe) + NotAFileText(pipe) + u"\r\n\r\n" + NameLine(abc), 0), 0u)
        << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(ABC_DIGESTS), std::u16string::npos);
}

// The size and date lines are on screen when the read fails: the block ends
// as the name line and the error, as a failed open's does and as the case
// switch draws the record again.
TEST_F(MainDialogTest, AReadThatFailsMidFileLeavesTheNameLineAndTheError) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);

    held.ReleaseFailing(m_heldFile);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    const std::u16string block = NameLine(m_heldFile) +
                                 u"Encountered a hardware I/O error while accessing " + m_heldFile +
                                 u".\r\n\r\n";
    EXPECT_EQ(ViewText(dialog), block);

    SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_CLICK, 0, 0);
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_UPPERCASE, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(ViewText(dialog), block);
}

// Each way of closing: the close box, Escape, and the Exit button.
class CloseDuringRunTest : public MainDialogTest,
                           public ::testing::WithParamInterface<std::pair<UINT, WPARAM>> {};

TEST_P(CloseDuringRunTest, WindowStaysUntilTheRunHasEndedThenCloses) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);

    SendMessageW(dialog, GetParam().first, GetParam().second, 0);
    EXPECT_TRUE(IsWindow(dialog));
    EXPECT_FALSE(running.HasEnded());
    held.Release();
    EXPECT_TRUE(running.WaitForEnd(RUN_TIMEOUT_MS));
    EXPECT_FALSE(IsWindow(dialog));
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseDuringRunTest,
                         ::testing::Values(std::make_pair(WM_CLOSE, WPARAM{0}),
                                           std::make_pair(WM_COMMAND, WPARAM{IDCANCEL}),
                                           std::make_pair(WM_COMMAND, WPARAM{IDC_EXIT})));

TEST_F(MainDialogTest, CloseRightAfterAShortRunStartsClosesTheWindow) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    ASSERT_TRUE(SendFiles(dialog, QuotedList({abc})));
    SendMessageW(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(running.WaitForEnd(RUN_TIMEOUT_MS));
}

TEST_F(MainDialogTest, IntakeDuringARunIsRefused) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    const HeldRead held;
    StartLongRun(dialog, held);

    EXPECT_EQ(SendFiles(dialog, QuotedList({abc})), FALSE);
    const HDROP drop = BuildDrop({abc});
    SendMessageW(dialog, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    EXPECT_EQ(GlobalSize(drop), 0u) << "the refused drop was released";

    SendMessageW(dialog, WM_COMMAND, IDC_OPEN, 0);
    held.Release();
    ASSERT_TRUE(WaitUntil([&] { return IsIdle(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(Count(ViewText(dialog), NameLabel() + u" "), 1u);
}

TEST_F(MainDialogTest, CopiedDataThatIsNotAFileListStartsNothing) {
    const RunningDialog running;
    const HWND dialog = running.Window();
    EXPECT_EQ(SendFiles(dialog, u"\"C:\\a.txt\"", 1), FALSE);
    EXPECT_EQ(SendFiles(dialog, u" \t\r\n  ", 0), FALSE) << "names nothing";
    EXPECT_EQ(ViewText(dialog), HintText());
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_CLEAR)));
}

TEST_F(MainDialogTest, CopiedTextWithoutTerminatorEndsWithTheData) {
    const std::u16string abc = m_files.Write(u"abc.txt", "abc");
    const RunningDialog running;
    const HWND dialog = running.Window();
    // The path followed by junk that lies beyond cbData.
    std::u16string payload = abc + u"JUNK";
    COPYDATASTRUCT data{0, static_cast<DWORD>(abc.size() * sizeof(char16_t)), payload.data()};
    EXPECT_EQ(SendMessageW(dialog, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    ASSERT_TRUE(WaitUntil([&] { return IsRunFinished(dialog); }, RUN_TIMEOUT_MS));
    EXPECT_EQ(ViewText(dialog).rfind(NameLine(abc), 0), 0u);
    EXPECT_NE(ViewText(dialog).find(ABC_DIGESTS), std::u16string::npos);
}

} // namespace
