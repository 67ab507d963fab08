#pragma once
#include "engine/FileHashResult.h"

#include <string>

// The digests of the three bytes "abc": MD5 from RFC 1321 A.5, SHA-1 and
// SHA-256 from the FIPS 180-4 examples, CRC-32 by zlib's crc32. Lower case,
// as checksum lists write them.
constexpr char ABC_MD5[] = "900150983cd24fb0d6963f7d28e17f72";
constexpr char ABC_SHA1[] = "a9993e364706816aba3e25717850c26c9cd0d89d";
constexpr char ABC_SHA256[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
constexpr char ABC_CRC32[] = "352441c2";

// A record of a file holding "abc", hashed, with its digests in upper case
// as records store them.
inline FileHashResult HashedAbcRecord(const std::u16string& path) {
    FileHashResult record;
    record.state = ResultState::Hashed;
    record.path = path;
    record.size = 3;
    record.md5 = u"900150983CD24FB0D6963F7D28E17F72";
    record.sha1 = u"A9993E364706816ABA3E25717850C26C9CD0D89D";
    record.sha256 = u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
    record.crc32 = u"352441C2";
    return record;
}
