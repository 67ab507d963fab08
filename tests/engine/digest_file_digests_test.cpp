#include "digest_test_support.h"

#include "engine/FileDigests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr size_t MIB = 1024 * 1024;

DigestTexts TextsOf(const FileDigests& digests) {
    return {digests.Md5Text(), digests.Sha1Text(), digests.Sha256Text(), digests.Crc32Text()};
}

// Fed as the worker reads a file: 1 MiB blocks, ended by a shorter read
// (of 0 bytes when the length is a multiple of 1 MiB).
std::vector<size_t> ReadSizes(size_t length) {
    std::vector<size_t> reads(length / MIB, MIB);
    reads.push_back(length % MIB);
    return reads;
}

// Fed as the worker's read loop feeds it: each piece copied into the buffer
// NextBlock gives, while MD5 of the pieces before may still be running.
DigestTexts FileDigestsOf(FileDigests& digests, const std::vector<uint8_t>& data,
                          const std::vector<size_t>& pieces,
                          AlgorithmSet wanted = AlgorithmSet::Recorded()) {
    digests.Init(wanted);
    size_t offset = 0;
    for (size_t piece : pieces) {
        std::copy_n(data.data() + offset, piece, digests.NextBlock());
        digests.UpdateBlock(static_cast<uint32_t>(piece));
        offset += piece;
    }
    digests.Final();
    return TextsOf(digests);
}

class FileDigestsTest : public testing::Test {
  protected:
    std::mt19937 m_rng{20240601};
};

TEST_F(FileDigestsTest, EqualTheSingleEnginesForFileLengths) {
    FileDigests digests;
    for (size_t length : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, MIB - 1, MIB, MIB + 1,
                          2 * MIB + MIB / 2}) {
        const std::vector<uint8_t> data = RandomBytes(length, m_rng);
        EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(length)), EngineDigests(data))
            << "length " << length;
    }
}

// Some of the four, as a check of one algorithm's list asks for them: those
// equal the engines', the others are empty; a later message gets all four again.
TEST_F(FileDigestsTest, OnlyTheWantedOfTheFourAreComputed) {
    const size_t length = 2 * MIB + 5;
    const std::vector<uint8_t> data = RandomBytes(length, m_rng);
    const DigestTexts all = EngineDigests(data);
    FileDigests digests;
    AlgorithmSet sha256;
    sha256.Add(AlgorithmId::Sha256);
    AlgorithmSet md5AndCrc;
    md5AndCrc.Add(AlgorithmId::Md5);
    md5AndCrc.Add(AlgorithmId::Crc32);
    md5AndCrc.Add(AlgorithmId::Sha512);
    const struct {
        AlgorithmSet wanted;
        DigestTexts expected;
    } cases[] = {
        {sha256, {"", "", all.sha256, ""}},
        {md5AndCrc, {all.md5, "", "", all.crc32}},
        {AlgorithmSet::Recorded(), all},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(length), c.wanted), c.expected);
    }
}

// Lengths up to twice round the ring of blocks: a block still queued for MD5
// that was handed out again would give a wrong MD5.
TEST_F(FileDigestsTest, BlockRingGivesTheSameDigests) {
    for (bool helper : {true, false}) {
        FileDigests digests(helper);
        for (size_t length : {size_t{0}, size_t{65535}, size_t{65536}, MIB, MIB + 1,
                              3 * MIB + 65535, 9 * MIB + 1}) {
            const std::vector<uint8_t> data = RandomBytes(length, m_rng);
            EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(length)), EngineDigests(data))
                << "length " << length << " helper " << helper;
        }
    }
    ScopedDigestKernels portable(AvailableDigestKernels().front());
    const std::vector<uint8_t> data = RandomBytes(2 * MIB + 3, m_rng);
    FileDigests digests;
    EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(data.size())), EngineDigests(data))
        << "portable";
}

// A file abandoned after a block (a stop or a read error) leaves MD5 perhaps
// still running over it; the next file starts clean.
TEST_F(FileDigestsTest, InitAfterAnAbandonedBlock) {
    const std::vector<uint8_t> data = RandomBytes(MIB + 5, m_rng);
    FileDigests digests;
    digests.Init();
    std::fill_n(digests.NextBlock(), MIB, uint8_t{7});
    digests.UpdateBlock(MIB);
    EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(data.size())), EngineDigests(data));
}

TEST_F(FileDigestsTest, InitStartsAFreshMessage) {
    const std::vector<uint8_t> large = RandomBytes(2 * MIB + 77, m_rng);
    const std::vector<uint8_t> small = RandomBytes(100, m_rng);
    FileDigests digests;
    // Left unfinished: Init must forget it.
    digests.Init();
    std::copy_n(large.data(), MIB, digests.NextBlock());
    digests.UpdateBlock(MIB);
    for (const std::vector<uint8_t>* file : {&large, &small, &large}) {
        EXPECT_EQ(FileDigestsOf(digests, *file, ReadSizes(file->size())), EngineDigests(*file))
            << "length " << file->size();
    }
}

TEST_F(FileDigestsTest, SmallAndLargeUpdatesInOneMessage) {
    const std::vector<size_t> pieces = {1, 70000, 3, MIB, 65535, 65536, 0, 65537, 5};
    size_t length = 0;
    for (size_t piece : pieces) {
        length += piece;
    }
    const std::vector<uint8_t> data = RandomBytes(length, m_rng);
    FileDigests digests;
    EXPECT_EQ(FileDigestsOf(digests, data, pieces), EngineDigests(data));
}

TEST_F(FileDigestsTest, ForcedPortablePathGivesTheSameDigests) {
    const std::vector<uint8_t> data = RandomBytes(2 * MIB + 4097, m_rng);
    FileDigests digests;
    const DigestTexts fastest = FileDigestsOf(digests, data, ReadSizes(data.size()));
    ScopedDigestKernels portable(AvailableDigestKernels().front());
    EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(data.size())), fastest);
    EXPECT_EQ(fastest, EngineDigests(data));
}

// One object per run, as the worker makes them: each starts and stops its
// helper thread cleanly, used or not.
TEST_F(FileDigestsTest, ManyShortLivedObjects) {
    const std::vector<uint8_t> data = RandomBytes(128 * 1024 + 3, m_rng);
    const DigestTexts expected = EngineDigests(data);
    for (int run = 0; run < 20; ++run) {
        FileDigests unused;
        FileDigests digests;
        EXPECT_EQ(FileDigestsOf(digests, data, ReadSizes(data.size())), expected) << "run " << run;
    }
}

} // namespace
