// The window's decisions without the window: intake, the delayed start, the
// runs' ends, the enabled commands and the saved lines. The worker and the
// list reader are held at known points through the presenter's outlets.
#include "app/WindowPresenter.h"

#include "strings/UIStrings.h"
#include "support/KnownDigests.h"
#include "support/SignedListFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
constexpr auto DEADLINE = 30s;

struct Posted {
    WorkerNotice notice;
    int value;
};

// What the worker and the reader post, as the window's queue holds it; either
// thread can be held in its post until the test lets it go.
class Outbox {
  public:
    void Post(WorkerNotice notice, int value) {
        std::unique_lock lock(m_mutex);
        if (m_lose == notice) {
            m_lose.reset();
            m_lost = true;
            m_changed.notify_all();
            return;
        }
        m_notices.push_back({notice, value});
        m_changed.notify_all();
        if (m_holdWorker && notice == WorkerNotice::TextChanged) {
            m_holdWorker = false;
            Hold(lock);
        }
    }
    void ListsRead() {
        std::unique_lock lock(m_mutex);
        m_listsRead = true;
        m_changed.notify_all();
        if (std::exchange(m_holdReader, false)) {
            Hold(lock);
        }
    }
    // The next worker text notice, or the reader's post, keeps its thread.
    void HoldWorkerAtItsFirstText() { m_holdWorker = true; }
    void HoldReader() { m_holdReader = true; }
    // The next post of this notice fails, as a full queue refuses it.
    void LoseNext(WorkerNotice notice) { m_lose = notice; }
    bool WaitUntilLost() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, DEADLINE, [&] { return m_lost; });
    }
    // A notice already queued, or nothing.
    std::optional<Posted> Queued() {
        const std::lock_guard lock(m_mutex);
        if (m_notices.empty()) {
            return std::nullopt;
        }
        const Posted next = m_notices.front();
        m_notices.pop_front();
        return next;
    }
    // Fails the test instead of hanging it.
    bool WaitUntilHeld() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, DEADLINE, [&] { return m_held; });
    }
    void Release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    std::optional<Posted> Next() {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, DEADLINE, [&] { return !m_notices.empty(); })) {
            return std::nullopt;
        }
        const Posted next = m_notices.front();
        m_notices.pop_front();
        return next;
    }
    bool WaitForListsRead() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, DEADLINE,
                                  [&] { return std::exchange(m_listsRead, false); });
    }

  private:
    void Hold(std::unique_lock<std::mutex>& lock) {
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Posted> m_notices;
    bool m_listsRead = false;
    bool m_holdWorker = false;
    bool m_holdReader = false;
    std::optional<WorkerNotice> m_lose;
    bool m_lost = false;
    bool m_held = false;
    bool m_released = false;
};

class WindowPresenterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { RegisterUIStrings(); }

    // The worker is let go before the presenter stops and collects it.
    ~WindowPresenterTest() override { m_outbox.Release(); }

    std::u16string FileOf(const std::string& name, const std::string& content) {
        return m_dir.Write(name, std::vector<uint8_t>(content.begin(), content.end()));
    }
    ScreenUpdate Start(const std::u16string& hint, StartupRequest startup) {
        return m_presenter.Start(hint, std::move(startup));
    }
    // The view's text, kept as the window keeps it: from each change.
    std::u16string Text() {
        if (const std::optional<TextChange> change = m_presenter.TakeChange()) {
            m_shownText.resize(change->from);
            m_shownText += change->text;
        }
        return m_shownText;
    }
    // Hands the posted notices to the presenter until the run's end; the
    // answer to the end notice.
    ScreenUpdate RunToEnd() {
        for (;;) {
            const std::optional<Posted> next = m_outbox.Next();
            if (!next) {
                ADD_FAILURE() << "the run did not end";
                return {};
            }
            ScreenUpdate update = m_presenter.Notice(next->notice, next->value, ++m_now, false);
            if (next->notice == WorkerNotice::Finished || next->notice == WorkerNotice::Stopped) {
                return update;
            }
        }
    }
    // The answer to a call made while the worker is held: a call that waits
    // for the worker fails the test, which then lets the worker go.
    ScreenUpdate AnswerWithoutWaiting(const std::function<ScreenUpdate()>& call) {
        std::future<ScreenUpdate> answer = std::async(std::launch::async, call);
        if (answer.wait_for(DEADLINE) != std::future_status::ready) {
            ADD_FAILURE() << "the window waited for a worker that had not ended";
            m_outbox.Release();
        }
        return answer.get();
    }
    ScreenUpdate HashText(const std::u16string& text, bool lineEndsAsLf) {
        EXPECT_TRUE(m_presenter.HashText(text, lineEndsAsLf).accepted);
        if (!m_outbox.WaitForListsRead()) {
            ADD_FAILURE() << "the text was not hashed";
            return {};
        }
        return m_presenter.TextHashed();
    }
    ScreenUpdate ReadLists() {
        if (!m_outbox.WaitForListsRead()) {
            ADD_FAILURE() << "the lists were not read";
            return {};
        }
        return m_presenter.ListsRead(++m_now);
    }

    TempDir m_dir;
    Outbox m_outbox;
    std::optional<std::u16string> m_clipboard;
    std::u16string m_shownText;
    uint64_t m_now = 1000;
    WindowPresenter m_presenter{
        {.workerNotice = [this](WorkerNotice notice, int value) { m_outbox.Post(notice, value); },
         .listsRead = [this] { m_outbox.ListsRead(); },
         .clipboardText = [this] { return m_clipboard; },
         // The text's hashing thread posts as the list reader does.
         .textHashed = [this] { m_outbox.ListsRead(); }},
        0,
        ContextMenuButton()};
};

TEST_F(WindowPresenterTest, ARunShowsItsBlocksAndItsEndTheTimeTheBarAndTheEnabledCommands) {
    Start(u"Drop files here.", {});
    const ScreenUpdate started = m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now);
    EXPECT_TRUE(started.accepted);
    EXPECT_TRUE(started.runStarted);
    EXPECT_EQ(started.elapsedTimer, TimerChange::Start);
    ASSERT_TRUE(started.controls);
    EXPECT_TRUE(started.controls->running);
    EXPECT_EQ(started.controls->enabled, (EnabledCommands{false, false, false}));

    const ScreenUpdate ended = RunToEnd();
    EXPECT_EQ(ended.progress, 99);
    EXPECT_EQ(ended.elapsedTimer, TimerChange::Stop);
    EXPECT_TRUE(ended.publish);
    ASSERT_TRUE(ended.controls);
    EXPECT_FALSE(ended.controls->running);
    EXPECT_EQ(ended.controls->enabled, (EnabledCommands{true, true, true}));
    EXPECT_TRUE(ended.focusOpen);
    EXPECT_NE(Text().find(ABC_MD5_LOWER), std::u16string::npos) << "the hint gave way";
    EXPECT_EQ(Text().find(u"Drop files here."), std::u16string::npos);
}

// Files hashed beside their publisher's lists: after the blocks, each file a
// list names with its verdict and the list's signature; a case switch keeps
// the report; a folder without lists shows the blocks alone.
TEST_F(WindowPresenterTest, ListsBesideTheFilesAreCheckedAfterTheBlocks) {
    const std::string b2sumOfAbc = // b2sum of "abc": the list's name decides nothing
        "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
        "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923";
    const std::u16string iso = FileOf("ubuntu.iso", "abc");
    FileOf("other.iso", "abd");
    FileOf("SHA256SUMS", std::string(ABC_SHA256_ASCII) + " *ubuntu.iso\n" +
                             std::string(ABC_SHA256_ASCII) + " *other.iso\n" +
                             std::string(ABC_SHA256_ASCII) + " *not-hashed.iso\n");
    FileOf("SHA256SUMS.gpg", "\x89\x01\x33");
    FileOf("ubuntu.iso.DIGESTS", b2sumOfAbc + "  ubuntu.iso\n");
    ASSERT_TRUE(
        m_presenter.TakeFiles({iso, m_dir.Write("other.iso", {'a', 'b', 'd'})}, m_now).accepted);
    RunToEnd();
    const std::u16string text = Text();
    const size_t report = text.find(u"Checksum file:");
    ASSERT_NE(report, std::u16string::npos) << std::string(text.begin(), text.end());
    EXPECT_LT(text.find(ABC_MD5_LOWER), report) << "the blocks come first, as ever";
    const std::u16string after = text.substr(report);
    EXPECT_NE(after.find(u"SHA256SUMS\r\nSignature (OpenPGP, SHA256SUMS.gpg): not checked"),
              std::u16string::npos);
    EXPECT_NE(
        after.find(u"OK  ubuntu.iso  " + std::u16string(ABC_SHA256_ASCII, ABC_SHA256_ASCII + 64)),
        std::u16string::npos);
    EXPECT_NE(after.find(u"FAILED  other.iso"), std::u16string::npos);
    EXPECT_EQ(after.find(u"not-hashed.iso"), std::u16string::npos) << "only the files hashed";
    EXPECT_NE(after.find(u"ubuntu.iso.DIGESTS\r\nOK  ubuntu.iso  " +
                         std::u16string(b2sumOfAbc.begin(), b2sumOfAbc.end()) + u"  (BLAKE2b-512)"),
              std::u16string::npos)
        << "what a list beside needs is computed in the same read";
    EXPECT_NE(after.find(u"NOT all files match."), std::u16string::npos);

    m_presenter.SwitchCase();
    EXPECT_NE(Text().find(u"FAILED  other.iso"), std::u16string::npos) << "rendered again";

    const TempDir plain;
    const std::u16string lone = plain.Write("lone.bin", {'a', 'b', 'c'});
    ASSERT_TRUE(m_presenter.TakeFiles({lone}, m_now).accepted);
    RunToEnd();
    const std::u16string blocks = Text();
    EXPECT_GT(blocks.find(u"lone.bin"), text.size()) << "its block follows";
    EXPECT_EQ(blocks.rfind(u"Checksum file:"), text.rfind(u"Checksum file:"))
        << "no report for a folder without lists";
}

// The elapsed-time tick publishes text that no notice did, but within the
// throttle, whose interval grows with what painting the view cost.
TEST_F(WindowPresenterTest, TheTickPublishesOnlyWhenTheThrottleAllows) {
    m_outbox.HoldWorkerAtItsFirstText();
    ASSERT_TRUE(
        m_presenter.TakeFiles({FileOf("a.txt", "a"), FileOf("b.txt", "b")}, m_now).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    // Notices up to the held one, handled as if more were waiting: none publishes.
    const auto handleUpToText = [&](uint64_t now) {
        for (std::optional<Posted> next = m_outbox.Next(); next; next = m_outbox.Next()) {
            EXPECT_FALSE(m_presenter.Notice(next->notice, next->value, now, true).publish);
            if (next->notice == WorkerNotice::TextChanged) {
                return;
            }
        }
        ADD_FAILURE() << "no text notice";
    };
    handleUpToText(1000);
    EXPECT_TRUE(m_presenter.Tick(1000, true).publish);
    m_presenter.Painted(100);
    m_outbox.Release();
    handleUpToText(1100);
    EXPECT_FALSE(m_presenter.Tick(1100, true).publish);
    EXPECT_FALSE(m_presenter.Tick(1499, true).publish);
    EXPECT_TRUE(m_presenter.Tick(1500, true).publish);
    EXPECT_FALSE(m_presenter.Tick(2100, true).publish) << "nothing new";
    RunToEnd();
}

// Intake is refused while a run is active, a box is open or lists are read,
// and the refused files never reach a run.
TEST_F(WindowPresenterTest, IntakeIsRefusedDuringARunUnderABoxAndWhileListsAreRead) {
    const std::u16string other = FileOf("other.txt", "other");
    {
        const auto box = m_presenter.BoxOpen();
        EXPECT_FALSE(m_presenter.Enabled().intake);
        EXPECT_FALSE(m_presenter.TakeFiles({other}, m_now).accepted);
        EXPECT_FALSE(m_presenter.CheckLists({other}).accepted);
    }

    m_outbox.HoldReader();
    const std::string line = std::string(ABC_SHA256_ASCII) + "  abc.txt\n";
    FileOf("abc.txt", "abc");
    ASSERT_TRUE(m_presenter.CheckLists({FileOf("abc.sha256", line)}).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    EXPECT_FALSE(m_presenter.Enabled().intake);
    EXPECT_FALSE(m_presenter.TakeFiles({other}, m_now).accepted);
    m_outbox.Release();

    m_outbox.HoldWorkerAtItsFirstText();
    EXPECT_TRUE(ReadLists().runStarted);
    EXPECT_FALSE(m_presenter.TakeFiles({other}, m_now).accepted);
    EXPECT_FALSE(m_presenter.CheckLists({other}).accepted);
    RunToEnd();
    EXPECT_EQ(Text().find(u"other.txt"), std::u16string::npos);
    EXPECT_TRUE(m_presenter.Enabled().intake);
}

// A command posted during a run finds Save and Copy checksum lines disabled
// and reads no record: the worker appends to them without a lock.
TEST_F(WindowPresenterTest, SaveAndCopyLinesWaitForTheRunsEnd) {
    const std::u16string abc = FileOf("abc.txt", "abc");
    m_outbox.HoldWorkerAtItsFirstText();
    ASSERT_TRUE(m_presenter.TakeFiles({abc, FileOf("b.txt", "b")}, m_now).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    m_outbox.Release();
    bool written = false;
    const auto write = [&](const std::u16string&, const std::string&) { return written = true; };
    EXPECT_FALSE(m_presenter.ProposedChecksumFile());
    EXPECT_FALSE(m_presenter.CopyChecksumLines().clipboard);
    EXPECT_FALSE(
        m_presenter.SaveChecksumFile(m_dir.Write("out.sha256", 0), 0, write, m_now).status);
    EXPECT_FALSE(written);
    RunToEnd();

    const ScreenUpdate copied = m_presenter.CopyChecksumLines();
    ASSERT_TRUE(copied.clipboard);
    EXPECT_NE(copied.clipboard->find(ABC_SHA256_LOWER u"  abc.txt"), std::u16string::npos);
    std::string saved;
    const std::u16string target = (m_dir.Path() / "sums.sha256").u16string();
    const ScreenUpdate answer = m_presenter.SaveChecksumFile(
        target, 0,
        [&](const std::u16string& path, const std::string& bytes) {
            saved = bytes;
            return path == target;
        },
        m_now);
    EXPECT_NE(saved.find(ABC_SHA256_ASCII "  abc.txt"), std::string::npos);
    EXPECT_EQ(answer.status, u"Saved sums.sha256 (lines: 2).");
}

// SHA-512 of "abc", as FIPS 180-4's example gives it.
#define ABC_SHA512_ASCII                                                                           \
    "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"                             \
    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"

// A save of a digest the records lack reads every file again: the records
// and the text start over with the same files, each shown once, and the file
// is written at the run's end. The records then hold it: the next save
// writes at once.
TEST_F(WindowPresenterTest, ASaveOfAFurtherDigestHashesTheFilesAgainAndWritesAtItsEnd) {
    const std::u16string abc = FileOf("abc.txt", "abc");
    const std::u16string missing = (m_dir.Path() / "missing.txt").u16string();
    ASSERT_TRUE(m_presenter.TakeFiles({abc, missing}, m_now).accepted);
    RunToEnd();
    std::vector<std::string> written;
    const std::u16string target = (m_dir.Path() / "sums.sha512").u16string();
    const auto write = [&](const std::u16string& path, const std::string& bytes) {
        written.push_back(bytes);
        return path == target;
    };
    EXPECT_TRUE(m_presenter.SaveChecksumFile(target, 0, write, m_now).runStarted);
    EXPECT_TRUE(written.empty());
    const ScreenUpdate ended = RunToEnd();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], ABC_SHA512_ASCII "  abc.txt\r\n");
    EXPECT_EQ(ended.status, u"Saved sums.sha512 (lines: 1; failed files left out: 1).");
    const std::u16string text = Text();
    EXPECT_NE(text.find(ABC_MD5_LOWER), std::u16string::npos);
    EXPECT_EQ(text.find(ABC_MD5_LOWER), text.rfind(ABC_MD5_LOWER)) << "abc.txt shown twice";

    EXPECT_FALSE(m_presenter.SaveChecksumFile(target, 0, write, m_now).runStarted);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[1], written[0]);
}

// A stopped run writes nothing, and the status line says so.
TEST_F(WindowPresenterTest, ASaveWhoseRunIsStoppedWritesNothing) {
    ASSERT_TRUE(m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now).accepted);
    RunToEnd();
    bool written = false;
    const auto write = [&](const std::u16string&, const std::string&) { return written = true; };
    m_outbox.HoldWorkerAtItsFirstText();
    const std::u16string target = (m_dir.Path() / "sums.b2").u16string();
    ASSERT_TRUE(m_presenter.SaveChecksumFile(target, 0, write, m_now).runStarted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    EXPECT_TRUE(m_presenter.StopRun());
    m_outbox.Release();
    EXPECT_EQ(RunToEnd().status, u"Stopped: sums.b2 was not saved.");
    EXPECT_FALSE(written);
}

// The start-up files start at the timer's tick, after a box closes; another
// intake's run takes their place, also once it has ended.
TEST_F(WindowPresenterTest, TheDelayedStartRunsTheStartupFilesOnlyIfNoOtherIntakeCame) {
    const std::u16string startup = FileOf("startup.txt", "abc");
    EXPECT_EQ(Start(u"hint", {false, {startup}}).delayedStartTimer, TimerChange::Start);
    {
        const auto box = m_presenter.BoxOpen();
        const ScreenUpdate waiting = m_presenter.DelayedStartTick(m_now);
        EXPECT_EQ(waiting.delayedStartTimer, TimerChange::Keep);
        EXPECT_FALSE(waiting.runStarted);
    }
    const ScreenUpdate tick = m_presenter.DelayedStartTick(m_now);
    EXPECT_TRUE(tick.runStarted);
    EXPECT_EQ(tick.delayedStartTimer, TimerChange::Stop);
    RunToEnd();
    EXPECT_NE(Text().find(u"startup.txt"), std::u16string::npos);
}

TEST_F(WindowPresenterTest, ADelayedStartAfterAnotherIntakesRunStartsNothing) {
    Start(u"hint", {false, {FileOf("startup.txt", "abc")}});
    ASSERT_TRUE(m_presenter.TakeFiles({FileOf("dropped.txt", "x")}, m_now).runStarted);
    RunToEnd();
    const ScreenUpdate tick = m_presenter.DelayedStartTick(m_now);
    EXPECT_FALSE(tick.runStarted);
    EXPECT_EQ(tick.delayedStartTimer, TimerChange::Stop);
    EXPECT_EQ(Text().find(u"startup.txt"), std::u16string::npos);
    EXPECT_EQ(Text().find(u"dropped.txt"), Text().rfind(u"dropped.txt")) << "one run only";
}

// A start-up check whose lists name no file shows its report at once; no run
// starts, now or at a tick, and intake is open again.
TEST_F(WindowPresenterTest, AStartupCheckWhoseListsNameNoFileReportsAtOnce) {
    const std::u16string list = FileOf("empty.sha256", "");
    const ScreenUpdate started = Start(u"hint", {true, {list}});
    EXPECT_EQ(started.delayedStartTimer, TimerChange::Keep);
    EXPECT_FALSE(m_presenter.Enabled().intake) << "while the list is read";
    const ScreenUpdate read = ReadLists();
    EXPECT_FALSE(read.runStarted);
    EXPECT_EQ(read.publish, ViewScroll::None);
    EXPECT_NE(Text().find(u"empty.sha256"), std::u16string::npos);
    EXPECT_FALSE(m_presenter.DelayedStartTick(m_now).runStarted);
    EXPECT_TRUE(m_presenter.Enabled().intake);
    ASSERT_TRUE(read.controls);
    EXPECT_EQ(read.controls->clearCaptionKey, std::u16string_view(u"MAINDLG_CLEAR_VERIFY"));
}

// A check's report joins each line to its own file's record.
TEST_F(WindowPresenterTest, AStartupCheckRunsExactlyItsListsFiles) {
    FileOf("abc.txt", "abc");
    const std::string lines = std::string(ABC_SHA256_ASCII) + "  abc.txt\n" +
                              std::string(ABC_SHA256_ASCII) + "  gone.txt\n";
    Start(u"hint", {true, {FileOf("sums.sha256", lines)}});
    EXPECT_TRUE(ReadLists().runStarted);
    RunToEnd();
    const std::u16string report = Text();
    EXPECT_NE(report.find(u"OK  abc.txt"), std::u16string::npos);
    EXPECT_NE(report.find(u"MISSING  gone.txt"), std::u16string::npos);
}

// A check with a key names the signature's verdict in the report; a key that
// is none starts nothing, and the status line says why.
TEST_F(WindowPresenterTest, ACheckWithAKeyReportsTheSignature) {
    const ScreenUpdate refused =
        m_presenter.CheckListsWithKey({FileOf("SHA256", SIGNED_LIST)}, u"not a key");
    EXPECT_FALSE(refused.accepted);
    EXPECT_EQ(refused.status,
              u"Not a minisign, signify or OpenPGP public key: nothing was checked.");
    EXPECT_TRUE(m_presenter.Enabled().intake);

    FileOf("a.txt", "abc");
    const std::u16string key = FileOf("k.pub", SIGNIFY_KEY);
    const std::u16string list = FileOf("SHA256.sig", std::string(SIGNIFY_HEADER) + SIGNED_LIST);
    ASSERT_TRUE(m_presenter.CheckListsWithKey({list}, key).accepted);
    EXPECT_TRUE(ReadLists().runStarted);
    RunToEnd();
    const std::u16string report = Text();
    EXPECT_NE(report.find(u"Signature (signify): good, key 8FBD353CE3FAC3E0."),
              std::u16string::npos)
        << std::string(report.begin(), report.end());
    EXPECT_NE(report.find(u"OK  a.txt"), std::u16string::npos);
    EXPECT_NE(report.find(u"All files match."), std::u16string::npos);
}

TEST_F(WindowPresenterTest, TheCaseSwitchWaitsForTheRunAndIsShownByTheCheckBox) {
    const ScreenUpdate upper = m_presenter.SwitchCase();
    ASSERT_TRUE(upper.controls);
    EXPECT_TRUE(upper.controls->upperCase);
    m_outbox.HoldWorkerAtItsFirstText();
    m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    const ScreenUpdate refused = m_presenter.SwitchCase();
    EXPECT_FALSE(refused.publish);
    EXPECT_TRUE(m_presenter.UpperCase());
    m_outbox.Release();
    RunToEnd();
    EXPECT_NE(Text().find(ABC_MD5), std::u16string::npos) << "hashed in the case chosen";
}

// A close during a run stops it and is due at its end; Clear then empties
// the text, the records and the run's displays.
TEST_F(WindowPresenterTest, ACloseDuringARunIsDueAtItsStoppedEnd) {
    m_outbox.HoldWorkerAtItsFirstText();
    m_presenter.TakeFiles({FileOf("a.txt", "a"), FileOf("b.txt", "b")}, m_now);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    EXPECT_FALSE(m_presenter.RequestClose());
    EXPECT_FALSE(m_presenter.Clear().publish) << "no Clear during a run";
    m_outbox.Release();
    const ScreenUpdate ended = RunToEnd();
    EXPECT_TRUE(ended.closeNow);
    EXPECT_EQ(ended.progress, 0);
    EXPECT_EQ(ended.elapsed, u"");

    const ScreenUpdate cleared = m_presenter.Clear();
    EXPECT_EQ(cleared.publish, ViewScroll::None);
    EXPECT_EQ(cleared.speed, u"");
    EXPECT_EQ(Text(), u"");
    EXPECT_FALSE(m_presenter.Enabled().save);
}

// A run's end comes once, from its worker; an end notice while no run is
// active (another message with the notice's number, say) shows nothing.
TEST_F(WindowPresenterTest, AnEndNoticeWithoutARunChangesNothing) {
    Start(u"hint", {});
    for (const WorkerNotice end : {WorkerNotice::Finished, WorkerNotice::Stopped}) {
        const ScreenUpdate update = m_presenter.Notice(end, 0, m_now, false);
        EXPECT_FALSE(update.elapsed);
        EXPECT_FALSE(update.progress);
        EXPECT_FALSE(update.status);
        EXPECT_FALSE(update.publish);
    }
    EXPECT_EQ(Text(), u"hint");
}

// Anyone may post a message of the notices' number: a forged end neither
// ends the run nor waits for its worker, and Stop still stops the run.
TEST_F(WindowPresenterTest, AForgedEndNoticeNeitherEndsTheRunNorWaitsForItsWorker) {
    m_outbox.HoldWorkerAtItsFirstText();
    ASSERT_TRUE(
        m_presenter.TakeFiles({FileOf("a.txt", "a"), FileOf("b.txt", "b")}, m_now).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    const ScreenUpdate forged = AnswerWithoutWaiting(
        [&] { return m_presenter.Notice(WorkerNotice::Finished, 0, m_now, false); });
    EXPECT_FALSE(forged.elapsed);
    EXPECT_FALSE(forged.progress);
    EXPECT_FALSE(m_presenter.Enabled().idle) << "the run goes on";
    EXPECT_TRUE(m_presenter.StopRun());
    m_outbox.Release();
    const ScreenUpdate ended = RunToEnd();
    EXPECT_EQ(ended.elapsed, u"") << "stopped";
    EXPECT_EQ(ended.progress, 0);
    EXPECT_TRUE(m_presenter.Enabled().idle);
}

// A forged "stopped" during the run a save waits for drops nothing: the file
// is written at the run's real end.
TEST_F(WindowPresenterTest, AForgedStopDuringASavesRunKeepsTheSave) {
    ASSERT_TRUE(m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now).accepted);
    RunToEnd();
    std::vector<std::string> written;
    const auto write = [&](const std::u16string&, const std::string& bytes) {
        written.push_back(bytes);
        return true;
    };
    m_outbox.HoldWorkerAtItsFirstText();
    const std::u16string target = (m_dir.Path() / "sums.sha512").u16string();
    ASSERT_TRUE(m_presenter.SaveChecksumFile(target, 0, write, m_now).runStarted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    const ScreenUpdate forged = AnswerWithoutWaiting(
        [&] { return m_presenter.Notice(WorkerNotice::Stopped, 0, m_now, false); });
    EXPECT_FALSE(forged.status);
    m_outbox.Release();
    EXPECT_EQ(RunToEnd().status, u"Saved sums.sha512 (lines: 1).");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], ABC_SHA512_ASCII "  abc.txt\r\n");
}

// A full queue refuses a post: a run whose end notice was lost ends at the
// next tick that finds no notice waiting, with its text and its time.
TEST_F(WindowPresenterTest, ARunWhoseEndNoticeWasLostEndsAtTheNextTick) {
    m_outbox.LoseNext(WorkerNotice::Finished);
    ASSERT_TRUE(m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilLost());
    EXPECT_FALSE(m_presenter.Tick(m_now + 50, true).elapsedTimer == TimerChange::Stop)
        << "notices still wait";
    while (const std::optional<Posted> queued = m_outbox.Queued()) {
        m_presenter.Notice(queued->notice, queued->value, m_now + 60, true);
    }
    const ScreenUpdate ended = m_presenter.Tick(m_now + 100, false);
    EXPECT_EQ(ended.elapsedTimer, TimerChange::Stop);
    EXPECT_EQ(ended.progress, 99);
    EXPECT_TRUE(m_presenter.Enabled().idle);
    EXPECT_NE(Text().find(ABC_MD5_LOWER), std::u16string::npos);
}

// The About box opened while Explorer's lists are read: the check's run waits
// for the box and starts once it has closed.
TEST_F(WindowPresenterTest, AChecksRunWaitsForABoxOpenedDuringTheReadAndStartsWhenItCloses) {
    FileOf("abc.txt", "abc");
    const std::string line = std::string(ABC_SHA256_ASCII) + "  abc.txt\n";
    ASSERT_TRUE(m_presenter.CheckLists({FileOf("abc.sha256", line)}).accepted);
    {
        const auto box = m_presenter.BoxOpen();
        const ScreenUpdate read = ReadLists();
        EXPECT_FALSE(read.runStarted);
        EXPECT_EQ(read.delayedStartTimer, TimerChange::Start);
        EXPECT_FALSE(m_presenter.DelayedStartTick(m_now).runStarted);
    }
    const ScreenUpdate tick = m_presenter.DelayedStartTick(m_now);
    EXPECT_TRUE(tick.runStarted);
    EXPECT_EQ(tick.delayedStartTimer, TimerChange::Stop);
    RunToEnd();
    EXPECT_NE(Text().find(u"OK  abc.txt"), std::u16string::npos);
}

// While lists are read no run may start, so no save may need one: Save is
// refused and the records and the view stay.
TEST_F(WindowPresenterTest, SaveIsRefusedWhileListsAreRead) {
    ASSERT_TRUE(m_presenter.TakeFiles({FileOf("abc.txt", "abc")}, m_now).accepted);
    RunToEnd();
    const std::u16string shown = Text();
    m_outbox.HoldReader();
    const std::string line = std::string(ABC_SHA256_ASCII) + "  abc.txt\n";
    ASSERT_TRUE(m_presenter.CheckLists({FileOf("abc.sha256", line)}).accepted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    EXPECT_FALSE(m_presenter.Enabled().save);
    EXPECT_FALSE(m_presenter.ProposedChecksumFile());
    bool written = false;
    const auto write = [&](const std::u16string&, const std::string&) { return written = true; };
    const ScreenUpdate refused =
        m_presenter.SaveChecksumFile((m_dir.Path() / "sums.sha512").u16string(), 0, write, m_now);
    EXPECT_FALSE(refused.runStarted);
    EXPECT_FALSE(refused.publish);
    EXPECT_EQ(Text(), shown);
    m_outbox.Release();
    EXPECT_TRUE(ReadLists().runStarted);
    RunToEnd();
    EXPECT_FALSE(written);
    EXPECT_TRUE(m_presenter.Enabled().save);
}

// An empty or blank payload names nothing: it is refused and the start-up
// files still start.
TEST_F(WindowPresenterTest, AnIntakeThatNamesNothingIsRefusedAndKeepsTheStartupFiles) {
    Start(u"hint", {false, {FileOf("startup.txt", "abc")}});
    EXPECT_FALSE(m_presenter.TakeFiles({}, m_now).accepted);
    EXPECT_FALSE(m_presenter.CheckLists({}).accepted);
    EXPECT_TRUE(m_presenter.Enabled().intake);
    EXPECT_TRUE(m_presenter.DelayedStartTick(m_now).runStarted);
    RunToEnd();
    EXPECT_NE(Text().find(u"startup.txt"), std::u16string::npos);
}

constexpr char16_t IDENTICAL[] =
    u" have the same size and the same MD5, SHA-1, SHA-256 and CRC-32.\r\n";

// The verdict follows the blocks; a case switch keeps it and Clear takes it back.
TEST_F(WindowPresenterTest, ACompareEndsWithItsVerdictAfterTheBlocks) {
    const std::u16string a = FileOf("a.txt", "abc");
    const std::u16string b = FileOf("b.txt", "abc");
    ASSERT_TRUE(m_presenter.CompareFiles({a, b}, m_now).runStarted);
    EXPECT_TRUE(RunToEnd().publish);
    const std::u16string verdict = u"Identical: " + a + u" and " + b + IDENTICAL;
    const std::u16string shown = Text();
    ASSERT_GE(shown.size(), verdict.size());
    EXPECT_EQ(shown.substr(shown.size() - verdict.size()), verdict);
    EXPECT_NE(shown.find(ABC_MD5_LOWER), std::u16string::npos);

    m_presenter.SwitchCase();
    EXPECT_NE(Text().find(ABC_MD5), std::u16string::npos);
    EXPECT_NE(Text().find(verdict), std::u16string::npos);
    m_presenter.Clear();
    EXPECT_EQ(Text().find(u"Identical:"), std::u16string::npos);
    EXPECT_NE(Text().find(ABC_MD5), std::u16string::npos);
}

TEST_F(WindowPresenterTest, ACompareNamesTheFileNotReadAndNeverSaysIdentical) {
    const std::u16string a = FileOf("a.txt", "abc");
    const std::u16string missing = (m_dir.Path() / "missing.txt").u16string();
    ASSERT_TRUE(m_presenter.CompareFiles({a, missing, a}, m_now).runStarted);
    RunToEnd();
    const std::u16string shown = Text();
    EXPECT_NE(shown.find(u"Not compared: " + missing + u" could not be read to its end.\r\n"),
              std::u16string::npos);
    EXPECT_NE(shown.find(u"Identical: " + a + u" and " + a + IDENTICAL), std::u16string::npos);
    EXPECT_EQ(shown.find(u"Identical: " + a + u" and " + missing), std::u16string::npos);
}

TEST_F(WindowPresenterTest, AStoppedCompareGivesNoVerdict) {
    m_outbox.HoldWorkerAtItsFirstText();
    ASSERT_TRUE(m_presenter.CompareFiles({FileOf("a.txt", "abc"), FileOf("b.txt", "abc")}, m_now)
                    .runStarted);
    ASSERT_TRUE(m_outbox.WaitUntilHeld());
    EXPECT_TRUE(m_presenter.StopRun());
    m_outbox.Release();
    RunToEnd();
    EXPECT_EQ(Text().find(u"Identical"), std::u16string::npos);
    EXPECT_EQ(Text().find(u"Different"), std::u16string::npos);
}

TEST_F(WindowPresenterTest, ACompareOfOneFileStartsNothingAndSaysWhy) {
    const ScreenUpdate update = m_presenter.CompareFiles({FileOf("a.txt", "abc")}, m_now);
    EXPECT_FALSE(update.runStarted);
    EXPECT_EQ(update.status, u"Choose two or more files to compare.");
}

// Expected digests: md5sum, sha1sum, sha256sum and zlib's crc32 of the bytes.
TEST_F(WindowPresenterTest, AHashedTextsBlockFollowsWithTheDigestsOfItsLineEnds) {
    Start(u"hint", {});
    EXPECT_EQ(HashText(u"abc\r\ndef", false).publish, ViewScroll::ToEnd);
    const std::u16string crLf = u"Text: abc\\r\\ndef\r\n"
                                u"Length: 8 characters, 8 bytes in UTF-8\r\n"
                                u"MD5: ef48aeb68d58e89d00b438129a28326b\r\n"
                                u"SHA1: 19862c49e75a59361967326a651bf2fb9121e24b\r\n"
                                u"SHA256: d944691f910b45cafdf345c361e39164c64312de491914221691092c"
                                u"847e45c9\r\n"
                                u"CRC32: 8f8243d2\r\n\r\n";
    EXPECT_EQ(Text(), crLf) << "the hint gave way";
    HashText(u"abc\r\ndef", true);
    const std::u16string lf = u"Text: abc\\ndef\r\n"
                              u"Length: 7 characters, 7 bytes in UTF-8\r\n"
                              u"MD5: 4a64fcaa8e6f841c27b1b8d4614f13e4\r\n"
                              u"SHA1: 6a07139fd8d155df8e5455dc2ea4cecab6ace17e\r\n"
                              u"SHA256: d53d6b91af7caf8fe3d8021f116270137c0079d579a1e16965da80c2ed"
                              u"138ffb\r\n"
                              u"CRC32: b73be3f4\r\n\r\n";
    EXPECT_EQ(Text(), crLf + lf);
    m_presenter.SwitchCase();
    EXPECT_NE(Text().find(u"MD5: EF48AEB68D58E89D00B438129A28326B\r\n"), std::u16string::npos);
    EXPECT_NE(Text().find(u"MD5: 4A64FCAA8E6F841C27B1B8D4614F13E4\r\n"), std::u16string::npos);
}

} // namespace
