/*
 * Answers with the language identifier Windows reports for the user's interface.
 */
#include "platform/UserInterfaceLanguage.h"

#include <windows.h>

uint16_t ReadUserInterfaceLanguage() {
    return GetUserDefaultUILanguage();
}
