#pragma once
#include <cstdint>

// The user's interface language as a Windows LANGID.
uint16_t ReadUserInterfaceLanguage();
