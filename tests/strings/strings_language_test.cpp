#include "strings/UIStrings.h"

#include <gtest/gtest.h>

#include <string>

using WindowsStrings::GetLanguageId;
using WindowsStrings::GetString;

// The interface language is read once per process, so every locale has a
// ctest entry of its own that runs one of these tests (GTEST_FILTER).
namespace {

TEST(InterfaceLanguage, IsChineseSimplified) {
    EXPECT_EQ(GetLanguageId(), 2052);
    RegisterUIStrings();
    EXPECT_EQ(std::u16string(GetString(u"MAINDLG_CLEAR")), u"清除(&R)");
}

TEST(InterfaceLanguage, IsEnglishUnitedStates) {
    EXPECT_EQ(GetLanguageId(), 1033);
    RegisterUIStrings();
    EXPECT_EQ(std::u16string(GetString(u"MAINDLG_CLEAR")), u"Clea&r");
}

TEST(InterfaceLanguage, IsChineseTraditionalServedInEnglish) {
    EXPECT_EQ(GetLanguageId(), 1028);
    RegisterUIStrings();
    EXPECT_EQ(std::u16string(GetString(u"MAINDLG_CLEAR")), u"Clea&r");
}

} // namespace
