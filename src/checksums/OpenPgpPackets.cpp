/*
 * Splits a byte sequence into packets, one per call of Next(). Each call reads the first octet,
 * lets NewHeader or OldHeader decode the tag and length, refuses unwanted tags and lengths, and
 * then takes the body. Bodies are views, so the bytes given to the reader must outlive the
 * packets. Every refusal goes through Fail, which ends the reading for good.
 */
#include "checksums/OpenPgpPackets.h"

namespace {

constexpr uint8_t TAG_COMPRESSED_DATA = 8;
bool IsEncryption(uint8_t tag) {
    // Session keys (1, 3), encrypted data (9, 18, 20).
    return tag == 1 || tag == 3 || tag == 9 || tag == 18 || tag == 20;
}

struct Header {
    uint8_t tag = 0;
    std::optional<uint32_t> length; // nullopt: streamed or indeterminate
};

// Two-octet lengths start where one octet ends: 193 then 0 gives (1 << 8) + 0 + 192 = 448. First
// octets 224 to 254 leave the length unset, which Next() reports as PartialLength.
std::optional<Header> NewHeader(uint8_t first, OpenPgpCursor& cursor) {
    Header header{static_cast<uint8_t>(first & 0x3F), std::nullopt};
    const auto octet = cursor.GetU8();
    if (!octet) {
        return std::nullopt;
    }
    if (*octet < 192) {
        header.length = *octet;
    } else if (*octet < 224) {
        const auto second = cursor.GetU8();
        if (!second) {
            return std::nullopt;
        }
        header.length = ((*octet - 192) << 8) + *second + 192;
    } else if (*octet == 255) {
        header.length = cursor.GetU32();
        // An unset length would read as a streamed one, so a cut-off length has to be told apart
        // here.
        if (!header.length) {
            return std::nullopt;
        }
    }
    return header;
}

std::optional<Header> OldHeader(uint8_t first, OpenPgpCursor& cursor) {
    // For 0x99 the middle four bits give tag 6, and the low two bits give 1, a two-octet length.
    Header header{static_cast<uint8_t>((first >> 2) & 0x0F), std::nullopt};
    switch (first & 3) {
    case 0:
        if (const auto length = cursor.GetU8()) {
            header.length = *length;
        }
        break;
    case 1:
        if (const auto length = cursor.GetU16()) {
            header.length = *length;
        }
        break;
    case 2:
        header.length = cursor.GetU32();
        break;
    default:
        // Returns before the check below, which would take this indeterminate length for a
        // truncated one.
        return header;
    }
    if (!header.length) {
        return std::nullopt;
    }
    return header;
}

} // namespace

std::optional<OpenPgpPacket> OpenPgpPacketReader::Fail(OpenPgpProblem problem) {
    problem_ = problem;
    // With an empty cursor, later calls return nullopt and leave the recorded problem as it is.
    cursor_ = OpenPgpCursor({});
    return std::nullopt;
}

std::optional<OpenPgpPacket> OpenPgpPacketReader::Next() {
    const auto first = cursor_.GetU8();
    if (!first) {
        return std::nullopt;
    }
    if (!(*first & 0x80)) {
        return Fail(OpenPgpProblem::NotOpenPgp);
    }
    const auto header = (*first & 0x40) ? NewHeader(*first, cursor_) : OldHeader(*first, cursor_);
    if (!header) {
        return Fail(OpenPgpProblem::PacketTruncated);
    }
    // The tag is judged before the length, so streamed compressed or encrypted data is refused for
    // its kind and not as PartialLength.
    if (header->tag == TAG_COMPRESSED_DATA) {
        return Fail(OpenPgpProblem::CompressedData);
    }
    if (IsEncryption(header->tag)) {
        return Fail(OpenPgpProblem::EncryptedData);
    }
    if (!header->length) {
        return Fail(OpenPgpProblem::PartialLength);
    }
    if (*header->length > maxPacketBytes_) {
        return Fail(OpenPgpProblem::PacketTooLarge);
    }
    const auto body = cursor_.GetBytes(*header->length);
    if (!body) {
        return Fail(OpenPgpProblem::PacketTruncated);
    }
    return OpenPgpPacket{header->tag, *body};
}
