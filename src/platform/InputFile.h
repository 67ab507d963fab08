#pragma once
#include "platform/FileError.h"

#include <cstdint>
#include <string>

// Paths this long or longer are refused without asking the system.
constexpr size_t MAX_INPUT_PATH = 260;

// On POSIX, files of at least this length take a shared lock while open, the
// stand-in for Windows' sharing rule: a writer that holds an exclusive lock
// keeps such a file out (a sharing violation), and while it is read in
// pieces no such writer gets in. A shorter file is read whole by one read of
// the hashing's blocks, which a lock could make no more whole, so it costs
// no lock call.
constexpr uint64_t SHARED_LOCK_MIN_LENGTH = 1024 * 1024;

// A file opened for reading only: other readers are allowed, writers are not
// (on POSIX, see SHARED_LOCK_MIN_LENGTH).
class InputFile {
  public:
    explicit InputFile(std::u16string path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool Open(FileError* error = nullptr);
    void Close();
    bool IsOpen() const { return m_open; }
    const std::u16string& Path() const { return m_path; }
    // The length of the open file; on POSIX as it was when opened.
    bool GetLength(uint64_t& length, FileError* error = nullptr) const;
    // Reads up to n bytes; count 0 means end of file.
    bool Read(void* buffer, uint32_t n, uint32_t& count, FileError* error = nullptr);

    // Last-write time of `path` by name, in seconds since 1970 UTC.
    static bool GetModifiedTime(const std::u16string& path, int64_t& time);
    // Last-write time of the open file: on POSIX as it was when opened, with
    // no call to the system; on Windows the path's, by name.
    bool GetModifiedTime(int64_t& time) const;

    // Up to n bytes from `offset` (on POSIX never past the length the file
    // had when opened), without moving the read position; fewer when a read
    // fails.
    size_t ReadAt(uint64_t offset, void* buffer, size_t n) const;

  private:
    void Fail(FileError* error, FileErrorCause cause) const;

    std::u16string m_path;
#ifdef _WIN32
    void* m_file = nullptr;
#else
    int m_file = -1;
    // What the open learnt about the file anyway, so that its metadata costs
    // no further call.
    uint64_t m_length = 0;
    int64_t m_modifiedTime = 0;
#endif
    bool m_open = false;
};

// Lets the calling thread open and close files without waiting for the
// process's other threads where the system allows it: on Linux every open and
// close takes the one lock of the process's table of open files, for which
// many threads opening small files at once spend most of their time waiting.
// Descriptors the thread opens afterwards are its own, so it hands no open
// InputFile to another thread.
void OpenFilesForThisThreadOnly();

// Local time "%Y-%m-%d %H:%M", or empty when it cannot be formatted.
std::u16string FormatModifiedTime(int64_t time);
