/*
 * Splits a clearsigned message in one forward pass: to the BEGIN line, past the headers, then
 * through the text until the signature's BEGIN line. Running out of lines at any stage gives
 * nullopt.
 */
#include "checksums/OpenPgpClearsigned.h"

#include "checksums/OpenPgpArmorLines.h"

std::optional<ClearsignedParts> SplitOpenPgpClearsigned(std::string_view bytes) {
    ArmorLines lines(bytes);
    for (bool begun = false; !begun;) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line) {
            return std::nullopt;
        }
        begun = *line == PGP_SIGNED_MESSAGE_BEGIN;
    }
    // Headers (Hash: ...) up to the blank line.
    for (bool headersEnded = false; !headersEnded;) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line) {
            return std::nullopt;
        }
        headersEnded = line->empty();
    }
    ClearsignedParts parts;
    bool first = true;
    while (const std::optional<std::string_view> next = lines.Next()) {
        std::string_view line = *next;
        // Tested before the dash escape is undone, so an escaped "- -----BEGIN PGP SIGNATURE-----"
        // inside the text stays text.
        if (line == PGP_SIGNATURE_BEGIN) {
            parts.signatureBlock = bytes.substr(lines.LineStart());
            return parts;
        }
        if (line.starts_with("- ")) {
            line.remove_prefix(2);
        }
        // The separator goes before each line but the first: "a", "b" gives "a\r\nb". A flag is
        // used, as an empty signedText may already hold a blank first line.
        if (!first) {
            parts.signedText += "\r\n";
        }
        first = false;
        parts.signedText += line;
    }
    return std::nullopt;
}
