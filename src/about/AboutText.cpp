#include "about/AboutText.h"

#include "TalloVersion.h"

std::u16string BuildAboutText(const std::function<std::u16string(const char16_t*)>& textOf,
                              const std::u16string& osDescription) {
    std::u16string info = textOf(u"ABOUTDLG_INFO_TITLE");
    // The program is built for x64 only, so the word is fixed.
    info += TALLO_VERSION_TEXT;
    info += u" x64\r\n";
    info += textOf(u"ABOUTDLG_INFO_RIGHT") + u"\r\n\r\n";
    info += textOf(u"ABOUTDLG_INFO_MD5") + u"\r\n";
    info += textOf(u"ABOUTDLG_INFO_SHA256") + u"\r\n";
    info += textOf(u"ABOUTDLG_INFO_CRC32") + u"\r\n";
    // The LGPL asks that a program showing copyright notices show the
    // libraries' among them.
    info += textOf(u"ABOUTDLG_INFO_LIBRARIES") + u"\r\n\r\n";
    info += textOf(u"ABOUTDLG_INFO_OSTITLE") + u"\r\n";
    info += osDescription;
    return info;
}
