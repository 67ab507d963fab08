#include "checksums/ChecksumLine.h"

#include "checksums/Base64.h"
#include "engine/digest/HexText.h"
#include "strings/AsciiCase.h"
#include "strings/HexDigit.h"

#include <algorithm>
#include <cctype>

namespace {

bool NeedsEscape(std::string_view name) {
    return name.find_first_of("\\\n\r") != std::string_view::npos;
}

std::string Escaped(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] != '\\') {
            out += name[i];
            continue;
        }
        if (++i == name.size()) {
            return std::nullopt;
        }
        switch (name[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

bool IsHex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsHexDigit<char>);
}

// A tab may stand for a blank between a line's parts, but no other control
// character may stand anywhere: the system opens a name only up to a NUL.
bool HasControlCharacterBesideTab(std::string_view line) {
    return std::any_of(line.begin(), line.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// A name as the list writes it, its escapes undone; none with a tab in it.
std::optional<std::string> PlainName(std::string_view name, bool escaped) {
    if (name.find('\t') != std::string_view::npos) {
        return std::nullopt;
    }
    return escaped ? Unescaped(name) : std::optional<std::string>(name);
}

ParsedLine Entry(AlgorithmId kind, std::string_view hex, std::string name) {
    return {LineClass::Entry, {kind, AsciiLowerCopy(std::string(hex)), std::move(name)}};
}

// A digest as a line writes it: hexadecimal, or the base64 of its bytes as
// cksum --base64 writes it, padding and all: the hex of the bytes, and their
// count.
struct DigestText {
    std::string hex;
    size_t bytes;
    bool base64;
};

std::optional<DigestText> HexDigest(std::string_view text) {
    if (text.size() % 2 != 0 || !IsHex(text)) {
        return std::nullopt;
    }
    return DigestText{std::string(text), text.size() / 2, false};
}

std::optional<DigestText> Base64Digest(std::string_view text) {
    const auto bytes = DecodeBase64(text);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    return DigestText{HexText(bytes->data(), bytes->size()), bytes->size(), true};
}

// The digest of an algorithm known by its tag, in either encoding.
std::optional<std::string> DigestOf(AlgorithmId kind, std::string_view text) {
    const size_t bytes = AlgorithmOf(kind).hexLength / 2;
    for (const auto& digest : {HexDigest(text), Base64Digest(text)}) {
        if (digest && digest->bytes == bytes) {
            return digest->hex;
        }
    }
    return std::nullopt;
}

std::optional<AlgorithmId> NamedAlgorithmOfLength(size_t hexLength, AlgorithmSet named) {
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (named.Has(algorithm.id) && algorithm.hexLength == hexLength) {
            return algorithm.id;
        }
    }
    return std::nullopt;
}

struct UntaggedDigest {
    AlgorithmId kind;
    DigestText digest;
    bool againstName;
    AlgorithmSet sameLength = {};
};

// The algorithm of a digest without a tag: one that `named` holds at the
// digest's length, else the length's own. Read as hex first: a hex digest of
// a known length is never taken for base64, so a list under a wrong name is
// still told apart from a wrong digest.
std::optional<UntaggedDigest> UntaggedDigestOf(std::string_view text, AlgorithmSet named) {
    for (const auto& digest : {HexDigest(text), Base64Digest(text)}) {
        if (!digest) {
            continue;
        }
        if (const auto kind = NamedAlgorithmOfLength(digest->bytes * 2, named)) {
            return UntaggedDigest{*kind, *digest, false};
        }
        if (const auto kind = AlgorithmFromHexLength(digest->bytes * 2)) {
            // Nothing decides which of that length: every one is tried, so
            // that a b2sum list under a plain name is no false FAILED.
            const AlgorithmSet sameLength = AlgorithmsOfHexLength(digest->bytes * 2);
            return UntaggedDigest{*kind, *digest, !named.Empty(),
                                  sameLength == AlgorithmSet::Of(*kind) ? AlgorithmSet()
                                                                        : sameLength};
        }
    }
    return std::nullopt;
}

// "HEX  NAME" or "HEX *NAME", the digest's length naming the algorithm, its
// digest also in base64; as coreutils reads them, a tab may stand for the
// first blank and the marker may be left out ("HEX NAME", as md5 -r writes).
// Not for CRC-32's length, as "HEX8 NAME" is the shape of an SFV line, nor
// for base64, which no tool writes so and which many a name would match.
// shasum's markers too: "U" (universal newlines, the file's bytes as read on
// Windows) is read as "*"; "^" marks a digest of the bits a text of 0 and 1
// characters spells, never of the file's bytes, so that line is not one of ours.
std::optional<ParsedLine> ParseSumForm(std::string_view line, bool escaped, AlgorithmSet named) {
    const size_t hexEnd = line.find_first_of(" \t");
    if (hexEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const auto digest = UntaggedDigestOf(line.substr(0, hexEnd), named);
    if (!digest) {
        return std::nullopt;
    }
    size_t nameStart = hexEnd + 1;
    if (nameStart < line.size() && line[nameStart] == '^') {
        return std::nullopt;
    }
    // shasum writes neither CRC-32 nor base64.
    const bool universal = nameStart < line.size() && line[nameStart] == 'U' &&
                           digest->kind != SFV_ALGORITHM && !digest->digest.base64;
    const bool unmarked =
        !universal && nameStart < line.size() && line[nameStart] != ' ' && line[nameStart] != '*';
    if (!unmarked) {
        ++nameStart;
    } else if (digest->kind == SFV_ALGORITHM || digest->digest.base64) {
        return std::nullopt;
    }
    if (nameStart >= line.size()) {
        return std::nullopt;
    }
    auto plain = PlainName(line.substr(nameStart), escaped);
    if (!plain) {
        return std::nullopt;
    }
    ParsedLine parsed = Entry(digest->kind, digest->digest.hex, std::move(*plain));
    parsed.againstListName = digest->againstName;
    parsed.entry.sameLength = digest->sameLength;
    parsed.universal = universal;
    parsed.unmarked = unmarked;
    return parsed;
}

struct TagLineParts {
    std::string_view tag;
    std::string_view name;
    std::string_view hex;
};

// "TAG (NAME) = HEX" as BSD tools write it, and its kin: OpenSSL's
// "TAG(NAME)= HEX", rhash's padded "MD5   (NAME) = HEX", any blanks around
// the "=". The tag ends at the first "(" and the name at the last ")"
// before the "=", as names are not escaped by every tool that writes this
// form.
std::optional<TagLineParts> SplitTagLine(std::string_view line) {
    const size_t open = line.find('(');
    // A base64 digest may end in "=" padding.
    const size_t digestEnd = line.find_last_not_of('=');
    const size_t hexStart = line.find_last_of(" =", digestEnd) + 1;
    if (open == std::string_view::npos || hexStart <= open + 1 || hexStart == line.size()) {
        return std::nullopt;
    }
    const size_t equals = line.find_last_not_of(' ', hexStart - 1);
    if (equals <= open || line[equals] != '=') {
        return std::nullopt;
    }
    const size_t close = line.find_last_not_of(' ', equals - 1);
    if (close <= open || line[close] != ')') {
        return std::nullopt;
    }
    std::string_view tag = line.substr(0, open);
    tag.remove_suffix(tag.size() - (tag.find_last_not_of(' ') + 1));
    return TagLineParts{tag, line.substr(open + 1, close - open - 1), line.substr(hexStart)};
}

std::optional<ParsedLine> ParseTagForm(std::string_view line, bool escaped) {
    const std::optional<TagLineParts> parts = SplitTagLine(line);
    if (!parts) {
        return std::nullopt;
    }
    const auto kind = AlgorithmFromTag(parts->tag);
    const auto hex = kind ? DigestOf(*kind, parts->hex) : std::nullopt;
    if (!hex) {
        return std::nullopt;
    }
    auto plain = PlainName(parts->name, escaped);
    if (!plain || plain->empty()) {
        return std::nullopt;
    }
    return Entry(*kind, *hex, std::move(*plain));
}

// A word that can name an algorithm: "CRC32C", "XXH64", "BLAKE2b-512", "SHA512/256".
bool IsTagWord(std::string_view word) {
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                      c == '/';
           });
}

// A known tag, " (" and ") = ", or any tag word in a tag line that ends in a
// digest: a BSD line even when its digest is wrong or its algorithm not ours,
// never an SFV line for a file named "MD5 (x) =" or "CRC32C (x) =" (rhash
// --bsd writes CRC32C's lines).
bool HasTagShape(std::string_view line) {
    const size_t open = line.find(" (");
    if (open != std::string_view::npos && AlgorithmFromTag(line.substr(0, open)) &&
        line.rfind(") = ") != std::string_view::npos) {
        return true;
    }
    const std::optional<TagLineParts> parts = SplitTagLine(line);
    return parts && IsTagWord(parts->tag) && IsHex(parts->hex);
}

// "NAME HEX8": CRC-32 after the last blank.
std::optional<ParsedLine> ParseSfvForm(std::string_view line) {
    const size_t blank = line.rfind(' ');
    if (blank == std::string_view::npos || blank == 0) {
        return std::nullopt;
    }
    const std::string_view hex = line.substr(blank + 1);
    auto name = PlainName(line.substr(0, blank), false);
    if (hex.size() != AlgorithmOf(SFV_ALGORITHM).hexLength || !IsHex(hex) || !name) {
        return std::nullopt;
    }
    return Entry(SFV_ALGORITHM, hex, std::move(*name));
}

} // namespace

AlgorithmSet CandidatesOf(const ChecksumEntry& entry) {
    return entry.sameLength.Empty() ? AlgorithmSet::Of(entry.kind) : entry.sameLength;
}

std::string FormatSumLine(std::string_view hex, std::string_view name) {
    const bool escape = NeedsEscape(name);
    std::string line = escape ? "\\" : "";
    line += AsciiLowerCopy(std::string(hex));
    line += "  ";
    line += escape ? Escaped(name) : std::string(name);
    return line;
}

std::string FormatTagLine(AlgorithmId kind, std::string_view hex, std::string_view name) {
    const bool escape = NeedsEscape(name);
    std::string line = escape ? "\\" : "";
    line += AlgorithmOf(kind).tag;
    line += " (";
    line += escape ? Escaped(name) : std::string(name);
    line += ") = ";
    line += AsciiLowerCopy(std::string(hex));
    return line;
}

std::optional<std::string> FormatSfvLine(std::string_view hex, std::string_view name) {
    if (name.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(name) + " " + AsciiUpperCopy(std::string(hex));
}

std::string CheckReportName(std::string_view name) {
    if (name.find('\n') == std::string_view::npos) {
        return std::string(name);
    }
    std::string shown = "\\";
    shown += Escaped(name);
    return shown;
}

namespace {

// "HEX  NAME" or "HEX *NAME" with hexadecimal digits of no digest's length.
std::optional<std::string_view> NameAfterWrongDigest(std::string_view line) {
    constexpr size_t SHORTEST_DIGEST = 8;
    const size_t hexEnd = line.find(' ');
    if (hexEnd == std::string_view::npos || hexEnd < SHORTEST_DIGEST ||
        !IsHex(line.substr(0, hexEnd)) || line.size() < hexEnd + 3 ||
        (line[hexEnd + 1] != ' ' && line[hexEnd + 1] != '*')) {
        return std::nullopt;
    }
    return line.substr(hexEnd + 2);
}

} // namespace

std::optional<std::string> NameOnLineNotUnderstood(std::string_view line) {
    if (HasControlCharacterBesideTab(line)) {
        return std::nullopt;
    }
    const std::string_view trimmed =
        line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    const bool escaped = !trimmed.empty() && trimmed[0] == '\\';
    const std::string_view body = escaped ? trimmed.substr(1) : trimmed;
    std::optional<std::string_view> name;
    if (HasTagShape(body)) {
        if (const auto parts = SplitTagLine(body)) {
            name = parts->name;
        }
    } else {
        name = NameAfterWrongDigest(body);
    }
    auto plain = name ? PlainName(*name, escaped) : std::nullopt;
    return plain && !plain->empty() ? plain : std::nullopt;
}

ParsedLine ParseChecksumLine(std::string_view line, AlgorithmSet named) {
    if (line.empty() || line[0] == '#' || line[0] == ';') {
        return {LineClass::Ignored, {}};
    }
    if (HasControlCharacterBesideTab(line)) {
        return {};
    }
    // Leading blanks are skipped in the GNU and BSD forms, as coreutils does.
    const std::string_view trimmed =
        line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    const bool escaped = !trimmed.empty() && trimmed[0] == '\\';
    const std::string_view body = escaped ? trimmed.substr(1) : trimmed;
    if (auto parsed = ParseSumForm(body, escaped, named)) {
        return *parsed;
    }
    if (auto parsed = ParseTagForm(body, escaped)) {
        return *parsed;
    }
    if (HasTagShape(body)) {
        return {};
    }
    if (auto parsed = ParseSfvForm(line)) {
        return *parsed;
    }
    return {};
}
