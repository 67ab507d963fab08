/*
 * Checks that accelerated kernel sets give the same digests as the portable set, which serves as
 * the reference. Every comparison digests the same data in the same pieces twice, once under each
 * set, and compares all four texts. The lengths and splits are chosen around block edges, with
 * random ones added. A separate test matches the names of the sets against the list of paths the
 * processor offers.
 */
#include "digest_test_support.h"

#include <gtest/gtest.h>

namespace {

constexpr size_t MIB = 1024 * 1024;

// Every accelerated set must give exactly what the portable set gives.
class DigestPathsTest : public testing::TestWithParam<size_t> {
  protected:
    const DigestKernels& Accelerated() const { return AvailableDigestKernels()[GetParam()]; }
    static const DigestKernels& Portable() { return AvailableDigestKernels().front(); }

    // Each inner block ends the life of one scoped set before the next one starts, so the two runs
    // never overlap. An empty piece list means a single update.
    void ExpectSameAsPortable(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces,
                              const std::string& what) const {
        DigestTexts expected, actual;
        {
            ScopedDigestKernels use(Portable());
            expected = EngineDigests(data, pieces);
        }
        {
            ScopedDigestKernels use(Accelerated());
            actual = EngineDigests(data, pieces);
        }
        EXPECT_EQ(actual, expected) << what;
    }

    std::mt19937 m_rng{static_cast<uint32_t>(GetParam() * 7919 + 1)};
};

// The data are prefixes of one source. 600 bytes are nine 64-byte blocks and 24 bytes more, so
// every remainder from 0 to 63 occurs with several block counts.
TEST_P(DigestPathsTest, EveryLengthUpTo600Bytes) {
    const std::vector<uint8_t> source = RandomBytes(600, m_rng);
    for (size_t length = 0; length <= source.size(); ++length) {
        const std::vector<uint8_t> data(source.begin(), source.begin() + length);
        ExpectSameAsPortable(data, {}, "length " + std::to_string(length));
    }
}

TEST_P(DigestPathsTest, LengthsAroundBlockAndFoldEdges) {
    // The smallest length is 63, so length - 1 below cannot wrap. For 65 the first split gives 64
    // + 1, which ends an update on a block edge. The second gives 1 + 64, where the long update
    // must first complete a block with 63 bytes and then keep one over.
    for (size_t length : std::initializer_list<size_t>{
             63,  64,   65,   127,  128,   129,   255,   256,     257, 511,    512,
             513, 1023, 1024, 1025, 65535, 65536, 65537, MIB - 1, MIB, MIB + 1}) {
        const std::vector<uint8_t> data = RandomBytes(length, m_rng);
        ExpectSameAsPortable(data, {}, "length " + std::to_string(length));
        ExpectSameAsPortable(data, {length - 1, 1},
                             "split before the last byte of " + std::to_string(length));
        ExpectSameAsPortable(data, {1, length - 1},
                             "split after the first byte of " + std::to_string(length));
    }
}

TEST_P(DigestPathsTest, UnalignedStarts) {
    const std::vector<uint8_t> source = RandomBytes(4096 + 64, m_rng);
    for (size_t offset = 1; offset < 64; ++offset) {
        const std::vector<uint8_t> data(source.begin() + offset, source.begin() + offset + 4096);
        ExpectSameAsPortable(data, {}, "offset " + std::to_string(offset));
    }
}

TEST_P(DigestPathsTest, RandomLengthsInRandomPieces) {
    for (int round = 0; round < 40; ++round) {
        // Every fourth round, 10 of the 40, may reach almost 3 MiB.
        const size_t length = round % 4 == 0 ? m_rng() % (3 * MIB) : m_rng() % 20000;
        const std::vector<uint8_t> data = RandomBytes(length, m_rng);
        ExpectSameAsPortable(data, RandomPieces(length, m_rng), "length " + std::to_string(length));
    }
}

// Plus signs are put around both the name and the path so that only whole parts match.
// "sha-ni+pclmul" becomes "+sha-ni+pclmul+", which holds "+pclmul+" but not "+ni+".
bool SetHoldsPath(const DigestKernels& kernels, const char* path) {
    return ("+" + kernels.name + "+").find(std::string("+") + path + "+") != std::string::npos;
}

// A path the processor runs is tested in some set; one it lacks in none.
TEST(AcceleratedDigestPaths, EachRunsInASetExactlyWhenAvailable) {
    for (const DigestPathAvailability& p : AcceleratedDigestPaths()) {
        bool inASet = false;
        for (const DigestKernels& kernels : AvailableDigestKernels()) {
            inASet = inASet || SetHoldsPath(kernels, p.path);
        }
        // Equality tests both directions: an available path that no set uses fails, and so does a
        // set that uses an unavailable one.
        EXPECT_EQ(inASet, p.available) << p.path;
    }
}

std::vector<size_t> AcceleratedSets() {
    std::vector<size_t> indexes;
    // Index 0 is the portable set, which would only be compared with itself. When it is the only
    // set, the list is empty.
    for (size_t i = 1; i < AvailableDigestKernels().size(); ++i) {
        indexes.push_back(i);
    }
    return indexes;
}

// A processor without any accelerated path has nothing to compare.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DigestPathsTest);
INSTANTIATE_TEST_SUITE_P(EveryAcceleratedPath, DigestPathsTest,
                         testing::ValuesIn(AcceleratedSets()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return KernelsTestName(AvailableDigestKernels()[info.param]);
                         });

} // namespace
