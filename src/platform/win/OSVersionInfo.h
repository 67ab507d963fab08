#pragma once
#include <windows.h>

// Fills `record` by GetVersionExW: the extended record when the platform gives
// it (`extendedObtained`), else the basic one. False when neither was given.
bool GetOSVersionInfo(OSVERSIONINFOEXW& record, bool& extendedObtained);
