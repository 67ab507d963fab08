#pragma once
#include <optional>
#include <string>
#include <string_view>

// A clearsigned message split into the text its signature covers and the
// armored signature after it. The message may start anywhere in the file.
// The text is as it is hashed: dash escapes undone, trailing blanks of each
// line removed, CR LF between lines and none after the last.
struct ClearsignedParts {
    std::string signedText;
    std::string_view signatureBlock; // from its BEGIN line to the end of the file
};

// nullopt when there is no BEGIN PGP SIGNED MESSAGE line with its headers,
// blank line and signature after it.
std::optional<ClearsignedParts> SplitOpenPgpClearsigned(std::string_view bytes);
