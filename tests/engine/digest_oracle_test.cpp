/*
 * Compares the digest engines with OpenSSL and zlib on every available kernel set. Each round
 * draws random data from a generator seeded by the set's index and feeds it whole, in random
 * pieces, or to two or three engines in step. Results are compared as upper-case hexadecimal text,
 * so the helpers here format the libraries' raw digests the same way. The in-step tests finish
 * each engine separately after the shared updates.
 */
#include "digest_test_support.h"

#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstdio>

namespace {

constexpr size_t MIB = 1024 * 1024;

// Each byte gives exactly two digits, so 0x0A becomes "0A" and not "A". The buffer holds the two
// digits and the terminating null.
std::string HexUpper(const unsigned char* bytes, size_t count) {
    std::string text;
    char pair[3];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

std::string OpenSslDigest(const EVP_MD* md, const std::vector<uint8_t>& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    // Starting at zero means that a failed call which leaves the length alone gives an empty text,
    // beside the failed expectation.
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(data.data(), data.size(), digest, &length, md, nullptr), 1);
    return HexUpper(digest, length);
}

// The values stand in the order of the DigestTexts fields. Zero padding keeps the CRC at eight
// digits, and the ninth char is the null. Empty data may pass a null pointer to zlib, which then
// returns its initial value 0, giving "00000000" as it should for no data.
DigestTexts OracleDigests(const std::vector<uint8_t>& data) {
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08lX",
                  crc32(crc32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));
    return {OpenSslDigest(EVP_md5(), data), OpenSslDigest(EVP_sha1(), data),
            OpenSslDigest(EVP_sha256(), data), crc};
}

// Our engines, on every path, against OpenSSL's digests and zlib's CRC-32.
class DigestOracleTest : public testing::TestWithParam<size_t> {
  protected:
    const DigestKernels& Kernels() const { return AvailableDigestKernels()[GetParam()]; }
    // Each set gets its own repeatable sequence, for example seed 3 for set 0 and 104732 for set
    // 1.
    std::mt19937 m_rng{static_cast<uint32_t>(GetParam() * 104729 + 3)};
};

TEST_P(DigestOracleTest, RandomDataInRandomPieces) {
    ScopedDigestKernels use(Kernels());
    for (int round = 0; round < 60; ++round) {
        // 12 of the 60 rounds draw a length below 4 MiB and the others one below 5,000, which
        // keeps the run short. A length of zero is possible.
        const size_t length = round % 5 == 0 ? m_rng() % (4 * MIB) : m_rng() % 5000;
        const std::vector<uint8_t> data = RandomBytes(length, m_rng);
        EXPECT_EQ(EngineDigests(data, RandomPieces(length, m_rng)), OracleDigests(data))
            << "length " << length;
    }
}

TEST_P(DigestOracleTest, RandomDataInOneUpdate) {
    ScopedDigestKernels use(Kernels());
    for (int round = 0; round < 60; ++round) {
        const size_t length = round % 5 == 0 ? m_rng() % (4 * MIB) : m_rng() % 5000;
        const std::vector<uint8_t> data = RandomBytes(length, m_rng);
        EXPECT_EQ(EngineDigests(data), OracleDigests(data)) << "length " << length;
    }
}

// Random data (up to 3 MiB every fifth round, else under 5,000 bytes) given to
// feed(data, length) in random pieces; returns the data.
template <class Feed>
std::vector<uint8_t> FedInRandomPieces(int round, std::mt19937& rng, Feed feed) {
    const size_t length = round % 5 == 0 ? rng() % (3 * MIB) : rng() % 5000;
    std::vector<uint8_t> data = RandomBytes(length, rng);
    size_t offset = 0;
    // The pieces add up to the length, so the offset ends exactly at the end of the data. Empty
    // pieces are passed on too.
    for (size_t piece : RandomPieces(length, rng)) {
        feed(data.data() + offset, static_cast<uint32_t>(piece));
        offset += piece;
    }
    return data;
}

// SHA-1 and SHA-256 fed together, as the worker feeds them beside a helper
// running MD5, with the kernel that runs both at once.
TEST_P(DigestOracleTest, Sha1Sha256InStep) {
    ScopedDigestKernels use(Kernels());
    for (int round = 0; round < 40; ++round) {
        // New engines each round, used without a call to Init, so the test relies on the
        // constructors leaving them ready.
        CSHA1 sha1;
        CSHA256 sha256;
        const std::vector<uint8_t> data =
            FedInRandomPieces(round, m_rng, [&](const uint8_t* bytes, uint32_t length) {
                // The kernel is passed in by hand. Both engines receive the same bytes in the same
                // call, so they stay at the same position within a block.
                sha1.UpdateInStep(Kernels().sha1Sha256.fn, bytes, length, sha256);
            });
        sha1.Final();
        sha256.Final();
        EXPECT_EQ(sha1.Text(), OpenSslDigest(EVP_sha1(), data)) << "length " << data.size();
        EXPECT_EQ(sha256.Text(), OpenSslDigest(EVP_sha256(), data)) << "length " << data.size();
    }
}

// MD5, SHA-1 and SHA-256 fed together, as a thread without a helper feeds
// them, with the kernel that runs the three at once.
TEST_P(DigestOracleTest, Md5Sha1Sha256InStep) {
    ScopedDigestKernels use(Kernels());
    for (int round = 0; round < 40; ++round) {
        CMD5 md5;
        CSHA1 sha1;
        CSHA256 sha256;
        const std::vector<uint8_t> data =
            FedInRandomPieces(round, m_rng, [&](const uint8_t* bytes, uint32_t length) {
                // MD5 leads the call and the other two engines follow, all three having taken the
                // same number of bytes before it.
                md5.UpdateInStep(Kernels().md5Sha1Sha256.fn, bytes, length, sha1, sha256);
            });
        md5.Final();
        sha1.Final();
        sha256.Final();
        EXPECT_EQ(md5.Text(), OpenSslDigest(EVP_md5(), data)) << "length " << data.size();
        EXPECT_EQ(sha1.Text(), OpenSslDigest(EVP_sha1(), data)) << "length " << data.size();
        EXPECT_EQ(sha256.Text(), OpenSslDigest(EVP_sha256(), data)) << "length " << data.size();
    }
}

// The range excludes its end, so it covers each index from the portable set at 0 to the last one.
INSTANTIATE_TEST_SUITE_P(EveryPath, DigestOracleTest,
                         testing::Range<size_t>(0, AvailableDigestKernels().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return KernelsTestName(AvailableDigestKernels()[info.param]);
                         });

} // namespace
