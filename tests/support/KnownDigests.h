#pragma once

// Digests of three small inputs, written down once from outside the program
// for every test that needs one. Macros, so tests can join them with other
// literals; each in upper case (as records store them) and lower case (as
// the view shows them unless the case box is ticked).

// "abc": MD5 from the RFC 1321 test suite, SHA-1 and SHA-256 from the
// FIPS 180-4 examples, CRC-32 by zlib's crc32().
#define ABC_MD5 u"900150983CD24FB0D6963F7D28E17F72"
#define ABC_SHA1 u"A9993E364706816ABA3E25717850C26C9CD0D89D"
#define ABC_SHA256 u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"
#define ABC_CRC32 u"352441C2"
// In lower case also as bytes, as checksum lists hold them.
#define ABC_MD5_ASCII "900150983cd24fb0d6963f7d28e17f72"
#define ABC_SHA1_ASCII "a9993e364706816aba3e25717850c26c9cd0d89d"
#define ABC_SHA256_ASCII "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"
#define ABC_CRC32_ASCII "352441c2"
#define ABC_MD5_LOWER u"" ABC_MD5_ASCII
#define ABC_SHA1_LOWER u"" ABC_SHA1_ASCII
#define ABC_SHA256_LOWER u"" ABC_SHA256_ASCII
#define ABC_CRC32_LOWER u"" ABC_CRC32_ASCII

// "The quick brown fox jumps over the lazy dog": by coreutils md5sum,
// sha1sum, sha256sum and `rhash --crc32`.
#define QUICK_FOX_TEXT "The quick brown fox jumps over the lazy dog"
#define QUICK_FOX_MD5 u"9E107D9D372BB6826BD81D3542A419D6"
#define QUICK_FOX_SHA1 u"2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"
#define QUICK_FOX_SHA256 u"D7A8FBB307D7809469CA9ABCB0082E4F8D5651E46D3CDB762D02D0BF37C9E592"
#define QUICK_FOX_CRC32 u"414FA339"
#define QUICK_FOX_MD5_LOWER u"9e107d9d372bb6826bd81d3542a419d6"
#define QUICK_FOX_SHA1_LOWER u"2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"
#define QUICK_FOX_SHA256_LOWER u"d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"
#define QUICK_FOX_CRC32_LOWER u"414fa339"

// The empty input: MD5 from the RFC 1321 test suite, SHA-1 and SHA-256 by
// coreutils sha1sum and sha256sum, CRC-32 by zlib's crc32().
#define EMPTY_MD5 u"D41D8CD98F00B204E9800998ECF8427E"
#define EMPTY_SHA1 u"DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"
#define EMPTY_SHA256 u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"
#define EMPTY_CRC32 u"00000000"
#define EMPTY_MD5_LOWER u"d41d8cd98f00b204e9800998ecf8427e"
#define EMPTY_SHA1_LOWER u"da39a3ee5e6b4b0d3255bfef95601890afd80709"
#define EMPTY_SHA256_LOWER u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"
#define EMPTY_CRC32_LOWER u"00000000"

// The four digest lines of a result block as the view shows them, without
// the empty line that closes the block.
#define DIGEST_LINES(md5, sha1, sha256, crc32)                                                     \
    u"MD5: " md5 u"\r\nSHA1: " sha1 u"\r\nSHA256: " sha256 u"\r\nCRC32: " crc32
#define ABC_DIGEST_LINES DIGEST_LINES(ABC_MD5, ABC_SHA1, ABC_SHA256, ABC_CRC32)
#define ABC_DIGEST_LINES_LOWER                                                                     \
    DIGEST_LINES(ABC_MD5_LOWER, ABC_SHA1_LOWER, ABC_SHA256_LOWER, ABC_CRC32_LOWER)
#define QUICK_FOX_DIGEST_LINES_LOWER                                                               \
    DIGEST_LINES(QUICK_FOX_MD5_LOWER, QUICK_FOX_SHA1_LOWER, QUICK_FOX_SHA256_LOWER,                \
                 QUICK_FOX_CRC32_LOWER)
#define EMPTY_DIGEST_LINES DIGEST_LINES(EMPTY_MD5, EMPTY_SHA1, EMPTY_SHA256, EMPTY_CRC32)
#define EMPTY_DIGEST_LINES_LOWER                                                                   \
    DIGEST_LINES(EMPTY_MD5_LOWER, EMPTY_SHA1_LOWER, EMPTY_SHA256_LOWER, EMPTY_CRC32_LOWER)
