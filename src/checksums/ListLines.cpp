/*
 * Splits a byte stream into lines whatever the block borders are, and hands each line to the sink
 * in UTF-8. The first three bytes are held back to choose the encoding, after which each block
 * goes to the UTF-8 or the UTF-16 path. State between blocks is the begun line, whether it was
 * cut, and half a UTF-16 unit. Finish must follow the last Feed, or an unended line is lost. The
 * view given to the sink is good only during the call.
 */
#include "checksums/ListLines.h"

#include "platform/TextConversion.h"

#include <algorithm>

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";
constexpr std::string_view UTF16LE_BOM = "\xFF\xFE";
constexpr std::string_view UTF16BE_BOM = "\xFE\xFF";

// Units of UTF-16 kept for one line: at most three UTF-8 bytes each.
constexpr size_t MAX_LINE_UNITS = MAX_LIST_LINE_BYTES / 3;

} // namespace

ListLineSplitter::ListLineSplitter(LineSink sink) : m_sink(std::move(sink)) {}

void ListLineSplitter::Feed(std::string_view bytes) {
    if (m_encoding == Encoding::Unknown) {
        // Gathers three bytes over as many calls as it takes. A UTF-16 mark uses only two of them,
        // and DecideEncoding feeds the third on as text.
        const size_t taken = std::min(bytes.size(), UTF8_BOM.size() - m_start.size());
        m_start.append(bytes.substr(0, taken));
        bytes.remove_prefix(taken);
        if (m_start.size() < UTF8_BOM.size()) {
            return;
        }
        DecideEncoding();
    }
    if (m_encoding == Encoding::Utf8) {
        FeedUtf8(bytes);
    } else {
        FeedUtf16(bytes);
    }
}

void ListLineSplitter::Finish() {
    // An input of fewer than three bytes gets here with its encoding still undecided and its bytes
    // still in m_start.
    if (m_encoding == Encoding::Unknown) {
        DecideEncoding();
    }
    if (m_oddByte) {
        AppendUnit(u'\uFFFD');
    }
    if (!m_line.empty() || !m_wideLine.empty() || m_cut) {
        EndLine();
    }
}

// Decides from the first bytes and feeds them on without their mark.
void ListLineSplitter::DecideEncoding() {
    std::string_view start = m_start;
    if (start.substr(0, UTF16LE_BOM.size()) == UTF16LE_BOM) {
        m_encoding = Encoding::Utf16Le;
        start.remove_prefix(UTF16LE_BOM.size());
    } else if (start.substr(0, UTF16BE_BOM.size()) == UTF16BE_BOM) {
        m_encoding = Encoding::Utf16Be;
        start.remove_prefix(UTF16BE_BOM.size());
    } else {
        m_encoding = Encoding::Utf8;
        if (start.substr(0, UTF8_BOM.size()) == UTF8_BOM) {
            start.remove_prefix(UTF8_BOM.size());
        }
    }
    // A copy is needed, since `start` points into m_start, which is emptied next.
    const std::string rest(start);
    m_start.clear();
    m_start.shrink_to_fit();
    if (m_encoding == Encoding::Utf8) {
        FeedUtf8(rest);
    } else {
        FeedUtf16(rest);
    }
}

// Whole lines inside the block go to the sink straight from it; only a line
// that runs into the next block is copied.
void ListLineSplitter::FeedUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            AppendToLine(bytes);
            return;
        }
        const std::string_view part = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (m_line.empty() && !m_cut && part.size() <= MAX_LIST_LINE_BYTES) {
            const bool cr = !part.empty() && part.back() == '\r';
            m_sink(cr ? part.substr(0, part.size() - 1) : part, false);
            continue;
        }
        AppendToLine(part);
        EndLine();
    }
}

void ListLineSplitter::FeedUtf16(std::string_view bytes) {
    size_t at = 0;
    if (m_oddByte && !bytes.empty()) {
        const char pair[2] = {m_pendingByte, bytes[0]};
        // Cleared before the nested call, which would otherwise take this branch again.
        m_oddByte = false;
        at = 1;
        FeedUtf16({pair, 2});
    }
    for (; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        const auto unit = static_cast<char16_t>(
            m_encoding == Encoding::Utf16Le ? first | (second << 8) : (first << 8) | second);
        if (unit == u'\n') {
            EndLine();
        } else {
            AppendUnit(unit);
        }
    }
    // Half a unit is left over; it waits for the first byte of the next block.
    if (at < bytes.size()) {
        m_oddByte = true;
        m_pendingByte = bytes[at];
    }
}

void ListLineSplitter::AppendToLine(std::string_view part) {
    // m_line never grows past the limit, so this cannot wrap. With 8190 bytes held and a part of
    // 5, room is 2: two bytes are kept and the line is marked as cut.
    const size_t room = MAX_LIST_LINE_BYTES - m_line.size();
    if (part.size() > room) {
        m_cut = true;
    }
    m_line.append(part.substr(0, room));
}

void ListLineSplitter::AppendUnit(char16_t unit) {
    if (m_wideLine.size() < MAX_LINE_UNITS) {
        m_wideLine += unit;
    } else {
        m_cut = true;
    }
}

void ListLineSplitter::EndLine() {
    if (m_encoding != Encoding::Utf8) {
        m_line = Utf16ToUtf8(m_wideLine);
        m_wideLine.clear();
    }
    // Catches a CR that came in an earlier block than its LF. In a cut line the last byte kept is
    // not the line's end, so a CR there stays.
    if (!m_cut && !m_line.empty() && m_line.back() == '\r') {
        m_line.pop_back();
    }
    m_sink(m_line, m_cut);
    m_line.clear();
    m_cut = false;
}
