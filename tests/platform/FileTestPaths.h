/*
 * Builds paths of an exact length for limit tests and fills files with text.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// A path below `base` of exactly `length` UTF-16 units, its directories made.
inline std::filesystem::path PathOfLength(const std::filesystem::path& base, size_t length) {
    constexpr size_t LONGEST_NAME = 200;
    constexpr size_t DIRECTORY_NAME = 100;
    std::filesystem::path path = base;
    // Each round adds 101 units until the rest fits in one name. With a 40-unit base and length
    // 259, 40 + 1 + 200 = 241 is too short, so one directory makes 141 and a 117-unit name
    // completes 259.
    while (path.u16string().size() + 1 + LONGEST_NAME < length) {
        path /= std::string(DIRECTORY_NAME, 'd');
        std::filesystem::create_directory(path);
    }
    return path / std::string(length - path.u16string().size() - 1, 'f');
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the function returns.
    std::ofstream(path, std::ios::binary) << text;
}
