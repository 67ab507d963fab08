// BLAKE2b-512 on every path this processor runs, against b2sum: every length
// from 0 to 1100 bytes (the last block, held back until Final, is where such
// engines go wrong), fed whole and in pieces that end on and beside the block
// boundaries, and natively a file of several megabytes.
#include "digest_test_support.h"
#include "engine/HashJob.h"
#include "engine/digest/Blake2b.h"
#include "engine/digest/Blake2bStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

struct LengthDigest {
    size_t length;
    const char* digest; // lower-case, as b2sum writes it
};

// Made by make_blake2b_lengths.sh with b2sum.
constexpr LengthDigest B2SUM_OF_PATTERN[] = {
#include "blake2b_lengths.inc"
};

// The bytes make_blake2b_lengths.sh hashes.
std::vector<uint8_t> Pattern(size_t length) {
    std::vector<uint8_t> bytes(length);
    for (size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<uint8_t>(131 * i + i / 128);
    }
    return bytes;
}

std::string Lower(std::string hex) {
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c + 32) : c; });
    return hex;
}

// The digest of data fed in pieces of the given lengths, then the rest.
std::string DigestInPieces(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces) {
    CBLAKE2B engine;
    size_t offset = 0;
    for (size_t piece : pieces) {
        const size_t length = std::min(piece, data.size() - offset);
        engine.Update(data.data() + offset, length);
        offset += length;
    }
    engine.Update(data.data() + offset, data.size() - offset);
    engine.Final();
    return Lower(engine.Text());
}

// The ways a message is fed: whole, a byte at either end apart, and pieces
// that end exactly on, just before and just after block boundaries.
const std::vector<std::vector<size_t>> FEEDS = {
    {}, {1}, {127}, {128}, {129}, {128, 128}, {255, 1}, {256}, {0, 64, 0, 64}, {100, 100, 100},
};

// The kernel sets with a BLAKE2b path of their own, the portable one first.
std::vector<size_t> SetsOfDistinctPaths() {
    std::vector<size_t> indexes;
    std::set<Blake2bBlocksFn> seen;
    for (size_t i = 0; i < AvailableDigestKernels().size(); ++i) {
        if (seen.insert(AvailableDigestKernels()[i].blake2b.fn).second) {
            indexes.push_back(i);
        }
    }
    return indexes;
}

class Blake2bPathTest : public testing::TestWithParam<size_t> {
  protected:
    Blake2bPathTest() : m_use(AvailableDigestKernels()[GetParam()]) {}
    const char* Path() const { return AvailableDigestKernels()[GetParam()].blake2b.path; }

  private:
    ScopedDigestKernels m_use;
};

TEST_P(Blake2bPathTest, EveryLengthFedWholeAndInPiecesAsB2sumHashesIt) {
    const std::vector<uint8_t> source = Pattern(1100);
    for (const LengthDigest& expected : B2SUM_OF_PATTERN) {
        if (expected.length > source.size()) {
            continue;
        }
        const std::vector<uint8_t> data(source.begin(), source.begin() + expected.length);
        for (const std::vector<size_t>& feed : FEEDS) {
            ASSERT_EQ(DigestInPieces(data, feed), expected.digest)
                << Path() << ", length " << expected.length << ", first piece "
                << (feed.empty() ? 0 : feed.front());
        }
    }
}

TEST_P(Blake2bPathTest, AMegabyteInRandomPiecesAsB2sumHashesIt) {
    const LengthDigest& expected = B2SUM_OF_PATTERN[std::size(B2SUM_OF_PATTERN) - 1];
    const std::vector<uint8_t> data = Pattern(expected.length);
    std::mt19937 rng(static_cast<uint32_t>(GetParam() + 11));
    EXPECT_EQ(DigestInPieces(data, {}), expected.digest) << Path();
    EXPECT_EQ(DigestInPieces(data, RandomPieces(data.size(), rng)), expected.digest) << Path();
}

// Init starts a new message: nothing of the last one stays behind.
TEST_P(Blake2bPathTest, InitStartsAgain) {
    CBLAKE2B engine;
    const std::vector<uint8_t> data = Pattern(300);
    engine.Update(data.data(), data.size());
    engine.Final();
    engine.Init();
    engine.Update(data.data(), 200);
    engine.Final();
    EXPECT_EQ(Lower(engine.Text()), B2SUM_OF_PATTERN[200].digest) << Path();
}

#ifndef _WIN32
// b2sum's digest of a file of random bytes, against each path fed the same
// bytes in random pieces.
TEST_P(Blake2bPathTest, ARandomFileAsB2sumHashesIt) {
    std::mt19937 rng(static_cast<uint32_t>(GetParam() + 5));
    const std::vector<uint8_t> data = RandomBytes(5 * 1024 * 1024 + 77, rng);
    char name[] = "/tmp/tallo-blake2b-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    FILE* file = fdopen(fd, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(data.data(), 1, data.size(), file), data.size());
    std::fclose(file);
    FILE* pipe = popen(("b2sum " + std::string(name)).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    std::remove(name);
    ASSERT_TRUE(read);
    const std::string oracle = std::string(line).substr(0, 128);
    EXPECT_EQ(DigestInPieces(data, RandomPieces(data.size(), rng)), oracle) << Path();
}
#endif

// A file's read blocks go to the helper thread from the first whole one on;
// the stream stays right when Init starts the next file with the helper running.
TEST(Blake2bStream, ReadBlocksAsB2sumHashesThem) {
    const LengthDigest& large = B2SUM_OF_PATTERN[std::size(B2SUM_OF_PATTERN) - 1];
    ASSERT_GT(large.length, READ_BLOCK_SIZE);
    const std::vector<uint8_t> data = Pattern(large.length);
    Blake2bStream stream;
    for (int file = 0; file < 2; ++file) {
        stream.Init();
        stream.Update(data.data(), READ_BLOCK_SIZE);
        stream.Update(data.data() + READ_BLOCK_SIZE, data.size() - READ_BLOCK_SIZE);
        EXPECT_EQ(Lower(stream.FinalText()), large.digest) << "file " << file;
    }
    stream.Init();
    stream.Update(data.data(), 200);
    EXPECT_EQ(Lower(stream.FinalText()), B2SUM_OF_PATTERN[200].digest);
}

// More files at once than cores: those beyond one helper per core are hashed
// on the caller's thread, and every one comes out right.
TEST(Blake2bStream, MoreStreamsThanCoresAsB2sumHashesThem) {
    const LengthDigest& large = B2SUM_OF_PATTERN[std::size(B2SUM_OF_PATTERN) - 1];
    const std::vector<uint8_t> data = Pattern(large.length);
    std::vector<std::unique_ptr<Blake2bStream>> streams(std::thread::hardware_concurrency() + 1);
    for (auto& stream : streams) {
        stream = std::make_unique<Blake2bStream>();
        stream->Init();
        stream->Update(data.data(), READ_BLOCK_SIZE);
    }
    for (auto& stream : streams) {
        stream->Update(data.data() + READ_BLOCK_SIZE, data.size() - READ_BLOCK_SIZE);
        EXPECT_EQ(Lower(stream->FinalText()), large.digest);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBlake2bPath, Blake2bPathTest,
                         testing::ValuesIn(SetsOfDistinctPaths()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return KernelsTestName(AvailableDigestKernels()[info.param]);
                         });

} // namespace
