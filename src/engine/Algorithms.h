#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The algorithms a record carries. The id is the row's place in ALGORITHMS
// and the record's digest slot.
enum class AlgorithmId : size_t { Md5, Sha1, Sha256, Crc32 };

// What the built-in engine computes in its one pass over a file.
enum class OnePassDigest { Md5, Sha1, Sha256, Crc32 };

// One row per algorithm; every list of algorithms in the program (the
// window's digests, the saved forms, the list names, --sum) is read from here.
struct Algorithm {
    AlgorithmId id;
    std::string_view name;             // as people read it: "SHA-256"
    std::string_view tag;              // of the BSD line form: "SHA256"
    std::string_view openSslTag;       // as openssl dgst writes it, or empty: "SHA2-256"
    std::string_view sumName;          // as --sum takes it: "sha256"
    size_t hexLength;                  // hexadecimal digits of the digest
    std::u16string_view listName;      // a list of this digest only, or empty: "sha256sums"
    std::u16string_view listExtension; // a list's extension that implies it: ".sha256"
    OnePassDigest computedBy;          // how it is computed
};

// In the order the window shows them.
inline constexpr auto ALGORITHMS = std::to_array<Algorithm>({
    {AlgorithmId::Md5, "MD5", "MD5", "MD5", "md5", 32, u"md5sums", u".md5", OnePassDigest::Md5},
    {AlgorithmId::Sha1, "SHA-1", "SHA1", "SHA1", "sha1", 40, u"sha1sums", u".sha1",
     OnePassDigest::Sha1},
    {AlgorithmId::Sha256, "SHA-256", "SHA256", "SHA2-256", "sha256", 64, u"sha256sums", u".sha256",
     OnePassDigest::Sha256},
    {AlgorithmId::Crc32, "CRC-32", "CRC32", "", "crc32", 8, u"", u".sfv", OnePassDigest::Crc32},
});
inline constexpr size_t ALGORITHM_COUNT = ALGORITHMS.size();

constexpr const Algorithm& AlgorithmOf(AlgorithmId id) {
    return ALGORITHMS[static_cast<size_t>(id)];
}

// By the name --sum takes.
std::optional<AlgorithmId> AlgorithmFromSumName(std::string_view sumName);
// By a BSD line's tag, as written ("SHA256"), as read ("SHA-256") or as
// OpenSSL writes it ("SHA2-256").
std::optional<AlgorithmId> AlgorithmFromTag(std::string_view tag);
std::optional<AlgorithmId> AlgorithmFromHexLength(size_t length);
// Every name --sum takes: "md5, sha1, sha256, crc32".
std::string AlgorithmSumNames();
