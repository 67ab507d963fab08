#include "platform/TextConversion.h"

// Without system code pages the narrow encoding is UTF-8: the ANSI code page
// (0) and CP_UTF8 both mean it; any other code page fails like an unknown
// one does on Windows, giving empty text.
namespace {

constexpr unsigned ANSI_CODE_PAGE = 0;
constexpr unsigned UTF8_CODE_PAGE = 65001;

bool IsUtf8CodePage(unsigned codePage) {
    return codePage == ANSI_CODE_PAGE || codePage == UTF8_CODE_PAGE;
}

} // namespace

std::u16string MultiByteToWide(const std::string& text, unsigned codePage) {
    if (!IsUtf8CodePage(codePage)) {
        return {};
    }
    return Utf8ToUtf16(text.substr(0, text.find('\0')));
}

std::string WideToMultiByte(const std::u16string& text, unsigned codePage) {
    if (!IsUtf8CodePage(codePage)) {
        return {};
    }
    return Utf16ToUtf8(text);
}
