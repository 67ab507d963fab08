#include "strings/UIStrings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

std::atomic<int> g_languageReads{0};
// The second thread has begun its first call, and has returned from it.
std::atomic<bool> g_secondCalling{false};
std::atomic<bool> g_secondReturned{false};
// Set when the second thread returned while the first was still inside the
// initialisation: it would have seen a half-made manager.
std::atomic<bool> g_returnedDuringInitialisation{false};

// Long enough for any scheduler to run the second thread into the strings
// manager; a correct manager keeps it waiting there, so a passing run always
// waits this long and never depends on which thread is faster.
constexpr auto HOLD_LIMIT = std::chrono::seconds(1);

} // namespace

// Stands in for the platform's reader at link time. The first reader holds
// the initialisation open until the second thread is inside its own first
// call, and then until that call either comes in here too (a second read) or
// returns (it did not wait for the initialisation), or the limit passes.
uint16_t ReadUserInterfaceLanguage() {
    if (++g_languageReads == 1) {
        while (!g_secondCalling.load()) {
            std::this_thread::yield();
        }
        const auto limit = std::chrono::steady_clock::now() + HOLD_LIMIT;
        while (g_languageReads.load() == 1 && !g_secondReturned.load() &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        g_returnedDuringInitialisation = g_secondReturned.load();
    }
    return WindowsStrings::CHINESE_SIMPLIFIED_ID;
}

namespace {

// The first calls of the process: this program holds this one test only.
TEST(StringsInitialisationTest, TwoThreadsCallingFirstTogetherInitialiseOnce) {
    const char16_t key[] = u"FILE_STRING";
    const char16_t* texts[2] = {};
    uint16_t languageIds[2] = {};
    std::thread first([&] {
        texts[0] = WindowsStrings::GetString(key);
        languageIds[0] = WindowsStrings::GetLanguageId();
    });
    // Only once the first is inside the initialisation.
    while (g_languageReads.load() == 0) {
        std::this_thread::yield();
    }
    std::thread second([&] {
        g_secondCalling = true;
        texts[1] = WindowsStrings::GetString(key);
        g_secondReturned = true;
        languageIds[1] = WindowsStrings::GetLanguageId();
    });
    first.join();
    second.join();

    EXPECT_EQ(g_languageReads.load(), 1);
    EXPECT_FALSE(g_returnedDuringInitialisation.load());
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(texts[n], key) << "no table is registered yet";
        EXPECT_EQ(languageIds[n], WindowsStrings::CHINESE_SIMPLIFIED_ID);
    }

    RegisterUIStrings();
    std::u16string later;
    std::thread([&] { later = WindowsStrings::GetString(key); }).join();
    EXPECT_EQ(later, u"文件");
    EXPECT_EQ(g_languageReads.load(), 1);
}

} // namespace
