#pragma once
#include <string>

#ifndef _WIN32
// The process's current folder with a trailing separator, or empty when it
// cannot be told: a relative path's names are judged from it, since where
// ".." leads depends on it.
std::u16string CurrentFolder();
#endif
