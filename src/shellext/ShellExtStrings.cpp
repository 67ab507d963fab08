/*
 * Registers both tables before the first lookup, once even when several threads arrive together.
 */
#include "shellext/ShellExtStrings.h"

#include "strings/UIStrings.h"

#include <mutex>

const char16_t* ShellExtText(const char16_t* key) {
    static std::once_flag registered;
    std::call_once(registered, RegisterUIStrings);
    return WindowsStrings::GetString(key);
}
