#include "engine/TextHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

struct SizeCase {
    uint64_t size;
    bool showBytes;
    const char* expected;
};

// Every unit step is a strict greater-than: 1024 of a unit stays in it.
const SizeCase SIZE_CASES[] = {
    {0, false, ""},
    {0, true, "0.00 B"},
    {1, true, "1.00 B"},
    {1024, false, ""},
    {1024, true, "1024.00 B"},
    {1025, false, "1.00 KB"},
    {1025, true, "1.00 KB"},
    {1536, false, "1.50 KB"},
    {1048575, false, "1024.00 KB"}, // 1023.999 KB, rounded by the printf conversion
    {1048576, false, "1024.00 KB"},
    {1048577, false, "1.00 MB"},
    {1073741824, false, "1024.00 MB"},
    {1073741825, false, "1.00 GB"},
    {2199023255552, false, "2048.00 GB"}, // 2 TiB: GB is the largest unit
    {std::numeric_limits<uint64_t>::max(), false, "17179869184.00 GB"}, // 2^64 / 2^30
};

class FileSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeTest, PrintsTheShortForm) {
    const SizeCase& c = GetParam();
    EXPECT_EQ(FormatFileSize(c.size, c.showBytes), c.expected)
        << "size " << c.size << ", show bytes " << c.showBytes;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileSizeTest, testing::ValuesIn(SIZE_CASES));

} // namespace
