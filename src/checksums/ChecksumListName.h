#pragma once
#include "engine/Algorithms.h"

#include <optional>
#include <string>
#include <string_view>

// Whether a file's name says it is a checksum list: it ends in an
// algorithm's list extension (".md5", ".sha1", ".sha256", ".sfv"), or it is an
// algorithm's list name (MD5SUMS, SHA1SUMS, SHA256SUMS) or CHECKSUMS, with or
// without one extension (".txt"); case-insensitive. Only the last component
// of `path` counts.
bool IsChecksumListName(std::u16string_view path);

// The algorithms a list's name implies for its lines without a tag: the one
// of its extension (".sha512") or list name ("SHA512SUMS", "b2sums.txt"), or
// the SHA-3 ones for a name holding "sha3"; none for other names.
AlgorithmSet AlgorithmsOfListName(std::u16string_view path);

// A list that holds a bare digest names the file it checks: "x.msi.sha256"
// checks "x.msi" with SHA-256. The file's name and the algorithm of the
// list's extension; nullopt for a name without one of those extensions.
struct BareDigestTarget {
    std::u16string fileName;
    AlgorithmId algorithm;
};
std::optional<BareDigestTarget> BareDigestTargetOf(std::u16string_view path);

// The same names as a file dialog's pattern: "*.md5;...;SHA256SUMS;SHA256SUMS.*;...".
std::u16string ChecksumListPattern();
