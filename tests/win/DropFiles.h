#pragma once
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

// A drop as the shell builds it: DROPFILES followed by wide paths, each ended
// by a NUL, the list by another. The receiver releases it with DragFinish.
HDROP BuildDrop(const std::vector<std::u16string>& paths);
