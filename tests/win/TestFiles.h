#pragma once
#include <windows.h>

#include <string>

// Files for the window tests, in a private folder that is removed with them.
class TestFiles {
  public:
    TestFiles();
    ~TestFiles();
    TestFiles(const TestFiles&) = delete;
    TestFiles& operator=(const TestFiles&) = delete;

    const std::u16string& Folder() const { return m_folder; }
    // A file with the given bytes; returns its full path.
    std::u16string Write(const std::u16string& name, const std::string& bytes) const;

  private:
    std::u16string m_folder;
};
