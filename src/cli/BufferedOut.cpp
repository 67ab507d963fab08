/*
 * Gathers two kinds of output in separate buffers, of which at most one holds anything: adding to
 * one first flushes the other, which keeps the order of the calls.
 */
#include "cli/BufferedOut.h"

#include "cli/Console.h"

BufferedOut::BufferedOut() : m_atOnce(OutIsTerminal()) {}

void BufferedOut::Add(const std::u16string& text) {
    if (!m_lines.empty()) {
        Flush();
    }
    m_text += text;
    // The limit is in bytes: 65536 makes 32768 UTF-16 units.
    if (m_atOnce || m_text.size() >= FLUSH_AT / sizeof(char16_t)) {
        Flush();
    }
}

void BufferedOut::AddLines(const std::string& lines) {
    if (!m_text.empty()) {
        Flush();
    }
    m_lines += lines;
    if (m_atOnce || m_lines.size() >= FLUSH_AT) {
        Flush();
    }
}

void BufferedOut::Flush() {
    if (!m_text.empty()) {
        WriteOut(m_text);
        m_text.clear();
    }
    if (!m_lines.empty()) {
        WriteOutLines(m_lines);
        m_lines.clear();
    }
}
