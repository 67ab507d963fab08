/*
 * Finds the armored blocks of one label in any text and decodes them to bytes. ReadArmoredBlocks
 * walks the text with an ArmorLines and, at a matching BEGIN line, hands that same walker to
 * ReadBlock, which consumes lines up to the END line or the first fault. The outer loop then goes
 * on from there, so a bad block does not stop later ones from being read.
 */
#include "checksums/OpenPgpArmor.h"

#include "checksums/Base64.h"
#include "checksums/OpenPgpArmorLines.h"

#include <optional>
#include <string>

namespace {

// The 15 counts two runs of five dashes and the five characters of " PGP ", so "END" with
// "SIGNATURE" needs 27. Testing the size first keeps the substr offsets in range.
bool IsArmorLine(std::string_view line, std::string_view word, std::string_view label) {
    return line.size() == 15 + word.size() + label.size() && line.starts_with("-----") &&
           line.substr(5, word.size()) == word && line.substr(5 + word.size(), 5) == " PGP " &&
           line.substr(10 + word.size(), label.size()) == label && line.ends_with("-----");
}

bool IsHeaderLine(std::string_view line) {
    const size_t colon = line.find(": ");
    return colon != std::string_view::npos && colon > 0;
}

// Expects a line that starts with '=', which is skipped; anything but three decoded bytes gives
// nullopt.
std::optional<uint32_t> ChecksumOf(std::string_view line) {
    const auto bytes = DecodeBase64(line.substr(1));
    if (!bytes || bytes->size() != 3) {
        return std::nullopt;
    }
    return (uint32_t{(*bytes)[0]} << 16) | (uint32_t{(*bytes)[1]} << 8) | (*bytes)[2];
}

// One block's lines after its BEGIN line, up to and with its END line.
OpenPgpProblem ReadBlock(ArmorLines& lines, std::string_view label, size_t maxBlockBytes,
                         std::vector<uint8_t>& bytes) {
    std::string base64;
    std::optional<uint32_t> checksum;
    bool inHeaders = true;
    // Kept apart from `checksum` so that a checksum line that does not decode fails the block
    // instead of passing as absent.
    bool checksumSeen = false;
    while (const auto line = lines.Next()) {
        if (IsArmorLine(*line, "END", label)) {
            const auto decoded = DecodeBase64(base64);
            if (!decoded) {
                return OpenPgpProblem::ArmorMalformed;
            }
            if (checksumSeen && (!checksum || *checksum != ArmorCrc24(*decoded))) {
                return OpenPgpProblem::ArmorChecksumWrong;
            }
            bytes = std::move(*decoded);
            return OpenPgpProblem::None;
        }
        // The first line that is neither blank nor a header ends the headers and falls through as
        // data, so a block without the blank line is still read.
        if (inHeaders) {
            inHeaders = false;
            if (line->empty() || IsHeaderLine(*line)) {
                inHeaders = !line->empty();
                continue;
            }
        }
        // After the checksum line just the END line is accepted; even a blank line makes the block
        // malformed.
        if (checksumSeen) {
            return OpenPgpProblem::ArmorMalformed;
        }
        if (line->starts_with('=')) {
            checksumSeen = true;
            checksum = ChecksumOf(*line);
            continue;
        }
        // Base64 takes four characters for three bytes, and the last 4 make room for a partial
        // group: a limit of 256 bytes allows 85 * 4 + 4 = 344 characters. Testing before the
        // append bounds the memory used.
        if (base64.size() + line->size() > maxBlockBytes / 3 * 4 + 4) {
            return OpenPgpProblem::ArmorBlockTooLarge;
        }
        base64 += *line;
    }
    return OpenPgpProblem::ArmorMalformed;
}

} // namespace

ArmoredBlocks ReadArmoredBlocks(std::string_view text, std::string_view label,
                                size_t maxBlockBytes) {
    ArmoredBlocks result;
    ArmorLines lines(text);
    while (const auto line = lines.Next()) {
        if (!IsArmorLine(*line, "BEGIN", label)) {
            continue;
        }
        std::vector<uint8_t> bytes;
        const OpenPgpProblem problem = ReadBlock(lines, label, maxBlockBytes, bytes);
        if (problem != OpenPgpProblem::None) {
            if (result.problem == OpenPgpProblem::None) {
                result.problem = problem;
            }
            continue;
        }
        result.blocks.push_back(std::move(bytes));
    }
    return result;
}

bool HasArmorBeginLine(std::string_view text, std::string_view label) {
    ArmorLines lines(text);
    while (const auto line = lines.Next()) {
        if (IsArmorLine(*line, "BEGIN", label)) {
            return true;
        }
    }
    return false;
}

uint32_t ArmorCrc24(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xB704CE;
    for (const uint8_t byte : bytes) {
        // The byte enters at bits 16 to 23. A bit shifted out to bit 24 is cleared by the XOR, as
        // the polynomial has that bit set too, so the value stays within 24 bits.
        crc ^= uint32_t{byte} << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x1000000) {
                crc ^= 0x1864CFB;
            }
        }
    }
    return crc & 0xFFFFFF;
}
