#pragma once
#include "checksums/ListSignature.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A signature that a list carries in its own text: its scheme and its own
// lines (signify's two; a clearsigned message's armoured signature).
struct EmbeddedSignature {
    SignatureForm form;
    std::string text;
};

// What a line of a list is to its checksum lines.
enum class LineRole {
    Content,       // a line of the list (of its signed text, when signed)
    Signature,     // part of the signature's wrapping: neither checked nor shown
    MessageBegins, // a clearsigned message starts: the lines before it were outside its text
    Outside,       // text around a clearsigned message: never checked
};

// Takes a list's lines in order and tells the signed text from its wrapping:
// a clearsigned OpenPGP message wherever it starts (armour headers skipped,
// dash escapes undone, what surrounds it outside), or signify's embedded form
// (its two signature lines first). A list in neither form is all content.
// Armour lines are known with trailing blanks, as OpenPGP allows them.
class SignedListLines {
  public:
    // The line's role; for Content, `content` is the line as signed.
    LineRole Take(std::string_view line, std::string& content);

    const std::optional<EmbeddedSignature>& Embedded() const { return m_embedded; }

  private:
    enum class State { Start, SignifyLine, Plain, PgpHeaders, PgpText, PgpSignature, After };

    LineRole TakeWrapping(std::string_view line);

    State m_state = State::Start;
    std::optional<EmbeddedSignature> m_embedded;
    std::string m_firstLine; // signify's untrusted comment, until its signature line
};
