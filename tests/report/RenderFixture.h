#pragma once
#include "engine/FileHashResult.h"
#include "strings/UIStrings.h"
#include "support/KnownRecords.h"
#include "view/HashTextBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The digests of "abc" in a file of 1025 bytes with a date and a version.
inline FileHashResult HashedRecord(const std::u16string& path) {
    FileHashResult record = AbcRecord(path);
    record.size = 1025;
    record.modifiedTime = u"2020-05-17 14:03";
    record.version = u"1.2.3.4";
    return record;
}

// The four digest links, found by their place in the expected text.
inline std::vector<LinkRange> DigestRanges(const std::u16string& text, bool upperCase) {
    std::vector<LinkRange> ranges;
    size_t from = 0;
    const std::u16string upper[] = {ABC_MD5, ABC_SHA1, ABC_SHA256, ABC_CRC32};
    const std::u16string lower[] = {ABC_MD5_LOWER, ABC_SHA1_LOWER, ABC_SHA256_LOWER,
                                    ABC_CRC32_LOWER};
    for (const std::u16string& shown : upperCase ? upper : lower) {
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
