#pragma once
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

// Every path of a drop list (CF_HDROP), in order, each read at its full
// length: a path cut short could name another file. An entry without a path
// reads as an empty one. The list stays the caller's to release.
std::vector<std::u16string> DroppedPaths(HDROP drop);
