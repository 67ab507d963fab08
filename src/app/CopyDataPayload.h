#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The argument text of a WM_COPYDATA payload from any process: UTF-16
// little-endian up to its first NUL, never read beyond byteCount bytes. No
// NUL means the text ends with the data; an odd last byte is ignored; a null
// pointer or zero size is an empty text.
std::u16string CopyDataText(const void* data, size_t byteCount);

// The paths of a payload: its argument text split into tokens, blank tokens
// (only spaces, tabs and line breaks) dropped, the others kept untrimmed.
std::vector<std::u16string> CopyDataPaths(const void* data, size_t byteCount);
