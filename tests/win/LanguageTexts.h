#pragma once
#include "strings/WindowsStrings.h"

#include <cstdlib>
#include <string>

// The interface language this test program was started for (ctest sets
// TALLO_TEST_LANGUAGE together with the locale that makes Wine report it).
inline uint16_t ExpectedLanguage() {
    const char* language = std::getenv("TALLO_TEST_LANGUAGE");
    return static_cast<uint16_t>(language ? std::atoi(language) : 1033);
}

inline bool ExpectChinese() {
    return ExpectedLanguage() == WindowsStrings::CHINESE_SIMPLIFIED_ID;
}

// Texts of both tables, written down from the product's string list rather
// than read from the tables under test.
inline std::u16string HintText() {
    return ExpectChinese() ? u"将文件拖入或点击打开，开始计算。"
                           : u"Drag files here or click open to start calculate.";
}
inline std::u16string WaitingText() {
    return ExpectChinese() ? u"准备开始计算。" : u"Prepare to start calculation.";
}
inline std::u16string OpenCaption() {
    return ExpectChinese() ? u"打开(&O)..." : u"&Open...";
}
inline std::u16string StopCaption() {
    return ExpectChinese() ? u"停止(&S)" : u"&Stop";
}
inline std::u16string NameLabel() {
    return ExpectChinese() ? u"文件名:" : u"Name:";
}
inline std::u16string ModifiedLabel() {
    return ExpectChinese() ? u"修改日期:" : u"Modified Date:";
}
inline std::u16string SecondText() {
    return ExpectChinese() ? u"秒" : u"s";
}
inline std::u16string NotAFileText(const std::u16string& path) {
    return path + (ExpectChinese() ? u"：不是文件" : u": not a file");
}
