// The hashes that public-key signatures are made over, fed in pieces.
#include "engine/digest/HexText.h"
#include "engine/digest/SignatureHash.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// The span only points into the text, so the characters must outlive it; the string literals
// passed below do.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Each kind gets "abc" as "a", nothing, and "bc". The digest must depend on the joined bytes
// alone, so it has to equal the published one for the whole text.
TEST(SignatureHasher, TheFipsDigestsOfAbcFedInTwoPieces) {
    struct Case {
        SignatureHashKind kind;
        const char* hex; // FIPS 180-4 and FIPS 202 examples for "abc"
    };
    const Case cases[] = {
        {SignatureHashKind::Sha1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {SignatureHashKind::Sha224, "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {SignatureHashKind::Sha256,
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {SignatureHashKind::Sha384, "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded163"
                                    "1a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {SignatureHashKind::Sha512,
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {SignatureHashKind::Sha3_256,
         "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532"},
        {SignatureHashKind::Sha3_512,
         "b751850b1a57168a5693cd924b6b096e08f621827444f70d884f5d0240d2712e"
         "10e116e9192af3c91a7ec57647e3934057340b4cf408d5a56592f8274eec53f0"},
    };
    for (const Case& c : cases) {
        SignatureHasher hasher(c.kind);
        hasher.Update(Bytes("a"));
        // An empty piece, whose data pointer is null, must leave the running state as it was.
        hasher.Update({});
        hasher.Update(Bytes("bc"));
        const std::vector<uint8_t> digest = hasher.Finish();
        std::string expected = c.hex;
        for (char& digit : expected) {
            // HexText gives upper-case digits, so the published text is raised to match. The cast
            // to unsigned char is needed because toupper is undefined for negative values other
            // than EOF, and plain char may be signed.
            digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
        }
        EXPECT_EQ(HexText(digest.data(), digest.size()), expected);
    }
}

} // namespace
