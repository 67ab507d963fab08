/*
 * Feeds literal lines to the checksum line parser and compares what the formatters write with the
 * exact text expected. The parser first sorts a line into entry, ignored or malformed; an entry
 * then holds the algorithm, the digest as lower case hex and the name with its escapes undone,
 * whichever form the line had. A tag decides the algorithm by itself, while an untagged digest
 * goes by its length and the algorithms the list's name suggests. The last tests cover names in
 * the check's report and names recovered from malformed lines. The tests share only constants, so
 * their order is free.
 */
#include "checksums/ChecksumLine.h"

#include <gtest/gtest.h>

namespace {

// Digests of the one-byte files "x", "y", "z" and of "", as sha256sum,
// md5sum --tag and rhash --sfv wrote them for the names below.
constexpr char SHA256_X[] = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
constexpr char SHA256_Y[] = "a1fce4363854ff888cff4b8e7875d600c2682390412a8cf79b37d0b11148b0fa";
constexpr char MD5_Z[] = "fbade9e36a3f36d3d676c1b808451dd7";
// SHA-512 of "abc"; any 128 digits stand for SHA-512, BLAKE2b-512 and SHA3-512 alike.
constexpr char HEX128[] = "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                          "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f";

// The same digests in base64, as cksum --base64 writes them (base64 -w0 of
// the bytes), and SHA-384 of "abc" in hex and base64.
constexpr char SHA256_X_BASE64[] = "LXEWQrcmsEQBYnyp+6wy9chTD7GQPMTbAiWHF5IaSIE=";
// 16 bytes are five groups of three and one byte over, hence 24 characters ending in "==". The
// padding is part of the form: a digest without it is malformed below.
constexpr char MD5_Z_BASE64[] = "+63p42o/NtPWdsG4CEUd1w==";
constexpr char HEX128_BASE64[] =
    "3a81oZNherrMQXNJriBBMRLm+k6JqX6iCp7u5ktV05ohkpkqJ0/BqDa6PCOj/uu9RU1EI2Q86A4qmslPpUyknw==";
constexpr char SHA384_ABC[] = "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded163"
                              "1a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7";
// 48 bytes divide evenly by three and give 64 characters without padding, exactly as many as a
// SHA-256 has hex digits. The parser therefore cannot tell the two by length and has to look at
// the characters.
constexpr char SHA384_ABC_BASE64[] =
    "ywB1P0WjXou1oD1pmsZQBycsMqsO3tFjGotgWkP/W+2AhgcroefMI1i67KE0yCWn";

// Adds only the leading backslash that marks a line whose name is escaped. The escapes in the name
// itself have to be written out by the caller.
std::string Escaped(const std::string& line) {
    return std::string(1, '\\').append(line);
}

// The sum and tag forms write lower case digits and the SFV form upper case, whatever case comes
// in. A name with a backslash or a line break is escaped and the whole line marked in front.
TEST(ChecksumLine, FormatsAsCoreutilsAndRhashWrite) {
    EXPECT_EQ(FormatSumLine(SHA256_X, "a b"), std::string(SHA256_X) + "  a b");
    EXPECT_EQ(FormatSumLine(SHA256_Y, "back\\slash"),
              Escaped(SHA256_Y + std::string("  back\\\\slash")));
    EXPECT_EQ(FormatTagLine(AlgorithmId::Md5, MD5_Z, "new\nline"),
              Escaped("MD5 (new\\nline) = " + std::string(MD5_Z)));
    EXPECT_EQ(FormatTagLine(AlgorithmId::Crc32, "8CDC1683", "a b"), "CRC32 (a b) = 8cdc1683");
    EXPECT_EQ(FormatSumLine("1C630B12", "中文.txt"), "1c630b12  中文.txt");
    EXPECT_EQ(FormatSfvLine("8cdc1683", "a b"), "a b 8CDC1683");
    // SFV has no way to escape a name, and a raw line break would cut the entry in two, so there
    // is no line to write.
    EXPECT_EQ(FormatSfvLine("8cdc1683", "new\nline"), std::nullopt);
}

// The forms overlap, and some rows fix where a line is split. "MD5 (a) = b) = " ends its name at
// the last ") = ", giving "a) = b". After a digest one blank separates and a second is the marker,
// so three blanks leave the name " a b". Of two U's only the first is a marker. "deadbeef
// 1C630B12" has one blank and is SFV, with the first word as its name. "My File (1) = 0A1B2C3D"
// does not open with a tag and is SFV too.
TEST(ChecksumLine, ReadsEveryForm) {
    // The hex expected is always lower case hex, also for lines with upper case or base64 digests.
    struct Case {
        std::string line;
        AlgorithmId kind;
        std::string hex;
        std::string name;
    };
    // SHA256_X in upper case, expected back in lower case, so that later comparisons meet one
    // spelling.
    const std::string upperX = "2D711642B726B04401627CA9FBAC32F5C8530FB1903CC4DB02258717921A4881";
    for (const Case& c : {
             Case{std::string(SHA256_X) + "  a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(SHA256_X) + " *a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{upperX + "  x", AlgorithmId::Sha256, SHA256_X, "x"},
             Case{Escaped(SHA256_Y + std::string("  back\\\\slash")), AlgorithmId::Sha256, SHA256_Y,
                  "back\\slash"},
             Case{Escaped(MD5_Z + std::string("  new\\nline")), AlgorithmId::Md5, MD5_Z,
                  "new\nline"},
             Case{"da39a3ee5e6b4b0d3255bfef95601890afd80709  e", AlgorithmId::Sha1,
                  "da39a3ee5e6b4b0d3255bfef95601890afd80709", "e"},
             Case{"8cdc1683  a b", AlgorithmId::Crc32, "8cdc1683", "a b"},
             Case{"MD5 (a (1).txt) = " + std::string(MD5_Z), AlgorithmId::Md5, MD5_Z, "a (1).txt"},
             Case{Escaped("MD5 (new\\nline) = " + std::string(MD5_Z)), AlgorithmId::Md5, MD5_Z,
                  "new\nline"},
             Case{"SHA256 (a b) = " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{"SHA-256 (a b) = " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{"CRC32 (a b) = 8cdc1683", AlgorithmId::Crc32, "8cdc1683", "a b"},
             // openssl dgst, rhash's padded tags, other blanks around the "=".
             Case{"MD5(a b)= " + std::string(MD5_Z), AlgorithmId::Md5, MD5_Z, "a b"},
             Case{"SHA1(a)= da39a3ee5e6b4b0d3255bfef95601890afd80709", AlgorithmId::Sha1,
                  "da39a3ee5e6b4b0d3255bfef95601890afd80709", "a"},
             Case{"SHA2-256(a b)= " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{"MD5   (a b) = " + std::string(MD5_Z), AlgorithmId::Md5, MD5_Z, "a b"},
             Case{"SHA256 (a b)= " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{"SHA256 (a b) =  " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{"MD5 (a) = b) = " + std::string(MD5_Z), AlgorithmId::Md5, MD5_Z, "a) = b"},
             // As coreutils also reads them: leading blanks, a tab for the first
             // blank, no marker (md5 -r).
             Case{"  " + std::string(SHA256_X) + "  a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(SHA256_X) + "\ta b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(SHA256_X) + " a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(SHA256_X) + "\t*a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             // shasum -U's universal-newlines marker.
             Case{std::string(SHA256_X) + " Ua b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(MD5_Z) + " UUname", AlgorithmId::Md5, MD5_Z, "Uname"},
             Case{"\t" + std::string(SHA256_X) + "   a b", AlgorithmId::Sha256, SHA256_X, " a b"},
             Case{" \\" + std::string(MD5_Z) + " new\\nline", AlgorithmId::Md5, MD5_Z, "new\nline"},
             Case{"  SHA256 (a b) = " + std::string(SHA256_X), AlgorithmId::Sha256, SHA256_X,
                  "a b"},
             Case{"a b 8CDC1683", AlgorithmId::Crc32, "8cdc1683", "a b"},
             Case{"中文.txt 1C630B12", AlgorithmId::Crc32, "1c630b12", "中文.txt"},
             Case{"deadbeef 1C630B12", AlgorithmId::Crc32, "1c630b12", "deadbeef"},
             Case{"report (draft) = final 0A1B2C3D", AlgorithmId::Crc32, "0a1b2c3d",
                  "report (draft) = final"},
             Case{"My File (1) = 0A1B2C3D", AlgorithmId::Crc32, "0a1b2c3d", "My File (1) ="},
             // The further algorithms: sha512sum --tag, b2sum --tag, openssl dgst.
             Case{std::string(HEX128) + "  a b", AlgorithmId::Sha512, HEX128, "a b"},
             Case{"SHA512 (a b) = " + std::string(HEX128), AlgorithmId::Sha512, HEX128, "a b"},
             Case{"BLAKE2b (a b) = " + std::string(HEX128), AlgorithmId::Blake2b512, HEX128, "a b"},
             Case{"BLAKE2B-512(a b)= " + std::string(HEX128), AlgorithmId::Blake2b512, HEX128,
                  "a b"},
             Case{"SHA3-512(a b)= " + std::string(HEX128), AlgorithmId::Sha3_512, HEX128, "a b"},
             Case{"SHA3-256 (a b) = " + std::string(SHA256_X), AlgorithmId::Sha3_256, SHA256_X,
                  "a b"},
             // cksum -a sm3, rhash --bsd, openssl dgst of the rows added since.
             Case{"SM3 (a b) = " + std::string(SHA256_X), AlgorithmId::Sm3, SHA256_X, "a b"},
             Case{"RMD160 (a) = da39a3ee5e6b4b0d3255bfef95601890afd80709", AlgorithmId::Ripemd160,
                  "da39a3ee5e6b4b0d3255bfef95601890afd80709", "a"},
             Case{"RIPEMD-160(a)= da39a3ee5e6b4b0d3255bfef95601890afd80709", AlgorithmId::Ripemd160,
                  "da39a3ee5e6b4b0d3255bfef95601890afd80709", "a"},
             Case{"BLAKE2s (a b) = " + std::string(SHA256_X), AlgorithmId::Blake2s256, SHA256_X,
                  "a b"},
             Case{"WHIRLPOOL (a b) = " + std::string(HEX128), AlgorithmId::Whirlpool, HEX128,
                  "a b"},
             Case{"GOST12-256 (a b) = " + std::string(SHA256_X), AlgorithmId::Streebog256, SHA256_X,
                  "a b"},
             Case{"GOST12-512 (a b) = " + std::string(HEX128), AlgorithmId::Streebog512, HEX128,
                  "a b"},
             Case{"SHA3-224 (a) = e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf",
                  AlgorithmId::Sha3_224, "e642824c3f8cf24ad09234ee7d3c766fc9a3a5168d0c94ad73b46fdf",
                  "a"},
             Case{"SHA2-512/256(a b)= " + std::string(SHA256_X), AlgorithmId::Sha512_256, SHA256_X,
                  "a b"},
             // Base64 digests (cksum --base64, tagged and --untagged).
             Case{"SHA256 (a b) = " + std::string(SHA256_X_BASE64), AlgorithmId::Sha256, SHA256_X,
                  "a b"},
             Case{"MD5 (a b) = " + std::string(MD5_Z_BASE64), AlgorithmId::Md5, MD5_Z, "a b"},
             Case{"BLAKE2b (a b) = " + std::string(HEX128_BASE64), AlgorithmId::Blake2b512, HEX128,
                  "a b"},
             Case{std::string(SHA256_X_BASE64) + "  a b", AlgorithmId::Sha256, SHA256_X, "a b"},
             Case{std::string(HEX128_BASE64) + " *a b", AlgorithmId::Sha512, HEX128, "a b"},
             Case{std::string(SHA384_ABC_BASE64) + "  a", AlgorithmId::Sha384, SHA384_ABC, "a"},
             // One blank: an SFV line, whose name may look like base64.
             Case{std::string(SHA384_ABC_BASE64) + " 8CDC1683", AlgorithmId::Crc32, "8cdc1683",
                  SHA384_ABC_BASE64},
         }) {
        // Without a second argument no list name takes part: 128 untagged digits read as SHA-512
        // and 64 as SHA-256.
        const ParsedLine parsed = ParseChecksumLine(c.line);
        // An assertion, because the entry's fields have no meaning for another class. It ends the
        // whole test, so the rows after a failing one are not run.
        ASSERT_EQ(parsed.what, LineClass::Entry) << c.line;
        EXPECT_EQ(parsed.entry.kind, c.kind) << c.line;
        EXPECT_EQ(parsed.entry.hex, c.hex) << c.line;
        EXPECT_EQ(parsed.entry.name, c.name) << c.line;
    }
}

// Without a tag, the list's name picks among the algorithms of a digest's
// length; where it fits none, the length's own algorithm holds, and the line
// says the name did not fit.
TEST(ChecksumLine, TheListsNameChoosesTheAlgorithmOfALineWithoutATag) {
    // The algorithms in named stand for what the list's name suggests; againstName is expected
    // true when none of them has the digest's length.
    struct Case {
        std::string line;
        std::vector<AlgorithmId> named;
        AlgorithmId kind;
        bool againstName;
    };
    const std::string sha256Line = std::string(SHA256_X) + "  a";
    const std::string hex128Line = std::string(HEX128) + "  a";
    // One algorithm for each of three lengths, so the digest's length still chooses within the
    // family: 128 digits give SHA3-512 and 64 give SHA3-256.
    const std::vector<AlgorithmId> sha3 = {AlgorithmId::Sha3_256, AlgorithmId::Sha3_384,
                                           AlgorithmId::Sha3_512};
    // The flag is for untagged digests alone: a tagged SHA-256 line and an SFV line keep their own
    // algorithm under a SHA-512 name without being said to contradict it. The last row is the hard
    // one: hex digits are also valid base64 characters, and 64 of them would decode to the 48
    // bytes of the SHA-384 named. Hex has to be tried first.
    for (const Case& c : {
             Case{hex128Line, {}, AlgorithmId::Sha512, false},
             Case{hex128Line, {AlgorithmId::Blake2b512}, AlgorithmId::Blake2b512, false},
             Case{hex128Line, sha3, AlgorithmId::Sha3_512, false},
             Case{sha256Line, sha3, AlgorithmId::Sha3_256, false},
             Case{sha256Line, {AlgorithmId::Sha512}, AlgorithmId::Sha256, true},
             Case{hex128Line, {AlgorithmId::Sha256}, AlgorithmId::Sha512, true},
             Case{"SHA256 (a) = " + std::string(SHA256_X),
                  {AlgorithmId::Sha512},
                  AlgorithmId::Sha256,
                  false},
             Case{"a 8CDC1683", {AlgorithmId::Sha512}, AlgorithmId::Crc32, false},
             Case{std::string(SHA256_X_BASE64) + "  a", sha3, AlgorithmId::Sha3_256, false},
             // A hex digest is never taken for base64 of the name's length.
             Case{sha256Line, {AlgorithmId::Sha384}, AlgorithmId::Sha256, true},
         }) {
        // Built anew for each row, or the algorithms of earlier rows would still be suggested.
        AlgorithmSet named;
        for (AlgorithmId id : c.named) {
            named.Add(id);
        }
        const ParsedLine parsed = ParseChecksumLine(c.line, named);
        ASSERT_EQ(parsed.what, LineClass::Entry) << c.line;
        EXPECT_EQ(parsed.entry.kind, c.kind) << c.line;
        EXPECT_EQ(parsed.againstListName, c.againstName) << c.line;
    }
}

// Ignored and malformed are kept apart because malformed lines are the ones to be counted and
// reported, while blank lines and comments are normal in a list.
TEST(ChecksumLine, CommentsAndMalformedLines) {
    for (const char* line : {"", "; Generated by a tool", "# a comment"}) {
        EXPECT_EQ(ParseChecksumLine(line).what, LineClass::Ignored) << line;
    }
    // The vector's type is spelled out because the rows mix literals and strings, from which a
    // braced list alone deduces no type. Many rows are one step from a valid line: a g among the
    // hex digits, seven digits in an SFV line, eight digits under an MD5 tag, an empty name, an
    // unknown escape "\e". A leading CRC-32 needs two blanks before the name: "8cdc1683  a b" is
    // read above, but not "8cdc1683 x" or the one with a tab.
    for (const std::string& line : std::vector<std::string>{
             "garbage", "0123  ", "2d71  a", "8cdc1683 x", "8cdc168g  a", "MD5 (a) = 8cdc1683",
             "SHA1 () = da39a3ee5e6b4b0d3255bfef95601890afd80709",
             "\\fbade9e36a3f36d3d676c1b808451dd7  bad\\escape", "name 8CDC168", " 8CDC1683",
             // Tags not ours, with a CRC-sized digest: not SFV lines for "CRC32C (f) =".
             "CRC32C (f) = 00000000", "XXH32 (a b) = 8cdc1683", "CRC32C   (f) = 00000000",
             "BLAKE2b-512 (f) = 8cdc1683", "MD5(a)=", "MD5(a) " + std::string(MD5_Z),
             "SHA2-256(a)= 8cdc1683", std::string(SHA256_X) + " \tname", "8cdc1683\tx",
             "8cdc1683 x",
             // Base64 with its padding cut, of another length than the tag's,
             // or with one blank, which no tool writes.
             "SHA256 (a) = LXEWQrcmsEQBYnyp+6wy9chTD7GQPMTbAiWHF5IaSIE",
             "SHA256 (a) = " + std::string(MD5_Z_BASE64), std::string(SHA256_X_BASE64) + " a",
             // shasum -0: a digest of the bits the file's 0 and 1 characters
             // spell, which the file's own digest never matches.
             std::string(SHA256_X) + " ^a b", std::string(MD5_Z) + " ^z"}) {
        EXPECT_EQ(ParseChecksumLine(line).what, LineClass::Malformed) << line;
    }
}

// The system opens a name only up to a NUL: another file, said to match.
TEST(ChecksumLine, ANameWithAControlCharacterIsNotUnderstood) {
    // The MD5 of empty input. If the name were cut at the NUL, an empty file called "empty" would
    // match while the line appears to speak of real.iso.
    const std::string md5 = "d41d8cd98f00b204e9800998ecf8427e";
    // The strings with a NUL are built with their length, 16 or 12, since a literal alone would
    // end at the NUL and the character under test would be lost. The sum, tag and SFV forms are
    // each tried, as each finds its name in its own way.
    for (const std::string& line : {
             md5 + std::string("  empty\0real.iso", 16),
             md5 + "  tab\there",
             md5 + "  bell\a",
             md5 + "  esc\x1b[2J",
             std::string("MD5 (a\0b) = ", 12) + md5,
             std::string("a\0b 8CDC1683", 12),
             std::string("a\x1f 8CDC1683"),
         }) {
        EXPECT_EQ(ParseChecksumLine(line).what, LineClass::Malformed) << line;
    }
    // The counterpart: a line break written as an escape is allowed, although the decoded name
    // then holds a control character. Only raw ones in the line are turned away.
    EXPECT_EQ(ParseChecksumLine("\\" + md5 + "  new\\nline").what, LineClass::Entry);
}

// Unlike the sum lines, a name with just a backslash is reported unchanged and without the leading
// mark. A line break is escaped and marked, so that a name stays on one line of the report.
TEST(ChecksumLine, CheckReportEscapesOnlyLineBreaks) {
    EXPECT_EQ(CheckReportName("back\\slash"), "back\\slash");
    EXPECT_EQ(CheckReportName("new\nline"), "\\new\\nline");
}

// The file a line not understood means to check, where its shape names one.
TEST(ChecksumLine, TheNameOnALineNotUnderstood) {
    // The name expected is the decoded one, or nullopt where the line's shape gives none.
    struct Case {
        std::string line;
        std::optional<std::string> name;
    };
    // A digest of 63 digits is one short of SHA-256, yet the line still shows its file; so does a
    // tag that is not known, such as XXH128. Three digits before a name are too few to be taken
    // for a damaged digest, and an empty name between the brackets counts as no name.
    for (const Case& c : {
             Case{"SHA256 (setup.exe) = " + std::string(63, 'a'), "setup.exe"},
             Case{"XXH128 (setup.exe) = 0123456789abcdef0123456789abcdef", "setup.exe"},
             Case{"\\SHA1 (a\\nb) = 123", "a\nb"},
             Case{std::string(63, 'b') + "  readme.txt", "readme.txt"},
             Case{std::string(63, 'b') + " *readme.txt", "readme.txt"},
             Case{"SHA256 (x) = ", std::nullopt}, // the tag's shape, no digest to split at
             Case{"just words", std::nullopt},
             Case{"abc  short.txt", std::nullopt},
             Case{"SHA256 () = " + std::string(63, 'a'), std::nullopt},
         }) {
        // Takes the raw line and not a parsed one, as a malformed line has no entry to read the
        // name from.
        EXPECT_EQ(NameOnLineNotUnderstood(c.line), c.name) << c.line;
    }
}

} // namespace
