#include "platform/UserInterfaceLanguage.h"

#include <cstdlib>
#include <string_view>

namespace {

constexpr uint16_t ENGLISH_UNITED_STATES_ID = 1033;
constexpr uint16_t CHINESE_SIMPLIFIED_PRC_ID = 2052;
constexpr std::string_view CHINESE_SIMPLIFIED_LOCALE = "zh_CN";

// The locale that decides the language of messages, by the usual precedence.
std::string_view MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

} // namespace

// Stands in for the Windows interface language: a zh_CN locale is Chinese
// (Simplified, PRC), every other locale English (United States).
uint16_t ReadUserInterfaceLanguage() {
    return MessagesLocale().starts_with(CHINESE_SIMPLIFIED_LOCALE) ? CHINESE_SIMPLIFIED_PRC_ID
                                                                   : ENGLISH_UNITED_STATES_ID;
}
