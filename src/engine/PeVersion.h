#pragma once
#include "engine/FileVersion.h"

#include <cstdint>
#include <optional>
#include <span>

// The file version from a Windows executable's own version resource, read
// without the system's version functions. Every offset comes from the file
// and is checked against the bytes given, so a truncated or hostile file
// yields nothing, never a read outside them. The walk has a fixed depth.

// The section that holds the resource tree, as the headers describe it.
struct PeResourceLocation {
    uint32_t resourceRva = 0;
    uint32_t sectionRva = 0;
    uint32_t sectionFileOffset = 0;
    uint32_t sectionFileSize = 0;
};

// `head` is the start of the file, long enough to hold its headers.
std::optional<PeResourceLocation> LocatePeResources(std::span<const uint8_t> head);

// `section` is the located section's bytes from its start; fewer than its
// file size are allowed and only limit what can be found.
std::optional<FileVersionParts> FindPeFileVersion(const PeResourceLocation& where,
                                                  std::span<const uint8_t> section);

// Both steps over a whole file.
std::optional<FileVersionParts> ReadPeFileVersion(std::span<const uint8_t> file);
