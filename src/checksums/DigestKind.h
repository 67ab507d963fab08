#pragma once
#include <optional>
#include <string>
#include <string_view>

// The digests a checksum line can carry.
enum class DigestKind { Md5, Sha1, Sha256, Crc32 };

// "MD5", "SHA1", "SHA256", "CRC32": the tag of the BSD form.
const char* DigestTag(DigestKind kind);
// "MD5", "SHA-1", "SHA-256", "CRC-32": the name people read.
const char* DigestDisplayName(DigestKind kind);
// Hexadecimal digits of the digest: 32, 40, 64 or 8.
size_t DigestHexLength(DigestKind kind);
// "md5", "sha1", "sha256" or "crc32" as given to --sum.
std::optional<DigestKind> DigestKindFromName(std::string_view name);
// Every name --sum takes: "md5, sha1, sha256, crc32".
std::string DigestKindNames();
std::optional<DigestKind> DigestKindFromTag(std::string_view tag);
std::optional<DigestKind> DigestKindFromHexLength(size_t length);
