#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The algorithms a record can carry. The id is the row's place in ALGORITHMS.
enum class AlgorithmId : size_t {
    Md5,
    Sha1,
    Sha256,
    Crc32,
    Sha224,
    Sha384,
    Sha512,
    Blake2b512,
    Sha3_256,
    Sha3_384,
    Sha3_512,
    Sm3,
    Ripemd160,
    Blake2s256,
    Whirlpool,
    Streebog256,
    Streebog512,
    Sha3_224,
    Sha512_256,
};

// What computes a digest: the built-in engine in its one pass over every
// file, or the library, only for the files whose lines ask for it.
enum class OnePassDigest { Md5, Sha1, Sha256, Crc32, None };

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

// The window's four first, in the order it shows them. Of algorithms with
// one digest length, the first row is the one that length implies.
inline constexpr auto ALGORITHMS = std::to_array<Algorithm>({
    {AlgorithmId::Md5, "MD5", "MD5", "MD5", "md5", 32, u"md5sums", u".md5", OnePassDigest::Md5},
    {AlgorithmId::Sha1, "SHA-1", "SHA1", "SHA1", "sha1", 40, u"sha1sums", u".sha1",
     OnePassDigest::Sha1},
    {AlgorithmId::Sha256, "SHA-256", "SHA256", "SHA2-256", "sha256", 64, u"sha256sums", u".sha256",
     OnePassDigest::Sha256},
    {AlgorithmId::Crc32, "CRC-32", "CRC32", "", "crc32", 8, u"", u".sfv", OnePassDigest::Crc32},
    {AlgorithmId::Sha224, "SHA-224", "SHA224", "SHA2-224", "sha224", 56, u"sha224sums", u".sha224",
     OnePassDigest::None},
    {AlgorithmId::Sha384, "SHA-384", "SHA384", "SHA2-384", "sha384", 96, u"sha384sums", u".sha384",
     OnePassDigest::None},
    {AlgorithmId::Sha512, "SHA-512", "SHA512", "SHA2-512", "sha512", 128, u"sha512sums", u".sha512",
     OnePassDigest::None},
    {AlgorithmId::Blake2b512, "BLAKE2b-512", "BLAKE2b", "BLAKE2B-512", "blake2b", 128, u"b2sums",
     u".b2", OnePassDigest::None},
    {AlgorithmId::Sha3_256, "SHA3-256", "SHA3-256", "SHA3-256", "sha3-256", 64, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Sha3_384, "SHA3-384", "SHA3-384", "SHA3-384", "sha3-384", 96, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Sha3_512, "SHA3-512", "SHA3-512", "SHA3-512", "sha3-512", 128, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Sm3, "SM3", "SM3", "SM3", "sm3", 64, u"", u"", OnePassDigest::None},
    {AlgorithmId::Ripemd160, "RIPEMD-160", "RMD160", "RIPEMD-160", "ripemd160", 40, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Blake2s256, "BLAKE2s-256", "BLAKE2s", "BLAKE2S-256", "blake2s", 64, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Whirlpool, "Whirlpool", "WHIRLPOOL", "", "whirlpool", 128, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Streebog256, "Streebog-256", "GOST12-256", "", "gost12-256", 64, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Streebog512, "Streebog-512", "GOST12-512", "", "gost12-512", 128, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Sha3_224, "SHA3-224", "SHA3-224", "SHA3-224", "sha3-224", 56, u"", u"",
     OnePassDigest::None},
    {AlgorithmId::Sha512_256, "SHA-512/256", "SHA512/256", "SHA2-512/256", "sha512-256", 64, u"",
     u"", OnePassDigest::None},
});
inline constexpr size_t ALGORITHM_COUNT = ALGORITHMS.size();
// The rows every record carries, computed in the one pass: the window's digests.
inline constexpr size_t RECORDED_COUNT = 4;
inline constexpr std::span<const Algorithm, RECORDED_COUNT> RECORDED_ALGORITHMS =
    std::span(ALGORITHMS).first<RECORDED_COUNT>();

constexpr const Algorithm& AlgorithmOf(AlgorithmId id) {
    return ALGORITHMS[static_cast<size_t>(id)];
}
constexpr bool IsRecorded(AlgorithmId id) {
    return static_cast<size_t>(id) < RECORDED_COUNT;
}

// Algorithms as bits, by id: the digests to compute for a file.
class AlgorithmSet {
  public:
    // The four of the one pass, which the window shows for every file.
    static constexpr AlgorithmSet Recorded() { return AlgorithmSet(RECORDED_BITS); }

    constexpr AlgorithmSet() = default;
    static constexpr AlgorithmSet Of(AlgorithmId id) { return AlgorithmSet(Bit(id)); }
    constexpr void Add(AlgorithmId id) { m_bits |= Bit(id); }
    constexpr void Add(AlgorithmSet other) { m_bits |= other.m_bits; }
    constexpr bool Has(AlgorithmId id) const { return (m_bits & Bit(id)) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    // Those of this set that are also in `other`.
    constexpr AlgorithmSet operator&(AlgorithmSet other) const {
        return AlgorithmSet(m_bits & other.m_bits);
    }
    // Whether the one pass has to run: any of its four is asked for.
    constexpr bool HasRecorded() const { return (m_bits & RECORDED_BITS) != 0; }
    constexpr bool operator==(const AlgorithmSet&) const = default;

  private:
    static constexpr uint32_t RECORDED_BITS = (1u << RECORDED_COUNT) - 1;
    constexpr explicit AlgorithmSet(uint32_t bits) : m_bits(bits) {}
    static constexpr uint32_t Bit(AlgorithmId id) { return 1u << static_cast<size_t>(id); }
    uint32_t m_bits = 0;
};

// By the name --sum takes.
std::optional<AlgorithmId> AlgorithmFromSumName(std::string_view sumName);
// By a BSD line's tag, as written ("SHA256"), as read ("SHA-256") or as
// OpenSSL writes it ("SHA2-256").
std::optional<AlgorithmId> AlgorithmFromTag(std::string_view tag);
// The algorithm a digest's length implies, among all or among the recorded.
std::optional<AlgorithmId> AlgorithmFromHexLength(size_t length);
std::optional<AlgorithmId> RecordedAlgorithmFromHexLength(size_t length);
// Every algorithm whose digest has this length.
AlgorithmSet AlgorithmsOfHexLength(size_t length);
// The names of the set's algorithms as people read them: "SHA3-256/SHA3-512".
std::string AlgorithmNamesOf(AlgorithmSet set);
// Every name --sum takes: "md5, sha1, sha256, crc32, ...".
std::string AlgorithmSumNames();
