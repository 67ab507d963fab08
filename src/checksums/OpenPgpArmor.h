#pragma once
#include "checksums/OpenPgpProblem.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// ASCII armor: base64 between "-----BEGIN PGP <label>-----" and its END line,
// after optional header lines and a blank line, with or without the CRC-24
// line. Trailing blanks and CRs of each line are ignored.
inline constexpr std::string_view PUBLIC_KEY_LABEL = "PUBLIC KEY BLOCK";
inline constexpr std::string_view SIGNATURE_LABEL = "SIGNATURE";

struct ArmoredBlocks {
    std::vector<std::vector<uint8_t>> blocks;      // each block's bytes, in order
    OpenPgpProblem problem = OpenPgpProblem::None; // the first block that could not be read
};

// Every block with `label` in `text`, any other text around them skipped;
// a block that would decode past `maxBlockBytes` is refused unread.
ArmoredBlocks ReadArmoredBlocks(std::string_view text, std::string_view label,
                                size_t maxBlockBytes);

// Whether `text` has a BEGIN line of `label` at the start of a line.
bool HasArmorBeginLine(std::string_view text, std::string_view label);

// The armor checksum of RFC 4880 (CRC-24, initial value 0xB704CE).
uint32_t ArmorCrc24(std::span<const uint8_t> bytes);
