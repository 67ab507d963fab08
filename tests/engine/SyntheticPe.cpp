/*
 * Builds a DLL image in a zero-filled buffer of 0x400 bytes, so a field that is not written reads
 * as zero. The headers go into the first 0x200 bytes and the version resource into the second,
 * which is the file's one section. Both halves take their positions from the constants in the
 * header and store numbers low byte first. PE32 and PE32+ differ in the headers alone; the
 * resource bytes are the same for both.
 */
#include "SyntheticPe.h"

#include <string_view>

using namespace synthetic_pe;

namespace {

// The top bit of an entry's target says that it leads to another directory and not to a data
// entry.
constexpr uint32_t SUBDIRECTORY = 0x80000000;
constexpr uint32_t RT_VERSION = 16;
constexpr uint32_t VS_VERSION_INFO_ID = 1;
constexpr uint32_t LANGUAGE_US_ENGLISH = 0x409;
constexpr uint32_t FIXED_INFO_SIGNATURE = 0xFEEF04BD;
constexpr uint32_t SECTION_ALIGNMENT = 0x1000;
constexpr uint32_t FILE_ALIGNMENT = 0x200;
// One 0x1000 page for the headers and one for the section, whose 0x200 bytes round up to the
// section alignment.
constexpr uint32_t IMAGE_SIZE = 0x2000;
constexpr uint32_t RESOURCE_SECTION_SIZE = FILE_SIZE - RESOURCE_SECTION;

void PutU64(std::vector<uint8_t>& bytes, size_t offset, uint64_t value) {
    PutU32(bytes, offset, static_cast<uint32_t>(value));
    PutU32(bytes, offset + 4, static_cast<uint32_t>(value >> 32));
}

// Writes no terminator. The text must fit in the buffer, since the index is not checked here.
void PutText(std::vector<uint8_t>& bytes, size_t offset, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[offset + i] = static_cast<uint8_t>(text[i]);
    }
}

// Fixed fields of 96 or 112 bytes plus 16 data directories of 8 bytes. The section header starts
// right behind, so a wrong size would misplace it.
size_t OptionalHeaderSize(PeKind kind) {
    return kind == PeKind::Pe32 ? 224 : 240;
}

void PutHeaders(std::vector<uint8_t>& bytes, PeKind kind) {
    const bool plus = kind == PeKind::Pe32Plus;
    PutText(bytes, 0, "MZ");
    PutU32(bytes, NT_HEADER_FIELD, NT_HEADER);
    // The explicit length keeps the two zero bytes, at which a plain literal would end.
    PutText(bytes, NT_HEADER, std::string_view("PE\0\0", 4));
    PutU16(bytes, NT_HEADER + 4, plus ? 0x8664 : 0x14C); // x64 or i386
    PutU16(bytes, SECTION_COUNT, 1);
    PutU16(bytes, OPTIONAL_HEADER_SIZE, static_cast<uint16_t>(OptionalHeaderSize(kind)));
    // Executable DLL; 32-bit machine or large-address aware.
    PutU16(bytes, NT_HEADER + 22, plus ? 0x2022 : 0x2102);

    const size_t o = OPTIONAL_HEADER;
    PutU16(bytes, o, plus ? 0x20B : 0x10B);
    PutU32(bytes, o + 8, RESOURCE_SECTION_SIZE); // initialised data
    PutU32(bytes, o + 20, RESOURCE_SECTION_RVA); // base of code
    // PE32+ has no base of data; its image base takes those four bytes as well, so both layouts
    // meet again at offset 32.
    if (plus) {
        PutU64(bytes, o + 24, 0x180000000);
    } else {
        PutU32(bytes, o + 24, RESOURCE_SECTION_RVA); // base of data
        PutU32(bytes, o + 28, 0x10000000);
    }
    PutU32(bytes, o + 32, SECTION_ALIGNMENT);
    PutU32(bytes, o + 36, FILE_ALIGNMENT);
    PutU16(bytes, o + 40, 6); // operating system version 6.0
    PutU16(bytes, o + 48, 6); // subsystem version 6.0
    PutU32(bytes, o + 56, IMAGE_SIZE);
    PutU32(bytes, o + 60, RESOURCE_SECTION); // size of headers
    PutU16(bytes, o + 68, 2);                // GUI subsystem
    PutU16(bytes, o + 70, 0x100);            // NX compatible
    const size_t stack = o + 72;
    const size_t step = plus ? 8 : 4;
    // Stack reserve and commit, then heap reserve and commit. At 8 bytes each instead of 4 they
    // push later fields 16 bytes on, which is why the directory count is at 108 and not 92.
    for (size_t i = 0; i < 4; ++i) {
        const uint64_t value = i % 2 == 0 ? 0x100000 : 0x1000; // reserve, commit
        if (plus) {
            PutU64(bytes, stack + i * step, value);
        } else {
            PutU32(bytes, stack + i * step, static_cast<uint32_t>(value));
        }
    }
    PutU32(bytes, o + DirectoryCountOffset(kind), 16);
    PutU32(bytes, o + ResourceDirectoryOffset(kind), RESOURCE_SECTION_RVA);
    // 0x58 is where the version block starts within the section, so the size covers the
    // directories, the data entry and the block: 0xB4 bytes.
    PutU32(bytes, o + ResourceDirectoryOffset(kind) + 4, 0x58 + VERSION_BLOCK_SIZE);

    const size_t section = OPTIONAL_HEADER + OptionalHeaderSize(kind);
    PutText(bytes, section, ".rsrc");
    PutU32(bytes, section + 8, RESOURCE_SECTION_SIZE);
    // This address and the file offset below let a reader find resources: address 0x1058 less
    // 0x1000 plus 0x200 is file offset 0x258.
    PutU32(bytes, section + 12, RESOURCE_SECTION_RVA);
    PutU32(bytes, section + 16, RESOURCE_SECTION_SIZE);
    PutU32(bytes, section + 20, RESOURCE_SECTION);
    PutU32(bytes, section + 36, 0x40000040); // initialised data, readable
}

// One directory with one id entry.
void PutDirectory(std::vector<uint8_t>& bytes, size_t offset, uint32_t id, uint32_t target) {
    // The count of named entries at offset 12 stays zero. A 16-byte header and one 8-byte entry
    // make 0x18, the distance between the directories.
    PutU16(bytes, offset + 14, 1);
    PutU32(bytes, offset + 16, id);
    PutU32(bytes, offset + 20, target);
}

void PutResources(std::vector<uint8_t>& bytes, const FileVersionParts& version) {
    // Offsets inside the resource tree count from the start of the section, not of the file.
    const auto relative = [](size_t offset) {
        return static_cast<uint32_t>(offset - RESOURCE_SECTION);
    };
    // Three levels, type, name and language, each lead to the next; the last target lacks the top
    // bit and so ends at the data entry.
    PutDirectory(bytes, ROOT_DIRECTORY, RT_VERSION, SUBDIRECTORY | relative(TYPE_DIRECTORY));
    PutDirectory(bytes, TYPE_DIRECTORY, VS_VERSION_INFO_ID,
                 SUBDIRECTORY | relative(NAME_DIRECTORY));
    PutDirectory(bytes, NAME_DIRECTORY, LANGUAGE_US_ENGLISH, relative(DATA_ENTRY));
    // Unlike the tree's offsets this is an image address, 0x1000 + 0x58 = 0x1058.
    PutU32(bytes, DATA_ENTRY, RESOURCE_SECTION_RVA + relative(VERSION_BLOCK));
    PutU32(bytes, DATA_ENTRY + 4, VERSION_BLOCK_SIZE);

    PutU16(bytes, VERSION_BLOCK, VERSION_BLOCK_SIZE);
    PutU16(bytes, VERSION_BLOCK + 2, 52);
    const std::u16string_view key = u"VS_VERSION_INFO";
    // The key follows three 16-bit fields. Its 15 characters and terminator end at 38, and padding
    // to a multiple of four gives 40, where FIXED_INFO starts.
    for (size_t i = 0; i < key.size(); ++i) {
        PutU16(bytes, VERSION_BLOCK + 6 + 2 * i, key[i]);
    }
    PutU32(bytes, FIXED_INFO, FIXED_INFO_SIGNATURE);
    PutU32(bytes, FIXED_INFO + 4, 0x10000);
    PutU32(bytes, FIXED_INFO + 8, uint32_t{version[0]} << 16 | version[1]);
    PutU32(bytes, FIXED_INFO + 12, uint32_t{version[2]} << 16 | version[3]);
    // A product version unlike the file version, so a mix-up shows.
    PutU32(bytes, FIXED_INFO + 16, 9u << 16 | 8u);
    PutU32(bytes, FIXED_INFO + 20, 7u << 16 | 6u);
    PutU32(bytes, FIXED_INFO + 24, 0x3F);    // flags mask
    PutU32(bytes, FIXED_INFO + 32, 0x40004); // Windows NT, 32-bit interface
    PutU32(bytes, FIXED_INFO + 36, 2);       // a DLL
}

} // namespace

namespace synthetic_pe {
size_t DirectoryCountOffset(PeKind kind) {
    return kind == PeKind::Pe32 ? 92 : 108;
}
size_t ResourceDirectoryOffset(PeKind kind) {
    return kind == PeKind::Pe32 ? 112 : 128;
}
} // namespace synthetic_pe

// at() throws when the field would run past the end of the buffer.
void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes.at(offset) = static_cast<uint8_t>(value);
    bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    PutU16(bytes, offset, static_cast<uint16_t>(value));
    PutU16(bytes, offset + 2, static_cast<uint16_t>(value >> 16));
}

std::vector<uint8_t> BuildSyntheticPe(PeKind kind, const FileVersionParts& fileVersion) {
    std::vector<uint8_t> bytes(FILE_SIZE);
    PutHeaders(bytes, kind);
    PutResources(bytes, fileVersion);
    return bytes;
}
