// The table of algorithms as the lists and the command line look rows up.
#include "engine/Algorithms.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Found = std::optional<AlgorithmId>;

struct TextCase {
    std::string_view text;
    Found algorithm;
};

// Tags as coreutils' --tag and rhash write them, and as people spell them.
TEST(Algorithms, ABsdTagOrTheNamePeopleReadFindsItsRow) {
    for (const TextCase& c : {
             TextCase{"MD5", AlgorithmId::Md5},
             TextCase{"SHA1", AlgorithmId::Sha1},
             TextCase{"SHA-1", AlgorithmId::Sha1},
             TextCase{"SHA256", AlgorithmId::Sha256},
             TextCase{"SHA-256", AlgorithmId::Sha256},
             TextCase{"CRC32", AlgorithmId::Crc32},
             TextCase{"CRC-32", AlgorithmId::Crc32},
             TextCase{"SHA512", std::nullopt},
             TextCase{"sha256", std::nullopt},
             TextCase{"", std::nullopt},
         }) {
        EXPECT_EQ(AlgorithmFromTag(c.text), c.algorithm) << c.text;
    }
}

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
    EXPECT_EQ(AlgorithmSumNames(), "md5, sha1, sha256, crc32");
}

TEST(Algorithms, ADigestsLengthNamesItsAlgorithm) {
    EXPECT_EQ(AlgorithmFromHexLength(32), AlgorithmId::Md5);
    EXPECT_EQ(AlgorithmFromHexLength(40), AlgorithmId::Sha1);
    EXPECT_EQ(AlgorithmFromHexLength(64), AlgorithmId::Sha256);
    EXPECT_EQ(AlgorithmFromHexLength(8), AlgorithmId::Crc32);
    for (size_t length : {0, 7, 16, 33, 128}) {
        EXPECT_EQ(AlgorithmFromHexLength(length), std::nullopt) << length;
    }
}

} // namespace
