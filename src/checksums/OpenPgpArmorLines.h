#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

// The armour lines around a clearsigned message's signature, as gpg writes
// them; readers know them with the trailing blanks OpenPGP allows.
inline constexpr std::string_view PGP_SIGNED_MESSAGE_BEGIN = "-----BEGIN PGP SIGNED MESSAGE-----";
inline constexpr std::string_view PGP_SIGNATURE_BEGIN = "-----BEGIN PGP SIGNATURE-----";
inline constexpr std::string_view PGP_SIGNATURE_END = "-----END PGP SIGNATURE-----";

// The line without its trailing blanks, tabs and the CR of a CR LF end.
constexpr std::string_view WithoutTrailingBlanks(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

// Walks a text line by line, once, each line without its trailing blanks,
// knowing where the line last given starts.
class ArmorLines {
  public:
    explicit ArmorLines(std::string_view text) : m_text(text) {}
    std::optional<std::string_view> Next() {
        if (m_next >= m_text.size()) {
            return std::nullopt;
        }
        m_start = m_next;
        const size_t end = m_text.find('\n', m_start);
        const size_t lineEnd = end == std::string_view::npos ? m_text.size() : end;
        m_next = lineEnd + 1;
        return WithoutTrailingBlanks(m_text.substr(m_start, lineEnd - m_start));
    }
    size_t LineStart() const { return m_start; }

  private:
    std::string_view m_text;
    size_t m_start = 0;
    size_t m_next = 0;
};
