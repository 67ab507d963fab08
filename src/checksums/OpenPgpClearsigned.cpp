#include "checksums/OpenPgpClearsigned.h"

#include "checksums/OpenPgpArmorLines.h"

namespace {

// Walks the text line by line, knowing where each line starts.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}
    bool Done() const { return next_ >= text_.size(); }
    size_t LineStart() const { return start_; }
    std::string_view Next() {
        start_ = next_;
        const size_t end = text_.find('\n', start_);
        const size_t lineEnd = end == std::string_view::npos ? text_.size() : end;
        next_ = lineEnd + 1;
        return WithoutTrailingBlanks(text_.substr(start_, lineEnd - start_));
    }

  private:
    std::string_view text_;
    size_t start_ = 0;
    size_t next_ = 0;
};

} // namespace

std::optional<ClearsignedParts> SplitOpenPgpClearsigned(std::string_view bytes) {
    Lines lines(bytes);
    bool begun = false;
    while (!begun && !lines.Done()) {
        begun = lines.Next() == PGP_SIGNED_MESSAGE_BEGIN;
    }
    // Headers (Hash: ...) up to the blank line.
    bool headersEnded = false;
    while (begun && !headersEnded && !lines.Done()) {
        headersEnded = lines.Next().empty();
    }
    if (!headersEnded) {
        return std::nullopt;
    }
    ClearsignedParts parts;
    bool first = true;
    while (!lines.Done()) {
        std::string_view line = lines.Next();
        if (line == PGP_SIGNATURE_BEGIN) {
            parts.signatureBlock = bytes.substr(lines.LineStart());
            return parts;
        }
        if (line.starts_with("- ")) {
            line.remove_prefix(2);
        }
        if (!first) {
            parts.signedText += "\r\n";
        }
        first = false;
        parts.signedText += WithoutTrailingBlanks(line);
    }
    return std::nullopt;
}
