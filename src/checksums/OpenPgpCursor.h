#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// A reader over hostile bytes that can only move forward: every get checks
// the length first and fails as a value, leaving the cursor where it was.
class OpenPgpCursor {
  public:
    using Span = std::span<const uint8_t>;
    explicit OpenPgpCursor(Span bytes) : rest_(bytes) {}

    bool Empty() const { return rest_.empty(); }
    size_t Left() const { return rest_.size(); }
    Span Rest() const { return rest_; }

    std::optional<uint8_t> GetU8();
    std::optional<uint16_t> GetU16();
    std::optional<uint32_t> GetU32();
    std::optional<Span> GetBytes(size_t count);
    // A field led by its length in one octet (a curve's OID).
    std::optional<Span> GetLengthPrefixed8();
    // A multiprecision integer: its length in bits in two octets, then the
    // bytes, big-endian, without leading zero bytes.
    std::optional<Span> GetMpi();

  private:
    Span rest_;
};
