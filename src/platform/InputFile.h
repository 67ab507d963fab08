#pragma once
#include "platform/FileError.h"

#include <cstdint>
#include <string>

// Paths this long or longer are refused without asking the system.
constexpr size_t MAX_INPUT_PATH = 260;

// A file opened for reading only: other readers are allowed, writers are not.
class InputFile {
  public:
    explicit InputFile(std::u16string path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Open(FileError* error = nullptr);
    void Close();
    bool IsOpen() const { return m_open; }
    bool GetLength(uint64_t& length, FileError* error = nullptr);
    // Reads up to n bytes; count 0 means end of file.
    bool Read(void* buffer, uint32_t n, uint32_t& count, FileError* error = nullptr);

    // Last-write time of `path` by name, in seconds since 1970 UTC.
    static bool GetModifiedTime(const std::u16string& path, int64_t& time);

  private:
    void Fail(FileError* error, FileErrorCause cause) const;

    std::u16string m_path;
#ifdef _WIN32
    void* m_file = nullptr;
#else
    int m_file = -1;
#endif
    bool m_open = false;
};

// Local time "%Y-%m-%d %H:%M", or empty when it cannot be formatted.
std::u16string FormatModifiedTime(int64_t time);
