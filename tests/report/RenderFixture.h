#pragma once
#include "engine/FileHashResult.h"
#include "strings/UIStrings.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Digests of "abc": RFC 1321 test suite, FIPS 180-4 examples, zlib crc32.
inline const std::u16string MD5_ABC = u"900150983CD24FB0D6963F7D28E17F72";
inline const std::u16string SHA1_ABC = u"A9993E364706816ABA3E25717850C26C9CD0D89D";
inline const std::u16string SHA256_ABC =
    u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
inline const std::u16string CRC32_ABC = u"352441C2";

// Lowers A to F only, as a digest in lower case shows it.
inline std::u16string LowerHex(std::u16string digest) {
    for (char16_t& c : digest) {
        if (c >= u'A' && c <= u'F') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return digest;
}

inline FileHashResult HashedRecord(const std::u16string& path) {
    FileHashResult record;
    record.state = ResultState::Hashed;
    record.path = path;
    record.size = 1025;
    record.modifiedTime = u"2020-05-17 14:03";
    record.version = u"1.2.3.4";
    record.md5 = MD5_ABC;
    record.sha1 = SHA1_ABC;
    record.sha256 = SHA256_ABC;
    record.crc32 = CRC32_ABC;
    return record;
}

// The four digest links, found by their place in the expected text.
inline std::vector<LinkRange> DigestRanges(const std::u16string& text, bool upperCase) {
    std::vector<LinkRange> ranges;
    size_t from = 0;
    for (const std::u16string& digest : {MD5_ABC, SHA1_ABC, SHA256_ABC, CRC32_ABC}) {
        const std::u16string shown = upperCase ? digest : LowerHex(digest);
        const size_t start = text.find(shown, from);
        ranges.push_back({static_cast<int32_t>(start), static_cast<int32_t>(shown.size())});
        from = start + shown.size();
    }
    return ranges;
}

// Renders into a fresh pending-text buffer with both tables registered as
// start-up registers them; the language comes from the test's locale.
class RenderTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        static const bool registered = (RegisterUIStrings(), true);
        (void)registered;
    }

    std::vector<LinkRange> Ranges() const {
        std::vector<LinkRange> ranges;
        m_view.GetHashRanges(ranges);
        return ranges;
    }

    HashTextBuffer m_view;
};
