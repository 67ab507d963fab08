#pragma once
#include <windows.h>

// Whether the process runs at a higher integrity level than this one, as a
// program marked to run as administrator does beside Explorer: the system
// then drops the messages this process sends to its windows. False when
// either level cannot be read.
bool RunsAboveThisProcess(HANDLE process);
