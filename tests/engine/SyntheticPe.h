#pragma once
#include "engine/FileVersion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A small but complete Windows DLL whose only section holds a version
// resource, built byte by byte so the tests need no sample files.
enum class PeKind { Pe32, Pe32Plus };

std::vector<uint8_t> BuildSyntheticPe(PeKind kind, const FileVersionParts& fileVersion);

// File offsets of the fields that the tests bend.
namespace synthetic_pe {
constexpr size_t NT_HEADER_FIELD = 0x3C;
constexpr size_t NT_HEADER = 0x40;
constexpr size_t SECTION_COUNT = NT_HEADER + 6;
constexpr size_t OPTIONAL_HEADER_SIZE = NT_HEADER + 20;
constexpr size_t OPTIONAL_HEADER = NT_HEADER + 24;
constexpr size_t RESOURCE_SECTION = 0x200;
constexpr size_t RESOURCE_SECTION_RVA = 0x1000;
constexpr size_t ROOT_DIRECTORY = RESOURCE_SECTION;
constexpr size_t TYPE_DIRECTORY = RESOURCE_SECTION + 0x18;
constexpr size_t NAME_DIRECTORY = RESOURCE_SECTION + 0x30;
constexpr size_t DATA_ENTRY = RESOURCE_SECTION + 0x48;
constexpr size_t VERSION_BLOCK = RESOURCE_SECTION + 0x58;
constexpr size_t FIXED_INFO = VERSION_BLOCK + 40;
constexpr size_t VERSION_BLOCK_SIZE = 40 + 52;
constexpr size_t FILE_SIZE = RESOURCE_SECTION + 0x200;

// Where an optional header keeps its directory count and the resource directory.
size_t DirectoryCountOffset(PeKind kind);
size_t ResourceDirectoryOffset(PeKind kind);
} // namespace synthetic_pe

void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);
