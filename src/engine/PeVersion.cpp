/*
 * Finds the version numbers of a Windows executable by walking raw bytes from the headers to the
 * version resource. LocatePeResources goes from the DOS header to the section that holds the
 * resource tree, and FindPeFileVersion descends that tree by type, name and language to the
 * version block. ReadPeFileVersion joins the two for a file held whole in memory. Offsets go
 * through ByteReader, and a step that fails yields nullopt, which ends the walk.
 */
#include "engine/PeVersion.h"

#include <algorithm>

namespace {

constexpr uint16_t DOS_SIGNATURE = 0x5A4D; // "MZ"
constexpr uint64_t DOS_NEW_HEADER_OFFSET = 0x3C;
constexpr uint32_t NT_SIGNATURE = 0x00004550; // "PE\0\0"
// The COFF offsets count from just past the NT signature, the PE32 ones from the start of the
// optional header, and the section ones from the start of a section header.
constexpr uint64_t COFF_HEADER_SIZE = 20;
constexpr uint64_t COFF_SECTION_COUNT = 2;
constexpr uint64_t COFF_OPTIONAL_HEADER_SIZE = 16;
constexpr uint16_t PE32_MAGIC = 0x10B;
constexpr uint16_t PE32_PLUS_MAGIC = 0x20B;
constexpr uint64_t PE32_DIRECTORY_COUNT = 92;
constexpr uint64_t PE32_DIRECTORIES = 96;
constexpr uint64_t PE32_PLUS_DIRECTORY_COUNT = 108;
constexpr uint64_t PE32_PLUS_DIRECTORIES = 112;
constexpr uint32_t RESOURCE_DIRECTORY_INDEX = 2;
constexpr uint64_t DATA_DIRECTORY_SIZE = 8;
constexpr uint64_t SECTION_HEADER_SIZE = 40;
constexpr uint64_t SECTION_RVA = 12;
constexpr uint64_t SECTION_RAW_SIZE = 16;
constexpr uint64_t SECTION_RAW_OFFSET = 20;

constexpr uint64_t RESOURCE_NAMED_COUNT = 12;
constexpr uint64_t RESOURCE_ID_COUNT = 14;
constexpr uint64_t RESOURCE_DIRECTORY_SIZE = 16;
constexpr uint64_t RESOURCE_ENTRY_SIZE = 8;
constexpr uint64_t RESOURCE_DATA_ENTRY_SIZE = 16;
constexpr uint32_t RESOURCE_SUBDIRECTORY_FLAG = 0x80000000;
constexpr uint32_t RT_VERSION = 16;
constexpr uint32_t VS_VERSION_INFO_ID = 1;

constexpr uint64_t VERSION_VALUE_LENGTH = 2;
constexpr uint64_t VERSION_KEY = 6;
constexpr uint32_t FIXED_INFO_SIGNATURE = 0xFEEF04BD;
constexpr uint64_t FIXED_INFO_SIZE = 52;
constexpr uint64_t FIXED_INFO_VERSION_MS = 8;
constexpr uint64_t FIXED_INFO_VERSION_LS = 12;

// Little-endian reads that fail instead of leaving the bytes.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    // Subtracting after the first test keeps the sum offset + count from being formed, so huge
    // values cannot wrap. With 100 bytes, offset 98 allows a count of 2 but not 4.
    bool Has(uint64_t offset, uint64_t count) const {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    std::optional<uint16_t> U16(uint64_t offset) const {
        if (!Has(offset, 2)) {
            return std::nullopt;
        }
        return static_cast<uint16_t>(m_bytes[offset] | m_bytes[offset + 1] << 8);
    }
    std::optional<uint32_t> U32(uint64_t offset) const {
        const auto low = U16(offset);
        const auto high = U16(offset + 2);
        if (!low || !high) {
            return std::nullopt;
        }
        // The high half is widened before the shift; as a promoted int, a value of 0x8000 or more
        // would be shifted into the sign bit.
        return static_cast<uint32_t>(*low) | static_cast<uint32_t>(*high) << 16;
    }
    // Does no check of its own: the caller must have asked Has for the same range, since subspan
    // past the end is undefined.
    std::span<const uint8_t> Slice(uint64_t offset, uint64_t count) const {
        return m_bytes.subspan(offset, count);
    }

  private:
    std::span<const uint8_t> m_bytes;
};

// Offset of the optional header's data directories and their declared count.
struct OptionalHeaderShape {
    uint64_t directoryCount;
    uint64_t directories;
};

std::optional<OptionalHeaderShape> ShapeOf(uint16_t magic) {
    if (magic == PE32_MAGIC) {
        return OptionalHeaderShape{PE32_DIRECTORY_COUNT, PE32_DIRECTORIES};
    }
    if (magic == PE32_PLUS_MAGIC) {
        return OptionalHeaderShape{PE32_PLUS_DIRECTORY_COUNT, PE32_PLUS_DIRECTORIES};
    }
    return std::nullopt;
}

// The resource directory's RVA from the optional header at `optional`.
std::optional<uint32_t> ResourceRva(const ByteReader& file, uint64_t optional,
                                    uint16_t optionalSize) {
    const auto magic = file.U16(optional);
    const auto shape = magic ? ShapeOf(*magic) : std::nullopt;
    if (!shape) {
        return std::nullopt;
    }
    const auto count = file.U32(optional + shape->directoryCount);
    // Relative to the optional header: 96 + 2 * 8 = 112 for PE32, 112 + 16 = 128 for PE32+.
    const uint64_t entry = shape->directories + RESOURCE_DIRECTORY_INDEX * DATA_DIRECTORY_SIZE;
    // The directory must be covered by both the declared count and the header's size. A count of 2
    // covers indexes 0 and 1 only, and a PE32 header needs at least 112 + 8 = 120 bytes.
    if (!count || *count <= RESOURCE_DIRECTORY_INDEX ||
        entry + DATA_DIRECTORY_SIZE > optionalSize) {
        return std::nullopt;
    }
    const auto rva = file.U32(optional + entry);
    if (!rva || *rva == 0) {
        return std::nullopt;
    }
    return rva;
}

// The section whose file-backed bytes hold `rva`.
std::optional<PeResourceLocation> SectionHolding(const ByteReader& file, uint64_t table,
                                                 uint16_t count, uint32_t rva) {
    for (uint64_t index = 0; index < count; ++index) {
        const uint64_t header = table + index * SECTION_HEADER_SIZE;
        const auto sectionRva = file.U32(header + SECTION_RVA);
        const auto rawSize = file.U32(header + SECTION_RAW_SIZE);
        const auto rawOffset = file.U32(header + SECTION_RAW_OFFSET);
        // Later headers lie further on still, so the search ends at the first one that is cut off.
        if (!sectionRva || !rawSize || !rawOffset) {
            return std::nullopt;
        }
        // The first comparison keeps the unsigned subtraction from wrapping. The raw size is the
        // limit because bytes past it are not in the file: a section at 0x3000 with 0x200 raw
        // bytes holds 0x31FF but not 0x3200.
        if (rva >= *sectionRva && rva - *sectionRva < *rawSize) {
            return PeResourceLocation{rva, *sectionRva, *rawOffset, *rawSize};
        }
    }
    return std::nullopt;
}

// Offset of the entry's target within the resource tree, if it is the
// subdirectory of the entry with `id`.
std::optional<uint32_t> FindSubdirectory(const ByteReader& tree, uint64_t directory, uint32_t id) {
    const auto named = tree.U16(directory + RESOURCE_NAMED_COUNT);
    const auto ids = tree.U16(directory + RESOURCE_ID_COUNT);
    if (!named || !ids) {
        return std::nullopt;
    }
    // Named and numbered entries share one array, so both counts are needed to reach its end. A
    // named entry has the top bit set in its first word and cannot equal the small ids sought
    // here.
    const uint64_t count = uint64_t{*named} + *ids;
    for (uint64_t index = 0; index < count; ++index) {
        const uint64_t entry = directory + RESOURCE_DIRECTORY_SIZE + index * RESOURCE_ENTRY_SIZE;
        const auto name = tree.U32(entry);
        const auto target = tree.U32(entry + 4);
        if (!name || !target) {
            return std::nullopt;
        }
        if (*name == id) {
            if ((*target & RESOURCE_SUBDIRECTORY_FLAG) == 0) {
                return std::nullopt;
            }
            // With the flag removed, the target counts from the root of the tree, not from this
            // directory: 0x80000020 means offset 0x20 of `tree`.
            return *target & ~RESOURCE_SUBDIRECTORY_FLAG;
        }
    }
    return std::nullopt;
}

// The first language's data entry: files rarely carry more than one version.
std::optional<uint32_t> FirstDataEntry(const ByteReader& tree, uint64_t directory) {
    const auto named = tree.U16(directory + RESOURCE_NAMED_COUNT);
    const auto ids = tree.U16(directory + RESOURCE_ID_COUNT);
    const auto target = tree.U32(directory + RESOURCE_DIRECTORY_SIZE + 4);
    // The target is read whatever the counts say, so an empty directory has to be rejected here.
    // The final Has lets FindPeFileVersion dereference its reads of the data entry without testing
    // them.
    if (!named || !ids || *named + *ids == 0 || !target ||
        (*target & RESOURCE_SUBDIRECTORY_FLAG) != 0 ||
        !tree.Has(*target, RESOURCE_DATA_ENTRY_SIZE)) {
        return std::nullopt;
    }
    return target;
}

// Offset just past the root block's NUL-terminated UTF-16 key.
std::optional<uint64_t> EndOfKey(const ByteReader& block) {
    // The key's text is not compared, only skipped. The usual VS_VERSION_INFO takes 15 units and a
    // NUL, 32 bytes from offset 6, so the result is 38. A block without a NUL ends the loop
    // through Has.
    for (uint64_t offset = VERSION_KEY; block.Has(offset, 2); offset += 2) {
        if (*block.U16(offset) == 0) {
            return offset + 2;
        }
    }
    return std::nullopt;
}

// The fixed file information that follows the root block's key, aligned to
// 32 bits from the block's start.
std::optional<FileVersionParts> ParseVersionBlock(const ByteReader& block) {
    const auto valueLength = block.U16(VERSION_VALUE_LENGTH);
    if (!valueLength || *valueLength < FIXED_INFO_SIZE) {
        return std::nullopt;
    }
    const auto keyEnd = EndOfKey(block);
    if (!keyEnd) {
        return std::nullopt;
    }
    // Rounds up to a multiple of 4: 38 becomes 40, while 40 stays.
    const uint64_t value = (*keyEnd + 3) & ~uint64_t{3};
    // This one check covers the signature and both version words, which is why the reads below are
    // dereferenced directly.
    if (!block.Has(value, FIXED_INFO_SIZE) || *block.U32(value) != FIXED_INFO_SIGNATURE) {
        return std::nullopt;
    }
    // Each word packs two parts, the higher in its upper half: 0x000A0001 gives 10 and 1.
    const uint32_t mostSignificant = *block.U32(value + FIXED_INFO_VERSION_MS);
    const uint32_t leastSignificant = *block.U32(value + FIXED_INFO_VERSION_LS);
    return FileVersionParts{static_cast<uint16_t>(mostSignificant >> 16),
                            static_cast<uint16_t>(mostSignificant & 0xFFFF),
                            static_cast<uint16_t>(leastSignificant >> 16),
                            static_cast<uint16_t>(leastSignificant & 0xFFFF)};
}

} // namespace

std::optional<PeResourceLocation> LocatePeResources(std::span<const uint8_t> head) {
    const ByteReader file(head);
    const auto dosSignature = file.U16(0);
    const auto ntHeader = file.U32(DOS_NEW_HEADER_OFFSET);
    if (!dosSignature || *dosSignature != DOS_SIGNATURE || !ntHeader) {
        return std::nullopt;
    }
    const auto ntSignature = file.U32(*ntHeader);
    // Widened before the addition, so a header offset near 2^32 does not wrap round to the start
    // of the file.
    const uint64_t coff = uint64_t{*ntHeader} + 4;
    const auto sectionCount = file.U16(coff + COFF_SECTION_COUNT);
    const auto optionalSize = file.U16(coff + COFF_OPTIONAL_HEADER_SIZE);
    if (!ntSignature || *ntSignature != NT_SIGNATURE || !sectionCount || !optionalSize) {
        return std::nullopt;
    }
    const uint64_t optional = coff + COFF_HEADER_SIZE;
    const auto rva = ResourceRva(file, optional, *optionalSize);
    if (!rva) {
        return std::nullopt;
    }
    // The section table starts where the declared optional header ends. With the NT header at
    // 0x80, `coff` is 0x84 and `optional` 0x98, and a size of 0xE0 puts the table at 0x178.
    return SectionHolding(file, optional + *optionalSize, *sectionCount, *rva);
}

std::optional<FileVersionParts> FindPeFileVersion(const PeResourceLocation& where,
                                                  std::span<const uint8_t> section) {
    const ByteReader bytes(section);
    if (where.resourceRva < where.sectionRva ||
        !bytes.Has(where.resourceRva - where.sectionRva, RESOURCE_DIRECTORY_SIZE)) {
        return std::nullopt;
    }
    // Tree offsets count from the resource directory, which need not be at the section's start,
    // hence a second reader beside `bytes`.
    const ByteReader tree(section.subspan(where.resourceRva - where.sectionRva));
    const auto type = FindSubdirectory(tree, 0, RT_VERSION);
    const auto name = type ? FindSubdirectory(tree, *type, VS_VERSION_INFO_ID) : std::nullopt;
    const auto entry = name ? FirstDataEntry(tree, *name) : std::nullopt;
    if (!entry) {
        return std::nullopt;
    }
    // Unlike the targets inside the tree, this is an RVA, so it is turned into an offset by taking
    // off the section's RVA and is read through `bytes`.
    const uint32_t dataRva = *tree.U32(*entry);
    const uint32_t dataSize = *tree.U32(*entry + 4);
    if (dataRva < where.sectionRva || !bytes.Has(dataRva - where.sectionRva, dataSize)) {
        return std::nullopt;
    }
    // Cutting the reader to the resource's own size keeps the key search inside it and makes the
    // 32-bit alignment count from the block's start.
    return ParseVersionBlock(ByteReader(bytes.Slice(dataRva - where.sectionRva, dataSize)));
}

std::optional<FileVersionParts> ReadPeFileVersion(std::span<const uint8_t> file) {
    const auto where = LocatePeResources(file);
    if (!where || where->sectionFileOffset > file.size()) {
        return std::nullopt;
    }
    const size_t available = file.size() - where->sectionFileOffset;
    // A section may declare more than the file has: one at offset 800 with 512 bytes in a
    // 1000-byte file is cut to 200.
    const size_t length = std::min<size_t>(where->sectionFileSize, available);
    return FindPeFileVersion(*where, file.subspan(where->sectionFileOffset, length));
}
