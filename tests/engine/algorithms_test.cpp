// The table of algorithms as the lists and the command line look rows up.
#include "engine/Algorithms.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Found = std::optional<AlgorithmId>;

// One lookup and the row it must find; an algorithm of nullopt means the text must match no row.
struct TextCase {
    std::string_view text;
    Found algorithm;
};

// Tags as coreutils' --tag, cksum -a, rhash --bsd and openssl dgst write them,
// and as people spell them.
TEST(Algorithms, ABsdTagOrTheNamePeopleReadFindsItsRow) {
    // The last five cases must find nothing. "BLAKE2b-256" and "CRC32C" begin with tags that do
    // match, so a lookup by prefix would fail here, and "sha256" shows that letter case counts.
    for (const TextCase& c : {
             TextCase{"MD5", AlgorithmId::Md5},
             TextCase{"SHA1", AlgorithmId::Sha1},
             TextCase{"SHA-1", AlgorithmId::Sha1},
             TextCase{"SHA256", AlgorithmId::Sha256},
             TextCase{"SHA-256", AlgorithmId::Sha256},
             TextCase{"CRC32", AlgorithmId::Crc32},
             TextCase{"CRC-32", AlgorithmId::Crc32},
             TextCase{"SHA224", AlgorithmId::Sha224},
             TextCase{"SHA2-384", AlgorithmId::Sha384},
             TextCase{"SHA512", AlgorithmId::Sha512},
             TextCase{"SHA-512", AlgorithmId::Sha512},
             TextCase{"BLAKE2b", AlgorithmId::Blake2b512},
             TextCase{"BLAKE2B-512", AlgorithmId::Blake2b512},
             TextCase{"SHA3-256", AlgorithmId::Sha3_256},
             TextCase{"SHA3-512", AlgorithmId::Sha3_512},
             TextCase{"SM3", AlgorithmId::Sm3},
             TextCase{"RMD160", AlgorithmId::Ripemd160},
             TextCase{"RIPEMD-160", AlgorithmId::Ripemd160},
             TextCase{"BLAKE2s", AlgorithmId::Blake2s256},
             TextCase{"BLAKE2S-256", AlgorithmId::Blake2s256},
             TextCase{"WHIRLPOOL", AlgorithmId::Whirlpool},
             TextCase{"GOST12-256", AlgorithmId::Streebog256},
             TextCase{"GOST12-512", AlgorithmId::Streebog512},
             TextCase{"SHA3-224", AlgorithmId::Sha3_224},
             TextCase{"SHA512/256", AlgorithmId::Sha512_256},
             TextCase{"SHA2-512/256", AlgorithmId::Sha512_256},
             TextCase{"BLAKE2b-256", std::nullopt},
             TextCase{"SHA512/224", std::nullopt},
             TextCase{"CRC32C", std::nullopt},
             TextCase{"sha256", std::nullopt},
             TextCase{"", std::nullopt},
         }) {
        // The text is printed because every case fails at this same line.
        EXPECT_EQ(AlgorithmFromTag(c.text), c.algorithm) << c.text;
    }
}

// Sum names and tags are separate spellings: "sha256" is found here but not as a tag, and "SHA256"
// the other way round. Hyphens count too, so "sha-256" finds nothing.
TEST(Algorithms, TheSumNamesAreTheLowerCaseOnes) {
    for (const TextCase& c : {
             TextCase{"md5", AlgorithmId::Md5},
             TextCase{"sha1", AlgorithmId::Sha1},
             TextCase{"sha256", AlgorithmId::Sha256},
             TextCase{"crc32", AlgorithmId::Crc32},
             TextCase{"SHA256", std::nullopt},
             TextCase{"sha-256", std::nullopt},
         }) {
        EXPECT_EQ(AlgorithmFromSumName(c.text), c.algorithm) << c.text;
    }
    // Without a length, "blake2b" means the 512-bit digest; in "sha3-384" and "gost12-512" the
    // hyphen belongs to the name.
    EXPECT_EQ(AlgorithmFromSumName("blake2b"), AlgorithmId::Blake2b512);
    EXPECT_EQ(AlgorithmFromSumName("sha3-384"), AlgorithmId::Sha3_384);
    EXPECT_EQ(AlgorithmFromSumName("gost12-512"), AlgorithmId::Streebog512);
    // Compares the whole joined text, so adding, renaming or reordering a row means changing this
    // string as well.
    EXPECT_EQ(AlgorithmSumNames(), "md5, sha1, sha256, crc32, sha224, sha384, sha512, blake2b, "
                                   "sha3-256, sha3-384, sha3-512, sm3, ripemd160, blake2s, "
                                   "whirlpool, gost12-256, gost12-512, sha3-224, sha512-256");
}

// Lengths count hex digits, two for each byte: the 32 bytes of a SHA-256 digest give 64.
TEST(Algorithms, ADigestsLengthNamesItsAlgorithm) {
    EXPECT_EQ(AlgorithmFromHexLength(32), AlgorithmId::Md5);
    EXPECT_EQ(AlgorithmFromHexLength(40), AlgorithmId::Sha1);
    // SHA3-256, SM3 and BLAKE2s-256 digests are 64 digits long as well, yet the length alone must
    // still give SHA-256.
    EXPECT_EQ(AlgorithmFromHexLength(64), AlgorithmId::Sha256);
    EXPECT_EQ(AlgorithmFromHexLength(8), AlgorithmId::Crc32);
    EXPECT_EQ(AlgorithmFromHexLength(56), AlgorithmId::Sha224);
    EXPECT_EQ(AlgorithmFromHexLength(96), AlgorithmId::Sha384);
    // BLAKE2b-512, SHA3-512 and Whirlpool share this length, and SHA-512 must win.
    EXPECT_EQ(AlgorithmFromHexLength(128), AlgorithmId::Sha512);
    // Rows added later never change what an untagged digest's length means.
    for (size_t length : {0, 7, 16, 33, 127, 129}) {
        // 7, 33, 127 and 129 are each one digit away from a known length, so only exact lengths
        // may match.
        EXPECT_EQ(AlgorithmFromHexLength(length), std::nullopt) << length;
    }
}

// What a run's records hold: the clipboard and the window use only these.
TEST(Algorithms, OnlyTheWindowsFourAreRecorded) {
    EXPECT_EQ(RecordedAlgorithmFromHexLength(64), AlgorithmId::Sha256);
    EXPECT_EQ(RecordedAlgorithmFromHexLength(8), AlgorithmId::Crc32);
    // AlgorithmFromHexLength finds SHA-512 for 128 and SHA-224 for 56; the recorded lookup must
    // refuse both.
    EXPECT_EQ(RecordedAlgorithmFromHexLength(128), std::nullopt);
    EXPECT_EQ(RecordedAlgorithmFromHexLength(56), std::nullopt);
}

} // namespace
