/*
 * Holds the facts about each digest in one table and answers lookups in both directions. A kind
 * leads to its row by index, while a name, tag or length is searched for row by row, so a new
 * digest needs one row here and one enumerator.
 */
#include "checksums/DigestKind.h"

#include <array>

namespace {

struct KindFacts {
    DigestKind kind;
    const char* name;
    const char* tag;
    const char* dashedTag; // how some tools spell the tag, and people read it
    size_t hexLength;
};

constexpr std::array<KindFacts, 4> KINDS{{
    {DigestKind::Md5, "md5", "MD5", "MD5", 32},
    {DigestKind::Sha1, "sha1", "SHA1", "SHA-1", 40},
    {DigestKind::Sha256, "sha256", "SHA256", "SHA-256", 64},
    {DigestKind::Crc32, "crc32", "CRC32", "CRC-32", 8},
}};

// Indexes by the enumerator's value, so the rows of KINDS must keep the order of DigestKind:
// Sha256 has the value 2 and gets the third row.
const KindFacts& FactsOf(DigestKind kind) {
    return KINDS[static_cast<size_t>(kind)];
}

template <typename Match> std::optional<DigestKind> FindKind(Match match) {
    for (const KindFacts& facts : KINDS) {
        if (match(facts)) {
            return facts.kind;
        }
    }
    return std::nullopt;
}

} // namespace

const char* DigestTag(DigestKind kind) {
    return FactsOf(kind).tag;
}

const char* DigestDisplayName(DigestKind kind) {
    return FactsOf(kind).dashedTag;
}

size_t DigestHexLength(DigestKind kind) {
    return FactsOf(kind).hexLength;
}

std::optional<DigestKind> DigestKindFromName(std::string_view name) {
    return FindKind([&](const KindFacts& f) { return name == f.name; });
}

std::string DigestKindNames() {
    std::string names;
    for (const KindFacts& facts : KINDS) {
        names += names.empty() ? "" : ", ";
        names += facts.name;
    }
    return names;
}

std::optional<DigestKind> DigestKindFromTag(std::string_view tag) {
    return FindKind([&](const KindFacts& f) { return tag == f.tag || tag == f.dashedTag; });
}

// The lengths in KINDS all differ, so a length names at most one kind: 40 gives Sha1, 41 gives
// nullopt.
std::optional<DigestKind> DigestKindFromHexLength(size_t length) {
    return FindKind([&](const KindFacts& f) { return length == f.hexLength; });
}
