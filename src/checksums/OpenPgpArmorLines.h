#pragma once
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
