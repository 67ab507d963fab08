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

// Every row of the table beyond the recorded four.
std::vector<AlgorithmId> Further() {
    // The rows come out in table order and are chosen by IsRecorded alone, so a row added to
    // ALGORITHMS enters the tests built on this list without a change here.
    std::vector<AlgorithmId> further;
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!IsRecorded(algorithm.id)) {
            further.push_back(algorithm.id);
        }
    }
    return further;
}

// The same rows as a set, the form in which a FileRecorder is told what to compute besides the
// recorded four.
AlgorithmSet AllFurther() {
    AlgorithmSet all;
    for (AlgorithmId id : Further()) {
        all.Add(id);
    }
    return all;
}

// The file read through the recorder, block by block, as a run reads it.
FileHashResult Hashed(const std::u16string& path, AlgorithmSet further) {
    // The recorder writes its results into this record by reference, so the record is declared
    // first and outlives it.
    FileHashResult record;
    FileRecorder file(record, path, further);
    // A file that fails here returns a record that never reached Hashed, with whatever state and
    // error the recorder left in it.
    if (!file.Open() || !file.ReadMetadata()) {
        return record;
    }
    std::vector<uint8_t> block(READ_BLOCK_SIZE);
    std::optional<uint32_t> count;
    // A full block says that more may follow, and a shorter one is the last. A file of three
    // blocks and 17 bytes takes four reads, the last giving 17; an empty file takes one read
    // giving 0. A file that ends exactly on a block boundary needs one more read, which gives 0. A
    // failed read leaves count empty and ends the loop as well.
    do {
        count = file.ReadBlock(block.data());
    } while (count && *count == READ_BLOCK_SIZE);
    // After a failed read the record must not be completed, or a digest of part of the file would
    // pass for the whole. The empty texts fill the places of the recorded four, which these tests
    // do not compare.
    if (count) {
        file.EndHashed({"", "", ""}, "");
    }
    return record;
}

// Records hold upper-case digits while the vectors and the tools use lower case. Only A to F are
// shifted, so u'C' becomes 'c' by way of offset 2, and decimal digits pass through as they are.
std::string Lower(const std::u16string& hex) {
    std::string lower;
    for (char16_t c : hex) {
        lower += static_cast<char>(c >= u'A' && c <= u'F' ? c - u'A' + u'a' : c);
    }
    return lower;
}

// One pass over the file computes all the further digests, and each vector is then looked up in
// the same record. The two Streebog rows have no vector here: their length is checked in the next
// test and their value, natively, against the outside tool.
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
        // GB/T 32905-2016, example 1.
        {AlgorithmId::Sm3, "66c7f0f462eeedd9d1f2d46bdc10e4e24167c4875cf2f7a2297da02b8f4ba8e0"},
        // The RIPEMD-160 authors' test vectors.
        {AlgorithmId::Ripemd160, "8eb208f7e05d987a9b044a8e98c6b087f15a0bfc"},
        // RFC 7693, appendix B.
        {AlgorithmId::Blake2s256,
         "508c5e8c327c14e2e1a72ba34eeb452f37458b209ed63a294d999b4c86675982"},
        // ISO/IEC 10118-3 test vectors.
        {AlgorithmId::Whirlpool,
         "4e2448a4c6f486bb16b6562c73b4020bf3043e3a731bce721ae1b303d97e6d4c"
         "7181eebdb6c57e277d0e34957114cbd6c797fc9d95d8b582d225292076d4eef5"},
        // NIST's examples for FIPS 202 and FIPS 180-4.
        {AlgorithmId::Sha3_224, "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf"},
        {AlgorithmId::Sha512_256,
         "53048e2681941ef99b2e29b76b4c7dabe4c2d0c634fc6d46e0e2f13107e7af23"},
    };
    for (const auto& [id, hex] : expected) {
        EXPECT_EQ(Lower(record.Digest(id)), hex) << AlgorithmOf(id).name;
    }
}

// A row without its code would read empty here, whichever row it is.
TEST(FurtherDigests, EveryRowBeyondTheFourGivesADigestOfItsLength) {
    const TempDir dir;
    const std::u16string abc = dir.Write("abc", {'a', 'b', 'c'});
    // Each row is asked for alone, so the single entry in the record can only have come from that
    // row.
    for (AlgorithmId id : Further()) {
        AlgorithmSet one;
        one.Add(id);
        const FileHashResult record = Hashed(abc, one);
        ASSERT_EQ(record.further.size(), 1u) << AlgorithmOf(id).name;
        EXPECT_EQ(record.further.front().id, id);
        EXPECT_EQ(record.further.front().hex.size(), AlgorithmOf(id).hexLength)
            << AlgorithmOf(id).name;
    }
}

// Only what the lines ask for is computed; what is not held reads empty.
TEST(FurtherDigests, ARecordHoldsOnlyTheDigestsAskedFor) {
    const TempDir dir;
    const std::u16string abc = dir.Write("abc", {'a', 'b', 'c'});
    AlgorithmSet asked;
    asked.Add(AlgorithmId::Sha512);
    const FileHashResult record = Hashed(abc, asked);
    ASSERT_EQ(record.further.size(), 1u);
    EXPECT_EQ(record.further.front().id, AlgorithmId::Sha512);
    EXPECT_TRUE(record.Digest(AlgorithmId::Blake2b512).empty());
    // An empty set is a valid request: the file is still read to its end, and the list of further
    // digests stays empty.
    EXPECT_TRUE(Hashed(abc, {}).further.empty());
}

#ifndef _WIN32
// The tool's "HEX  NAME" or "HEX *NAME" lines for these files, by name.
std::map<std::string, std::string> OracleDigests(const std::string& command,
                                                 const std::vector<std::string>& names,
                                                 const TempDir& dir) {
    // Changing into the directory first makes the tool print bare names, which become the keys of
    // the map. The names are passed unquoted, so they must hold no blanks or characters special to
    // the shell.
    std::string line = "cd '" + dir.Path().string() + "' && " + command;
    for (const std::string& name : names) {
        line += " " + name;
    }
    std::map<std::string, std::string> digests;
    FILE* pipe = popen(line.c_str(), "r");
    // An empty map is the sign of failure. A tool that is not installed ends the same way, since
    // the shell starts but prints no digest lines; the caller's comparison of sizes catches both.
    if (!pipe) {
        return digests;
    }
    // The longest digest has 128 digits, so with its separator and a short name a whole line fits,
    // and each fgets call yields one entry.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) {
        const std::string text(buffer);
        // The digest ends at the first blank. From "ab12 *x" and a line end, the name starts as
        // "*x" with that line end; the next two steps drop the leading blank or star and then the
        // line end, leaving "x".
        const size_t blank = text.find(' ');
        std::string name = text.substr(blank + 1);
        name.erase(0, name.find_first_not_of(" *"));
        name.erase(name.find_last_not_of("\r\n") + 1);
        digests[name] = text.substr(0, blank);
    }
    pclose(pipe);
    return digests;
}

// The outside tool that writes each row's digests as "HEX  NAME" lines; none
// for the recorded four, which other tests hold against their tools.
const char* OracleOf(AlgorithmId id) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a new algorithm. One that still has no case falls through to nullptr, which the test below
    // reports by name.
    switch (id) {
    case AlgorithmId::Md5:
    case AlgorithmId::Sha1:
    case AlgorithmId::Sha256:
    case AlgorithmId::Crc32:
        break;
    case AlgorithmId::Sha224:
        return "sha224sum";
    case AlgorithmId::Sha384:
        return "sha384sum";
    case AlgorithmId::Sha512:
        return "sha512sum";
    case AlgorithmId::Blake2b512:
        return "b2sum";
    case AlgorithmId::Sha3_256:
        // The -r option makes openssl write the digest before the name, the order OracleDigests
        // expects.
        return "openssl dgst -r -sha3-256";
    case AlgorithmId::Sha3_384:
        return "openssl dgst -r -sha3-384";
    case AlgorithmId::Sha3_512:
        return "openssl dgst -r -sha3-512";
    case AlgorithmId::Sm3:
        // Without --untagged, cksum would write the BSD form, in which the algorithm and the name
        // come before the digest.
        return "cksum -a sm3 --untagged";
    case AlgorithmId::Ripemd160:
        return "rhash --ripemd160";
    case AlgorithmId::Blake2s256:
        return "rhash --blake2s";
    case AlgorithmId::Whirlpool:
        return "rhash --whirlpool";
    case AlgorithmId::Streebog256:
        return "rhash --gost12-256";
    case AlgorithmId::Streebog512:
        return "rhash --gost12-512";
    case AlgorithmId::Sha3_224:
        return "rhash --sha3-224";
    case AlgorithmId::Sha512_256:
        return "openssl dgst -r -sha512-256";
    }
    return nullptr;
}

TEST(FurtherDigests, EveryLengthUpTo200AndSeveralBlocksAsTheToolsHashThem) {
    const TempDir dir;
    std::vector<std::string> names;
    std::vector<FileHashResult> records;
    // Index and length agree for the first 201 names, so i serves as the size below; index 201 is
    // the large file.
    for (size_t length = 0; length <= 200; ++length) {
        names.push_back(NumberedName(length));
    }
    names.push_back("large");
    for (size_t i = 0; i < names.size(); ++i) {
        // Three full blocks and 17 bytes make the digests carry their state across reads and
        // finish on a short one.
        const size_t size = i <= 200 ? i : 3 * READ_BLOCK_SIZE + 17;
        records.push_back(
            Hashed(dir.Write(names[i], size, static_cast<uint32_t>(i + 1)), AllFurther()));
    }
    // The records are complete by now, so each tool is started once and hashes all 202 files in a
    // single command.
    for (AlgorithmId id : Further()) {
        ASSERT_NE(OracleOf(id), nullptr) << "no outside tool for " << AlgorithmOf(id).name;
        const auto oracle = OracleDigests(OracleOf(id), names, dir);
        // A missing line must stop the test here, because oracle.at would throw for a name that
        // the tool did not report.
        ASSERT_EQ(oracle.size(), names.size()) << OracleOf(id);
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(Lower(std::as_const(records[i]).Digest(id)), oracle.at(names[i]))
                << AlgorithmOf(id).name << " of " << names[i];
        }
    }
}
#endif

} // namespace
