#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The whole text of a small file beside a list (a signature, a key); nullopt
// when it cannot be read or is longer than `maxBytes`.
std::optional<std::string> ReadSmallFile(const std::u16string& path, uint32_t maxBytes);
