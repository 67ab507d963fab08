/*
 * Checks how a file version is read from the bytes of a PE image held in memory. BuildSyntheticPe
 * makes a valid image for a given kind and version. The tests pass it on whole, cut at each
 * length, split into headers and resource section, or with fields overwritten at offsets taken
 * from the synthetic_pe constants. ReadPeFileVersion answers with an optional that is empty when
 * no version is found. LocatePeResources and FindPeFileVersion reach the same answer in two steps,
 * the first telling where the bytes for the second begin.
 */
#include "SyntheticPe.h"
#include "engine/PeVersion.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace synthetic_pe;

struct VersionCase {
    PeKind kind;
    FileVersionParts version;
};

// A version part takes 16 bits in the file, so 65535 and 32768 have its top bit set: read as
// signed they would come out as -1 and -32768.
const VersionCase VERSION_CASES[] = {
    {PeKind::Pe32, {3, 0, 0, 0}},
    {PeKind::Pe32Plus, {3, 0, 0, 0}},
    {PeKind::Pe32, {10, 0, 19041, 1}},
    {PeKind::Pe32Plus, {10, 0, 19041, 1}},
    {PeKind::Pe32Plus, {65535, 32768, 255, 65535}},
};

class PeVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(PeVersionTest, FindsTheFileVersionNotTheProductVersion) {
    const auto file = BuildSyntheticPe(GetParam().kind, GetParam().version);
    // An empty optional equals no version, so this also proves that one was found.
    EXPECT_EQ(ReadPeFileVersion(file), GetParam().version);
}

TEST_P(PeVersionTest, TruncatedFileGivesNothingUntilTheVersionBlockIsWhole) {
    const auto file = BuildSyntheticPe(GetParam().kind, GetParam().version);
    // Both ends are included: 0 is the empty input, file.size() the untouched file.
    for (size_t length = 0; length <= file.size(); ++length) {
        // A copy of exactly `length` bytes, so a sanitizer sees any read past it.
        const std::vector<uint8_t> head(file.begin(), file.begin() + length);
        // The answer changes at one exact length. With the last byte of the block missing there is
        // no version; bytes after the block are not needed.
        const auto expected = length >= VERSION_BLOCK + VERSION_BLOCK_SIZE
                                  ? std::optional(GetParam().version)
                                  : std::nullopt;
        EXPECT_EQ(ReadPeFileVersion(head), expected) << "length " << length;
    }
}

TEST_P(PeVersionTest, HeadersAndSectionCanBeReadApart) {
    const auto file = BuildSyntheticPe(GetParam().kind, GetParam().version);
    // The cut falls just before the resource section, so the headers alone must tell where it
    // lies.
    const std::vector<uint8_t> head(file.begin(), file.begin() + RESOURCE_SECTION);
    const auto where = LocatePeResources(head);
    ASSERT_TRUE(where);
    EXPECT_EQ(where->sectionFileOffset, RESOURCE_SECTION);
    const std::vector<uint8_t> section(file.begin() + where->sectionFileOffset, file.end());
    EXPECT_EQ(FindPeFileVersion(*where, section), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(Synthetic, PeVersionTest, testing::ValuesIn(VERSION_CASES));

struct Edit {
    size_t offset;
    uint32_t value;
    // Chooses the width written: four bytes when true, two when false.
    bool wide;
};

// Only the low 16 bits of the value reach the file, as the damage test narrows it before writing.
Edit U16(size_t offset, uint32_t value) {
    return {offset, value, false};
}
Edit U32(size_t offset, uint32_t value) {
    return {offset, value, true};
}

// The edits of one case are applied together, in their order, to a freshly built file.
struct Damage {
    const char* what;
    std::vector<Edit> edits;
};

// Each bends a valid file; none may find a version or read outside the bytes.
const Damage DAMAGES[] = {
    {"no MZ", {U16(0, 0x5A4E)}},
    {"new header past the end", {U32(NT_HEADER_FIELD, 0xFFFFFFF0)}},
    {"no PE signature", {U32(NT_HEADER, 0x00004551)}},
    {"ROM image magic", {U16(OPTIONAL_HEADER, 0x107)}},
    {"optional header too short for the resource directory", {U16(OPTIONAL_HEADER_SIZE, 0x60)}},
    {"too few data directories", {U32(OPTIONAL_HEADER + 108, 2)}},
    {"no sections", {U16(SECTION_COUNT, 0)}},
    {"resource tree outside every section", {U32(OPTIONAL_HEADER + 128, 0xFFFFFFFF)}},
    {"root lists many entries, none for versions",
     {U16(ROOT_DIRECTORY + 14, 0xFFFF), U32(ROOT_DIRECTORY + 16, 17)}},
    {"many sections, none holding the tree",
     {U16(SECTION_COUNT, 0xFFFF), U32(OPTIONAL_HEADER + 128, 0x5000)}},
    {"version type is not a directory", {U32(ROOT_DIRECTORY + 20, 0x18)}},
    {"version type directory past the end", {U32(ROOT_DIRECTORY + 20, 0xFFFFFFFF)}},
    {"version type points back at the root", {U32(ROOT_DIRECTORY + 20, 0x80000000)}},
    {"every level leads back to the root",
     {U16(ROOT_DIRECTORY + 14, 2), U32(ROOT_DIRECTORY + 16, 1),
      U32(ROOT_DIRECTORY + 20, 0x80000000), U32(ROOT_DIRECTORY + 24, 16),
      U32(ROOT_DIRECTORY + 28, 0x80000000)}},
    {"version name points at its own directory", {U32(TYPE_DIRECTORY + 20, 0x80000018)}},
    {"no languages", {U16(NAME_DIRECTORY + 14, 0)}},
    {"language is a directory", {U32(NAME_DIRECTORY + 20, 0x80000000)}},
    {"data entry past the end", {U32(NAME_DIRECTORY + 20, 0x7FFFFFF8)}},
    {"data before the section", {U32(DATA_ENTRY, 0x10)}},
    {"data RVA that wraps", {U32(DATA_ENTRY, 0xFFFFFFF0)}},
    {"data longer than the file", {U32(DATA_ENTRY + 4, 0xFFFFFFFF)}},
    {"data cut inside the key", {U32(DATA_ENTRY + 4, 0x20)}},
    {"data cut inside the fixed information", {U32(DATA_ENTRY + 4, 0x50)}},
    {"value shorter than the fixed information", {U16(VERSION_BLOCK + 2, 51)}},
    {"wrong signature", {U32(FIXED_INFO, 0xFEEF04BE)}},
};

class PeVersionDamageTest : public testing::TestWithParam<Damage> {};

TEST_P(PeVersionDamageTest, GivesNothing) {
    const Damage& damage = GetParam();
    // The offsets in the table fit the PE32+ layout only. Its optional header has the count of
    // data directories at 108 (PE32 has it at 92), and the resource directory, entry 2 of 8 bytes
    // each, at 112 + 2 * 8 = 128.
    auto file = BuildSyntheticPe(PeKind::Pe32Plus, {1, 2, 3, 4});
    for (const Edit& edit : damage.edits) {
        if (edit.wide) {
            PutU32(file, edit.offset, edit.value);
        } else {
            PutU16(file, edit.offset, static_cast<uint16_t>(edit.value));
        }
    }
    // Returning at all is part of the check, as some cases lead the resource tree back to its own
    // root.
    EXPECT_EQ(ReadPeFileVersion(file), std::nullopt) << damage.what;
}

INSTANTIATE_TEST_SUITE_P(Hostile, PeVersionDamageTest, testing::ValuesIn(DAMAGES));

TEST(PeVersion, KeyRunningToTheEndOfTheDataGivesNothing) {
    auto file = BuildSyntheticPe(PeKind::Pe32, {1, 2, 3, 4});
    // The key starts after three 16-bit header fields, hence 6. Filling from there to the end
    // removes the zero that ends the key.
    for (size_t offset = VERSION_BLOCK + 6; offset < FILE_SIZE; offset += 2) {
        PutU16(file, offset, u'K');
    }
    // The data now ends exactly where the file does, so a search for the key's end has to stop at
    // that bound.
    PutU32(file, DATA_ENTRY + 4, static_cast<uint32_t>(FILE_SIZE - VERSION_BLOCK));
    EXPECT_EQ(ReadPeFileVersion(file), std::nullopt);
}

TEST(PeVersion, NotAnExecutableGivesNothing) {
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(ReadPeFileVersion(text), std::nullopt);
    EXPECT_EQ(ReadPeFileVersion({}), std::nullopt);
}

TEST(FormatFileVersion, PrintsUnsignedPartsWithoutLeadingZeros) {
    EXPECT_EQ(FormatFileVersion({3, 0, 0, 0}), u"3.0.0.0");
    EXPECT_EQ(FormatFileVersion({10, 0, 19041, 1}), u"10.0.19041.1");
    EXPECT_EQ(FormatFileVersion({65535, 32768, 7, 0}), u"65535.32768.7.0");
}

} // namespace
