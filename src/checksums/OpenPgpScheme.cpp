#include "checksums/OpenPgpScheme.h"

namespace {

constexpr std::string_view ARMOUR_BEGIN = "-----BEGIN PGP ";

} // namespace

// Armour, or a binary packet: its first byte has the high bit set.
bool IsOpenPgpSignature(std::string_view text) {
    return text.starts_with(ARMOUR_BEGIN) ||
           (!text.empty() && (static_cast<unsigned char>(text[0]) & 0x80) != 0);
}

// Not verified, so the bytes it signs are not needed.
std::string_view ClearsignedCovered(std::string_view) {
    return {};
}

ListSignature VerifyOpenPgp(const FoundSignature& found, const KeySet&) {
    ListSignature result;
    result.form = SignatureForm::OpenPgp;
    result.note = SignatureNote::OpenPgpNotChecked;
    result.file = found.file;
    return result;
}
