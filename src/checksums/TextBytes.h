#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// A text read from a file, as the bytes a digest or a packet reader takes.
inline std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
