#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The longest line kept whole; the rest of a longer one is dropped unread,
// so a list without line ends costs no more memory than this.
constexpr size_t MAX_LIST_LINE_BYTES = 8192;

// Cuts a list's bytes into lines as they arrive, block by block: LF or CR LF
// ends, a UTF-8 byte order mark dropped, and a list in UTF-16 (little or big
// endian, by its byte order mark, as Windows PowerShell writes one) turned
// into UTF-8. Each line goes to the sink in UTF-8 without its end, with
// whether it was cut at MAX_LIST_LINE_BYTES.
class ListLineSplitter {
  public:
    using LineSink = std::function<void(std::string_view line, bool cut)>;
    explicit ListLineSplitter(LineSink sink);

    void Feed(std::string_view bytes);
    // Hands over the last line, which has no line end.
    void Finish();

  private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be };

    void DecideEncoding();
    void FeedUtf8(std::string_view bytes);
    void FeedUtf16(std::string_view bytes);
    void AppendToLine(std::string_view part);
    void AppendUnit(char16_t unit);
    void EndLine();

    LineSink m_sink;
    Encoding m_encoding = Encoding::Unknown;
    std::string m_start; // the first bytes, until the encoding is known
    std::string m_line;  // a line begun in an earlier block
    std::u16string m_wideLine;
    bool m_cut = false;
    bool m_oddByte = false;
    char m_pendingByte = 0;
};
