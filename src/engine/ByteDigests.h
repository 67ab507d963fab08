#pragma once
#include "engine/Algorithms.h"

#include <array>
#include <string>
#include <string_view>

// The four digests of bytes held in memory, by the engines that hash files,
// fed block by block as a file's read would feed them. Upper-case
// hexadecimal, indexed as a record's.
std::array<std::u16string, RECORDED_COUNT> DigestsOfBytes(std::string_view bytes);
