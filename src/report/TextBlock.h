#pragma once
#include "engine/Algorithms.h"
#include "report/ResultSink.h"

#include <array>
#include <cstddef>
#include <string>

// A text hashed as a file's bytes would be: its first characters as the view
// shows them, its length, and the four digests of its UTF-8 bytes.
struct HashedText {
    std::u16string start;
    size_t characters = 0;
    size_t utf8Bytes = 0;
    std::array<std::u16string, RECORDED_COUNT> digests; // upper case
};

// At most this many characters of the text head its block.
inline constexpr size_t TEXT_START_CHARACTERS = 40;

// Hashes the text's UTF-8 bytes as they are.
HashedText HashTextBytes(const std::string& utf8);
// CR LF and a lone CR become LF, as a text written on Unix holds them.
std::u16string LineEndsAsLf(const std::u16string& text);
// The block, in the form of a file's: the text's start, its length, the
// digests as links in the chosen case, and an empty line.
void RenderTextBlock(const HashedText& text, bool upperCase, ResultSink& view);
