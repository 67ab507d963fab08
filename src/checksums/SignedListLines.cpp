#include "checksums/SignedListLines.h"

#include "checksums/MinisignSignify.h"
#include "checksums/OpenPgpArmorLines.h"

namespace {

// An armoured signature is a few lines; a longer one is kept only this far.
constexpr size_t MAX_WRAPPING_BYTES = 64 * 1024;

bool IsArmourLine(std::string_view line, std::string_view armour) {
    return WithoutTrailingBlanks(line) == armour;
}

} // namespace

LineRole SignedListLines::Take(std::string_view line, std::string& content) {
    switch (m_state) {
    case State::Start:
        if (line.empty()) {
            break;
        }
        if (line.starts_with(UNTRUSTED_COMMENT)) {
            m_state = State::SignifyLine;
            m_firstLine = line;
            return LineRole::Signature;
        }
        m_state = State::Plain;
        [[fallthrough]];
    case State::Plain:
        // Outside any signature a clearsigned message may start at any line.
        if (!m_embedded && IsArmourLine(line, PGP_SIGNED_MESSAGE_BEGIN)) {
            m_embedded = EmbeddedSignature{SignatureForm::OpenPgp, {}};
            m_state = State::PgpHeaders;
            return LineRole::MessageBegins;
        }
        break;
    case State::SignifyLine:
        m_state = State::Plain;
        if (ParseSignatureLine(line)) {
            m_embedded =
                EmbeddedSignature{SignatureForm::Signify, m_firstLine + "\n" + std::string(line)};
            return LineRole::Signature;
        }
        break;
    case State::PgpHeaders:
        // Armour headers ("Hash: SHA256") end at the first empty line.
        if (WithoutTrailingBlanks(line).empty()) {
            m_state = State::PgpText;
        }
        return LineRole::Signature;
    case State::PgpText:
        if (IsArmourLine(line, PGP_SIGNATURE_BEGIN)) {
            m_state = State::PgpSignature;
            return TakeWrapping(line);
        }
        // A signed line that starts with a dash is written "- " first.
        content = line.starts_with("- ") ? line.substr(2) : line;
        return LineRole::Content;
    case State::PgpSignature:
        if (IsArmourLine(line, PGP_SIGNATURE_END)) {
            m_state = State::After;
        }
        return TakeWrapping(line);
    case State::After:
        return line.empty() ? LineRole::Signature : LineRole::Outside;
    }
    content = line;
    return LineRole::Content;
}

LineRole SignedListLines::TakeWrapping(std::string_view line) {
    std::string& text = m_embedded->text;
    if (text.size() + line.size() < MAX_WRAPPING_BYTES) {
        text.append(line).append("\n");
    }
    return LineRole::Signature;
}
