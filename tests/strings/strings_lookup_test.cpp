/*
 * Checks how a WindowsStringsMgr chooses a text and who owns its tables. A lookup tries the table
 * registered for the exact language id, then the default table, and at last hands back the key
 * pointer it was given. The tests pass tables made with new to SetTable and never delete them; a
 * static count of destructions shows when the manager does.
 */
#include "strings/WindowsStrings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using WindowsStrings::CHINESE_SIMPLIFIED_ID;
using WindowsStrings::DEFAULT_LANGUAGE_ID;
using WindowsStrings::WindowsStringsMap;
using WindowsStrings::WindowsStringsMgr;

namespace {

using Entries = std::initializer_list<std::pair<const char16_t*, const char16_t*>>;

// A small table that counts its destructions, to see who frees it.
class CountedTable : public WindowsStringsMap {
  public:
    explicit CountedTable(Entries entries) {
        for (const auto& [key, text] : entries) {
            Set(key, text);
        }
    }
    ~CountedTable() override { ++destroyed; }
    static inline int destroyed = 0;
};

class LookupTest : public testing::Test {
  protected:
    // The count is static and carries over from test to test, so it starts again at zero here.
    void SetUp() override { CountedTable::destroyed = 0; }

    void RegisterBothTables() {
        m_manager.SetTable(DEFAULT_LANGUAGE_ID, new CountedTable({{u"MAINDLG_CLEAR", u"Clea&r"},
                                                                  {u"ONLY_ENGLISH", u"E"}}));
        m_manager.SetTable(CHINESE_SIMPLIFIED_ID,
                           new CountedTable({{u"MAINDLG_CLEAR", u"清除(&R)"}}));
    }

    // Copies the text so that tests compare content. Tests about the pointer itself call the
    // manager directly.
    std::u16string Lookup(uint16_t languageId, const char16_t* key) const {
        return m_manager.Lookup(languageId, key);
    }

    WindowsStringsMgr m_manager;
};

TEST_F(LookupTest, ExactLanguageIdFindsItsTable) {
    RegisterBothTables();
    EXPECT_EQ(Lookup(2052, u"MAINDLG_CLEAR"), u"清除(&R)");
}

// All 16 bits are compared: other Chinese variants are served in English.
TEST_F(LookupTest, OtherLanguageIdsFallBackToTheDefaultTable) {
    RegisterBothTables();
    // 2052 is 0x0804, so 0x0404, 0x0C04 and 0x1004 share its low byte; a comparison of that byte
    // alone would serve them Chinese.
    for (const uint16_t id : {1033, 1028, 4100, 0x0C04, 0x0404, 0x1004, 0}) {
        EXPECT_EQ(Lookup(id, u"MAINDLG_CLEAR"), u"Clea&r") << "language id " << id;
    }
}

TEST_F(LookupTest, KeyOnlyInTheDefaultTableGivesEnglishUnderChinese) {
    RegisterBothTables();
    EXPECT_EQ(Lookup(2052, u"ONLY_ENGLISH"), u"E");
}

TEST_F(LookupTest, MissingKeyGivesTheVeryPointerPassedIn) {
    RegisterBothTables();
    // A named array gives the key one known address. Comparing char16_t pointers compares
    // addresses, while two equal literals need not share one.
    const char16_t key[] = u"NO_SUCH_KEY";
    EXPECT_EQ(m_manager.Lookup(2052, key), key);
    EXPECT_EQ(m_manager.Lookup(1033, key), key);
}

TEST_F(LookupTest, KeysAreCaseSensitive) {
    RegisterBothTables();
    const char16_t key[] = u"maindlg_clear";
    EXPECT_EQ(m_manager.Lookup(2052, key), key);
}

TEST_F(LookupTest, WithoutTablesEveryKeyComesBack) {
    const char16_t key[] = u"MAINDLG_CLEAR";
    EXPECT_EQ(m_manager.Lookup(2052, key), key);
    EXPECT_EQ(m_manager.Lookup(DEFAULT_LANGUAGE_ID, key), key);
}

TEST_F(LookupTest, WithoutADefaultTableOtherLanguagesGetTheKey) {
    m_manager.SetTable(CHINESE_SIMPLIFIED_ID, new CountedTable({{u"MAINDLG_CLEAR", u"清除(&R)"}}));
    const char16_t key[] = u"MAINDLG_CLEAR";
    EXPECT_EQ(m_manager.Lookup(1033, key), key);
}

// Callers keep the pointer, so it must be the table's own text, which lives as
// long as the manager, not a copy.
TEST_F(LookupTest, TextIsTheRegisteredTablesOwn) {
    auto* chinese = new CountedTable({{u"MAINDLG_CLEAR", u"清除(&R)"}});
    m_manager.SetTable(CHINESE_SIMPLIFIED_ID, chinese);
    const char16_t* text = m_manager.Lookup(2052, u"MAINDLG_CLEAR");
    EXPECT_EQ(text, chinese->Find(u"MAINDLG_CLEAR"));
    EXPECT_EQ(std::u16string(text), u"清除(&R)");
}

TEST_F(LookupTest, SecondRegistrationReplacesAndFreesTheOldTable) {
    m_manager.SetTable(2052, new CountedTable({{u"K", u"old"}}));
    m_manager.SetTable(2052, new CountedTable({{u"K", u"new"}}));
    // The manager is still alive, so the one destruction is the replaced table's.
    EXPECT_EQ(CountedTable::destroyed, 1);
    EXPECT_EQ(Lookup(2052, u"K"), u"new");
}

TEST_F(LookupTest, RegisteringTheSameTableAgainKeepsIt) {
    auto* table = new CountedTable({{u"K", u"kept"}});
    m_manager.SetTable(2052, table);
    // Freeing the old table before noticing that it is also the new one would leave the manager
    // with a dangling pointer, which the lookup below would follow.
    m_manager.SetTable(2052, table);
    EXPECT_EQ(CountedTable::destroyed, 0);
    EXPECT_EQ(Lookup(2052, u"K"), u"kept");
}

TEST(ManagerLifetimeTest, ManagerFreesEveryTableItOwns) {
    CountedTable::destroyed = 0;
    {
        // The inner scope ends the manager before the count is read.
        WindowsStringsMgr manager;
        manager.SetTable(DEFAULT_LANGUAGE_ID, new CountedTable({}));
        manager.SetTable(CHINESE_SIMPLIFIED_ID, new CountedTable({}));
    }
    EXPECT_EQ(CountedTable::destroyed, 2);
}

} // namespace
