#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// How a list carries a signature in its own text.
enum class EmbeddedSignature {
    None,
    OpenPgpClearsigned, // -----BEGIN PGP SIGNED MESSAGE----- ...
    Signify,            // "untrusted comment:" and signify's signature, the list after them
};

// What a line of a list is to its checksum lines.
enum class LineRole {
    Content,   // a line of the list (of its signed text, when signed)
    Signature, // part of the signature's wrapping: neither checked nor shown
    Outside,   // text after a clearsigned message's signature: never checked
};

// Takes a list's lines in order and tells the signed text from its wrapping:
// a clearsigned OpenPGP message (armour headers skipped, dash escapes undone,
// what follows its signature outside), or signify's embedded form (its two
// signature lines first). A list in neither form is all content.
class SignedListLines {
  public:
    // The line's role; for Content, `content` is the line as signed.
    LineRole Take(std::string_view line, std::string& content);

    EmbeddedSignature Form() const { return m_form; }
    // Signify's signature line (base64), for the embedded form.
    const std::string& SignifyLine() const { return m_signifyLine; }
    // The bytes of the signed text in the embedded signify form start after
    // this many lines.
    static constexpr size_t SIGNIFY_HEADER_LINES = 2;

  private:
    enum class State { Start, SignifyLine, Plain, PgpHeaders, PgpText, PgpSignature, After };

    State m_state = State::Start;
    EmbeddedSignature m_form = EmbeddedSignature::None;
    std::string m_signifyLine;
};

// Whether the text is a signify or minisign signature line: base64 of the
// algorithm ("Ed" or "ED"), an 8-byte key number and a 64-byte signature.
bool IsSignatureLine(std::string_view line);
