#pragma once
#include "checksums/OpenPgpCursor.h"
#include "checksums/OpenPgpProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The packets of OpenPGP bytes, one after the other: old and new headers,
// each length checked against the bytes and against `maxPacketBytes`.
// Streamed (partial) lengths, and compressed or encrypted data, are refused
// with their own reasons: neither keys nor detached signatures have them.
enum OpenPgpTag : uint8_t {
    TAG_SIGNATURE = 2,
    TAG_ONE_PASS_SIGNATURE = 4,
    TAG_SECRET_KEY = 5,
    TAG_PUBLIC_KEY = 6,
    TAG_SECRET_SUBKEY = 7,
    TAG_MARKER = 10,
    TAG_LITERAL_DATA = 11,
    TAG_TRUST = 12,
    TAG_USER_ID = 13,
    TAG_PUBLIC_SUBKEY = 14,
    TAG_USER_ATTRIBUTE = 17,
    TAG_PADDING = 21,
};

struct OpenPgpPacket {
    uint8_t tag = 0;
    std::span<const uint8_t> body;
};

class OpenPgpPacketReader {
  public:
    OpenPgpPacketReader(std::span<const uint8_t> bytes, size_t maxPacketBytes)
        : cursor_(bytes), maxPacketBytes_(maxPacketBytes) {}

    // The next packet; nullopt at the end or at the first fault, which
    // Problem() then names.
    std::optional<OpenPgpPacket> Next();
    OpenPgpProblem Problem() const { return problem_; }

  private:
    std::optional<OpenPgpPacket> Fail(OpenPgpProblem problem);

    OpenPgpCursor cursor_;
    size_t maxPacketBytes_;
    OpenPgpProblem problem_ = OpenPgpProblem::None;
};
