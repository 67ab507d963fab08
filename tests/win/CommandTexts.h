/*
 * Supplies the expected texts that tests compare with what the dialog shows. Each function asks
 * ExpectChinese at the time of the call, so one test body serves both languages. Some texts are
 * pieced together from a query or from the version and host macros, which have to be string
 * literals for the pieces to join at compile time.
 */
#pragma once
#include "LanguageTexts.h"
#include "support/ExpectedVersion.h"

#include <cctype>
#include <string>

// Texts of the commands' results in the language of this run, written down
// from the product's string list rather than read from the tables under test.
inline std::u16string VerifyHeader(const std::u16string& query) {
    // The query goes in unchanged between fixed lines, each ended by \r\n, and the header ends
    // with an empty line, so results are expected to follow directly.
    return ExpectChinese() ? u"在结果中搜索\r\nHash 值: " + query + u"\r\n\r\n匹配的结果:\r\n\r\n"
                           : u"Verify\r\nHash: " + query + u"\r\n\r\nResult:\r\n\r\n";
}
inline std::u16string NothingFound() {
    return ExpectChinese() ? u"无匹配结果" : u"Nothing Found";
}
inline std::u16string ClearCaption() {
    // The ampersand is part of the expected caption: it marks the access key, and a window's text
    // is read back with it.
    return ExpectChinese() ? u"清除(&R)" : u"Clea&r";
}
inline std::u16string ClearVerifyCaption() {
    return ExpectChinese() ? u"清除验证(&R)" : u"Clea&r Verify";
}
inline std::u16string AddCaption() {
    return ExpectChinese() ? u"添加右键菜单" : u"Add to Context Menu";
}
inline std::u16string RemoveCaption() {
    return ExpectChinese() ? u"移除右键菜单" : u"Remove Context Menu";
}
inline std::u16string AddedForTheUser() {
    return ExpectChinese() ? u"仅为当前用户添加" : u"Added for you only";
}
inline std::u16string AddFailed() {
    return ExpectChinese() ? u"添加失败" : u"Add Failed";
}
inline std::u16string RemoveSucceeded() {
    return ExpectChinese() ? u"移除成功" : u"Remove Succeeded";
}
inline std::u16string HashMenuCopyText() {
    return ExpectChinese() ? u"复制哈希值" : u"Copy hash value";
}
inline std::u16string HashMenuWebText() {
    return ExpectChinese() ? u"搜索 百度" : u"Search Google";
}
inline std::u16string AboutTitle() {
    return ExpectChinese() ? u"关于 Tallo" : u"About Tallo";
}
inline std::u16string AboutFirstLine() {
    return ExpectChinese() ? u"文件Tallo计算器 " EXPECTED_VERSION u" x64"
                           : u"Tallo: Files' Hash Calculator " EXPECTED_VERSION u" x64";
}
// The Chinese table writes the site's host with a capital first letter.
inline std::u16string AboutLinkText() {
    // The empty u"" prefix turns the host macro's literal into a char16_t one by concatenation.
    std::u16string host = u"" TALLO_SITE_HOST;
    if (ExpectChinese()) {
        // Only the first letter changes, so a host such as abc.org would be expected as Abc.org.
        host[0] = static_cast<char16_t>(std::toupper(host[0]));
    }
    return u"<a>" + host + u"</a>";
}
inline std::u16string VerifyTitle() {
    return ExpectChinese() ? u"验证" : u"Verify";
}
