/*
 * Sorts a list's lines into signed text and wrapping with a state machine that moves forward only.
 * The first line that is not empty picks the path: a clearsigned message, signify's two lines or
 * plain text. Lines must be given once each and in order, because the role of each depends on the
 * state left by those before it.
 */
#include "checksums/SignedListLines.h"

#include "checksums/Base64.h"

namespace {

constexpr std::string_view PGP_BEGIN = "-----BEGIN PGP SIGNED MESSAGE-----";
constexpr std::string_view PGP_SIGNATURE_BEGIN = "-----BEGIN PGP SIGNATURE-----";
constexpr std::string_view PGP_SIGNATURE_END = "-----END PGP SIGNATURE-----";
constexpr std::string_view UNTRUSTED_COMMENT = "untrusted comment: ";
// "Ed" or "ED", the key number and the signature.
constexpr size_t SIGNATURE_BYTES = 2 + 8 + 64;

} // namespace

bool IsSignatureLine(std::string_view line) {
    // The size test comes before the indexing, so both letters exist when read. The sum is 74
    // bytes, which is 100 characters of padded base64.
    const auto bytes = DecodeBase64(line);
    return bytes && bytes->size() == SIGNATURE_BYTES && (*bytes)[0] == 'E' &&
           ((*bytes)[1] == 'd' || (*bytes)[1] == 'D');
}

LineRole SignedListLines::Take(std::string_view line, std::string& content) {
    switch (m_state) {
    case State::Start:
        if (line.empty()) {
            break;
        }
        if (line == PGP_BEGIN) {
            m_form = EmbeddedSignature::OpenPgpClearsigned;
            m_state = State::PgpHeaders;
            return LineRole::Signature;
        }
        if (line.starts_with(UNTRUSTED_COMMENT)) {
            m_state = State::SignifyLine;
            return LineRole::Signature;
        }
        m_state = State::Plain;
        break;
    case State::SignifyLine:
        // Set before the test, so a line that is no signature falls through to content and the
        // form stays None.
        m_state = State::Plain;
        if (IsSignatureLine(line)) {
            m_form = EmbeddedSignature::Signify;
            m_signifyLine = line;
            return LineRole::Signature;
        }
        break;
    case State::Plain:
        break;
    case State::PgpHeaders:
        // Armour headers ("Hash: SHA256") end at the first empty line.
        if (line.empty()) {
            m_state = State::PgpText;
        }
        return LineRole::Signature;
    case State::PgpText:
        // Compared before the dash escape is undone: a signed line "- -----BEGIN PGP
        // SIGNATURE-----" does not match here and comes out as content without its first two
        // characters.
        if (line == PGP_SIGNATURE_BEGIN) {
            m_state = State::PgpSignature;
            return LineRole::Signature;
        }
        // A signed line that starts with a dash is written "- " first.
        content = line.starts_with("- ") ? line.substr(2) : line;
        return LineRole::Content;
    case State::PgpSignature:
        if (line == PGP_SIGNATURE_END) {
            m_state = State::After;
        }
        return LineRole::Signature;
    case State::After:
        // Nothing leaves this state, so a second message after the first is not taken as signed
        // text.
        return line.empty() ? LineRole::Signature : LineRole::Outside;
    }
    content = line;
    return LineRole::Content;
}
