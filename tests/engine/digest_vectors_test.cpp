/*
 * Checks the digest engines against published test vectors on every available kernel set. Each
 * table row is expanded into its message, digested by all four engines, and the one text the row
 * is about is compared. This is done with one update and again with pieces of growing length. Two
 * further tests check which kernel set is active under the environment variable and that the list
 * of sets begins with the portable one.
 */
#include "digest_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

enum class Digest { Md5, Sha1, Sha256, Crc32 };

// The views point at string literals, which live as long as the program, so the table can be
// constexpr. The source is only printed when a row fails.
struct Vector {
    Digest digest;
    std::string_view piece; // the message is piece repeated `repeat` times
    size_t repeat;
    std::string_view expected;
    std::string_view source;
};

// 448 bits are 56 bytes. With the padding byte and the 8-byte length that makes 65, one more than
// a block holds, so this message takes two blocks.
constexpr std::string_view ALPHABET_448 =
    "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

// Expected texts are in upper case because they are compared as strings with the engines' output.
// The repeated rows reach longer input: 80 times 8 bytes are exactly 10 blocks, and a million
// bytes are exactly 15,625.
constexpr Vector VECTORS[] = {
    {Digest::Md5, "", 1, "D41D8CD98F00B204E9800998ECF8427E", "RFC 1321 test suite"},
    {Digest::Md5, "a", 1, "0CC175B9C0F1B6A831C399E269772661", "RFC 1321 test suite"},
    {Digest::Md5, "abc", 1, "900150983CD24FB0D6963F7D28E17F72", "RFC 1321 test suite"},
    {Digest::Md5, "message digest", 1, "F96B697D7CB7938D525A2F31AAF161D0", "RFC 1321 test suite"},
    {Digest::Md5, "abcdefghijklmnopqrstuvwxyz", 1, "C3FCD3D76192E4007DFB496CCA67E13B",
     "RFC 1321 test suite"},
    {Digest::Md5, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 1,
     "D174AB98D277D9F5A5611C2C9F419D9F", "RFC 1321 test suite"},
    {Digest::Md5, "1234567890", 8, "57EDF4A22BE3C955AC49DA2E2107B67A", "RFC 1321 test suite"},

    {Digest::Sha1, "", 1, "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709",
     "NIST SHAVS SHA1ShortMsg, Len = 0"},
    {Digest::Sha1, "abc", 1, "A9993E364706816ABA3E25717850C26C9CD0D89D",
     "FIPS 180-4 example, one block"},
    {Digest::Sha1, ALPHABET_448, 1, "84983E441C3BD26EBAAE4AA1F95129E5E54670F1",
     "FIPS 180-4 example, two blocks"},
    {Digest::Sha1, "a", 1000000, "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F",
     "FIPS 180-2 example, one million 'a'"},
    {Digest::Sha1, "01234567", 80, "DEA356A2CDDD90C7A7ECEDC5EBB563934F460452", "RFC 3174 TEST4"},

    {Digest::Sha256, "", 1, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855",
     "NIST SHAVS SHA256ShortMsg, Len = 0"},
    {Digest::Sha256, "abc", 1, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD",
     "FIPS 180-4 example, one block"},
    {Digest::Sha256, ALPHABET_448, 1,
     "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1",
     "FIPS 180-4 example, two blocks"},
    {Digest::Sha256, "a", 1000000,
     "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0",
     "FIPS 180-2 example, one million 'a'"},

    {Digest::Crc32, "", 1, "00000000", "zlib crc32 of nothing"},
    {Digest::Crc32, "123456789", 1, "CBF43926", "CRC-32 check value of \"123456789\""},
    {Digest::Crc32, "The quick brown fox jumps over the lazy dog", 1, "414FA339",
     "zlib crc32 of the pangram"},
};

// An empty piece gives an empty message whatever the repeat count.
std::vector<uint8_t> MessageOf(const Vector& v) {
    std::vector<uint8_t> message;
    for (size_t i = 0; i < v.repeat; ++i) {
        message.insert(message.end(), v.piece.begin(), v.piece.end());
    }
    return message;
}

// Returns a reference into texts, so it must not be kept longer than texts. The tests pass a
// temporary and use the result within the same expression.
const std::string& TextOf(const DigestTexts& texts, Digest digest) {
    switch (digest) {
    case Digest::Md5:
        return texts.md5;
    case Digest::Sha1:
        return texts.sha1;
    case Digest::Sha256:
        return texts.sha256;
    // Leaves the switch for the final return, so that every path through the function returns a
    // value.
    case Digest::Crc32:
        break;
    }
    return texts.crc32;
}

// Pieces of 1, 2, 3, ... bytes, so updates start and end everywhere in a block.
std::vector<size_t> GrowingPieces(size_t total) {
    std::vector<size_t> pieces;
    for (size_t length = 1; total != 0; ++length) {
        // The last piece is cut to what is left: a total of 8 gives 1, 2, 3, 2. A total of 0 gives
        // no pieces, which EngineDigests takes as one empty update.
        pieces.push_back(std::min(length, total));
        total -= pieces.back();
    }
    return pieces;
}

class DigestVectorsTest : public testing::TestWithParam<size_t> {
  protected:
    const DigestKernels& Kernels() const { return AvailableDigestKernels()[GetParam()]; }
};

TEST_P(DigestVectorsTest, PublishedVectorsInOneUpdate) {
    ScopedDigestKernels use(Kernels());
    for (const Vector& v : VECTORS) {
        EXPECT_EQ(TextOf(EngineDigests(MessageOf(v)), v.digest), v.expected) << v.source;
    }
}

TEST_P(DigestVectorsTest, PublishedVectorsInGrowingPieces) {
    ScopedDigestKernels use(Kernels());
    for (const Vector& v : VECTORS) {
        const std::vector<uint8_t> message = MessageOf(v);
        EXPECT_EQ(TextOf(EngineDigests(message, GrowingPieces(message.size())), v.digest),
                  v.expected)
            << v.source;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPath, DigestVectorsTest,
                         testing::Range<size_t>(0, AvailableDigestKernels().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return KernelsTestName(AvailableDigestKernels()[info.param]);
                         });

// Run twice by ctest: as it is, and with TALLO_PORTABLE_DIGESTS=1.
TEST(ActiveDigestKernels, FollowTheEnvironment) {
    const char* value = std::getenv("TALLO_PORTABLE_DIGESTS");
    // The null test must come first, since a string_view cannot be made from a null pointer. Only
    // the exact text "1" counts, so "0", "true" or an empty value leave the default in place.
    const bool portableRequested = value != nullptr && std::string_view(value) == "1";
    const DigestKernels& expected =
        portableRequested ? AvailableDigestKernels().front() : AvailableDigestKernels().back();
    EXPECT_EQ(ActiveDigestKernels().name, expected.name);
}

TEST(AvailableDigestKernels, StartWithThePortableSet) {
    const DigestKernels& first = AvailableDigestKernels().front();
    EXPECT_EQ(first.name, "portable");
    for (const char* path :
         {first.md5.path, first.sha1.path, first.sha256.path, first.crc32.path}) {
        // Compares the characters, not the pointers, since the paths are C strings.
        EXPECT_STREQ(path, "portable");
    }
}

} // namespace
