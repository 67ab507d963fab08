#include "strings/UIStrings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

std::atomic<int> g_languageReads{0};

} // namespace

// Stands in for the platform's reader at link time: it counts the reads and
// stays inside the initialisation long enough for the other thread to arrive.
uint16_t ReadUserInterfaceLanguage() {
    ++g_languageReads;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return WindowsStrings::CHINESE_SIMPLIFIED_ID;
}

namespace {

// The first calls of the process: this program holds this one test only.
TEST(StringsInitialisationTest, TwoThreadsCallingFirstTogetherInitialiseOnce) {
    const char16_t key[] = u"FILE_STRING";
    // A spinning start gate: std::latch lost its wake-up under Wine here.
    std::atomic<int> arrived{0};
    const char16_t* texts[2] = {};
    uint16_t languageIds[2] = {};
    auto firstCall = [&](int n) {
        ++arrived;
        while (arrived.load() < 2) {
            std::this_thread::yield();
        }
        texts[n] = WindowsStrings::GetString(key);
        languageIds[n] = WindowsStrings::GetLanguageId();
    };
    std::thread first(firstCall, 0);
    std::thread second(firstCall, 1);
    first.join();
    second.join();

    EXPECT_EQ(g_languageReads.load(), 1);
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
