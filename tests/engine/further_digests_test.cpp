// The digests beyond the window's four, as a file's checksum lines ask for
// them: published vectors everywhere, and natively the outside tools on every
// length from 0 to 200 bytes and on a file of several read blocks.
#include "engine/FileRecorder.h"
#include "engine/HashJob.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A new entry is asked for and compared with a tool at once. It also needs a case in OracleOf,
// whose default is the SHA3-512 command, and a vector in the test of published ones.
constexpr AlgorithmId FURTHER[] = {
    AlgorithmId::Sha224,   AlgorithmId::Sha384,   AlgorithmId::Sha512,  AlgorithmId::Blake2b512,
    AlgorithmId::Sha3_256, AlgorithmId::Sha3_384, AlgorithmId::Sha3_512};

AlgorithmSet AllFurther() {
    AlgorithmSet all;
    for (AlgorithmId id : FURTHER) {
        all.Add(id);
    }
    return all;
}

// The file read through the recorder, block by block, as a run reads it.
FileHashResult Hashed(const std::u16string& path, AlgorithmSet further) {
    // On any failure the record is returned as the recorder left it, so callers that need digests
    // check for ResultState::Hashed first.
    FileHashResult record;
    FileRecorder file(record, path, further);
    if (!file.Open() || !file.ReadMetadata()) {
        return record;
    }
    std::vector<uint8_t> block(READ_BLOCK_SIZE);
    std::optional<uint32_t> count;
    // A block that isn't full ends the loop, and so does a failed read, which leaves count empty.
    // A file of 3 * READ_BLOCK_SIZE + 17 bytes takes four reads, the last giving 17; one of
    // exactly three blocks also takes four, the last giving 0.
    do {
        count = file.ReadBlock(block.data());
    } while (count && *count == READ_BLOCK_SIZE);
    if (count) {
        // The recorder has computed the further digests itself while reading. The window's four
        // come from its caller, and no test here looks at them.
        file.EndHashed({"", "", ""}, "");
    }
    return record;
}

// Records hold upper-case UTF-16, while the vectors and the tools give lower-case bytes. Only A to
// F are shifted, so 'B' becomes 'B' - 'A' + 'a' = 'b' and digits pass unchanged.
std::string Lower(const std::u16string& hex) {
    std::string lower;
    for (char16_t c : hex) {
        lower += static_cast<char>(c >= u'A' && c <= u'F' ? c - u'A' + u'a' : c);
    }
    return lower;
}

TEST(FurtherDigests, PublishedVectorsOfAbc) {
    const TempDir dir;
    const std::u16string abc = dir.Write("abc", {'a', 'b', 'c'});
    const FileHashResult record = Hashed(abc, AllFurther());
    ASSERT_EQ(record.state, ResultState::Hashed);
    const std::map<AlgorithmId, std::string> expected = {
        {AlgorithmId::Sha224, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {AlgorithmId::Sha384, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed"
                              "8086072ba1e7cc2358baeca134c825a7"},
        {AlgorithmId::Sha512, "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {AlgorithmId::Blake2b512,
         "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
         "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923"},
        {AlgorithmId::Sha3_256, "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {AlgorithmId::Sha3_384, "ec01498288516fc926459f58e2c6ad8df9b473cb0fc08c2596da7cf0e49be4b2"
                                "98d88cea927ac7f539f1edf228376d25"},
        {AlgorithmId::Sha3_512, "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e"
                                "10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0"},
    };
    for (const auto& [id, hex] : expected) {
        EXPECT_EQ(Lower(record.Digest(id)), hex) << AlgorithmOf(id).name;
    }
}

// Only what the lines ask for is computed; what is not held reads empty.
TEST(FurtherDigests, ARecordHoldsOnlyTheDigestsAskedFor) {
    const TempDir dir;
    const std::u16string abc = dir.Write("abc", {'a', 'b', 'c'});
    AlgorithmSet asked;
    asked.Add(AlgorithmId::Sha512);
    const FileHashResult record = Hashed(abc, asked);
    // Must stop the test on failure, as front() below needs an element.
    ASSERT_EQ(record.further.size(), 1u);
    EXPECT_EQ(record.further.front().id, AlgorithmId::Sha512);
    EXPECT_TRUE(record.Digest(AlgorithmId::Blake2b512).empty());
    EXPECT_TRUE(Hashed(abc, {}).further.empty());
}

#ifndef _WIN32
// The tool's "HEX  NAME" or "HEX *NAME" lines for these files, by name.
std::map<std::string, std::string> OracleDigests(const std::string& command,
                                                 const std::vector<std::string>& names,
                                                 const TempDir& dir) {
    // Running inside the directory makes the tool print bare names, which are the keys the caller
    // looks up. The names go in unquoted, so they must hold no blanks or shell characters.
    std::string line = "cd '" + dir.Path().string() + "' && " + command;
    for (const std::string& name : names) {
        line += " " + name;
    }
    std::map<std::string, std::string> digests;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) {
        // An empty map is enough as an error, since the caller compares its size with the number
        // of names.
        return digests;
    }
    // The longest digest has 128 hex digits, so a line with one of these short names fits in a
    // single fgets.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) {
        const std::string text(buffer);
        // The first blank ends the digest. From "ab12 *large" and a newline, the rest is "*large"
        // and the newline; the two erase calls then strip the mark in front and the line end
        // behind, leaving "large".
        const size_t blank = text.find(' ');
        std::string name = text.substr(blank + 1);
        name.erase(0, name.find_first_not_of(" *"));
        name.erase(name.find_last_not_of("\r\n") + 1);
        digests[name] = text.substr(0, blank);
    }
    pclose(pipe);
    return digests;
}

const char* OracleOf(AlgorithmId id) {
    switch (id) {
    case AlgorithmId::Sha224:
        return "sha224sum";
    case AlgorithmId::Sha384:
        return "sha384sum";
    case AlgorithmId::Sha512:
        return "sha512sum";
    case AlgorithmId::Blake2b512:
        return "b2sum";
    case AlgorithmId::Sha3_256:
        // With -r openssl prints the digest first and then the name, so one parser reads its lines
        // and those of the sum tools.
        return "openssl dgst -r -sha3-256";
    case AlgorithmId::Sha3_384:
        return "openssl dgst -r -sha3-384";
    default:
        return "openssl dgst -r -sha3-512";
    }
}

TEST(FurtherDigests, EveryLengthUpTo200AndSeveralBlocksAsTheToolsHashThem) {
    const TempDir dir;
    std::vector<std::string> names;
    std::vector<FileHashResult> records;
    // These lengths cross the block size of each algorithm, where padding goes wrong most easily:
    // 64 bytes for SHA-224, 128 for SHA-384, SHA-512 and BLAKE2b, and 136, 104 and 72 for
    // SHA3-256, SHA3-384 and SHA3-512.
    for (size_t length = 0; length <= 200; ++length) {
        names.push_back(NumberedName(length));
    }
    names.push_back("large");
    for (size_t i = 0; i < names.size(); ++i) {
        // Up to index 200 the index is the length. Index 201 is "large", whose 17 extra bytes make
        // its last block a short one.
        const size_t size = i <= 200 ? i : 3 * READ_BLOCK_SIZE + 17;
        records.push_back(
            Hashed(dir.Write(names[i], size, static_cast<uint32_t>(i + 1)), AllFurther()));
    }
    for (AlgorithmId id : FURTHER) {
        const auto oracle = OracleDigests(OracleOf(id), names, dir);
        // A tool that is not installed shows up here as a wrong count, before at() would throw for
        // a missing name.
        ASSERT_EQ(oracle.size(), names.size()) << OracleOf(id);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(Lower(std::as_const(records[i]).Digest(id)), oracle.at(names[i]))
                << AlgorithmOf(id).name << " of " << names[i];
        }
    }
}
#endif

} // namespace
