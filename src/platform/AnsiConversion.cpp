#include "platform/TextConversion.h"

namespace {

// Code page 0 is the system ANSI code page (CP_ACP on Windows).
constexpr unsigned ANSI_CODE_PAGE = 0;

} // namespace

std::u16string AnsiToWide(const std::string& text) {
    return MultiByteToWide(text, ANSI_CODE_PAGE);
}

std::string WideToAnsi(const std::u16string& text) {
    return WideToMultiByte(text, ANSI_CODE_PAGE);
}
