#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The bytes in order, each as two upper-case hexadecimal digits.
std::string HexText(const uint8_t* bytes, size_t count);
