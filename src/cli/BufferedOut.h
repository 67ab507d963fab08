#pragma once
#include <string>

// Standard output gathered into writes of about 64 KiB when it is a file or
// a pipe, where a write per file would cost a system call each; a terminal
// gets each text at once. What is held is written by Flush, at the latest
// when the buffer goes.
class BufferedOut {
  public:
    BufferedOut();
    ~BufferedOut() { Flush(); }
    BufferedOut(const BufferedOut&) = delete;
    BufferedOut& operator=(const BufferedOut&) = delete;

    // Text as for WriteOut.
    void Add(const std::u16string& text);
    // Lines as for WriteOutLines.
    void AddLines(const std::string& lines);
    void Flush();

  private:
    static constexpr size_t FLUSH_AT = 64 * 1024;

    const bool m_atOnce;
    std::u16string m_text;
    std::string m_lines;
};
