/*
 * Reads big-endian fields by shrinking the span of bytes left. The spans handed out are views into
 * the caller's buffer, so that buffer must outlive them.
 */
#include "checksums/OpenPgpCursor.h"

std::optional<uint8_t> OpenPgpCursor::GetU8() {
    if (rest_.empty()) {
        return std::nullopt;
    }
    const uint8_t value = rest_[0];
    rest_ = rest_.subspan(1);
    return value;
}

std::optional<uint16_t> OpenPgpCursor::GetU16() {
    const auto bytes = GetBytes(2);
    if (!bytes) {
        return std::nullopt;
    }
    return static_cast<uint16_t>(((*bytes)[0] << 8) | (*bytes)[1]);
}

std::optional<uint32_t> OpenPgpCursor::GetU32() {
    const auto bytes = GetBytes(4);
    if (!bytes) {
        return std::nullopt;
    }
    return (uint32_t{(*bytes)[0]} << 24) | (uint32_t{(*bytes)[1]} << 16) |
           (uint32_t{(*bytes)[2]} << 8) | uint32_t{(*bytes)[3]};
}

std::optional<OpenPgpCursor::Span> OpenPgpCursor::GetBytes(size_t count) {
    // Comparing with what is left needs no sum that could overflow. A count of zero succeeds with
    // an empty span.
    if (count > rest_.size()) {
        return std::nullopt;
    }
    const Span taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}

std::optional<OpenPgpCursor::Span> OpenPgpCursor::GetLengthPrefixed8() {
    // Reads on a copy, taken over only when the whole field is there; otherwise a short field
    // would leave the length octet consumed.
    OpenPgpCursor trial = *this;
    const auto length = trial.GetU8();
    if (!length) {
        return std::nullopt;
    }
    const auto field = trial.GetBytes(*length);
    if (field) {
        *this = trial;
    }
    return field;
}

std::optional<OpenPgpCursor::Span> OpenPgpCursor::GetMpi() {
    OpenPgpCursor trial = *this;
    const auto bits = trial.GetU16();
    if (!bits) {
        return std::nullopt;
    }
    // Rounds the bits up to whole bytes: 9 bits take (9 + 7) / 8 = 2 bytes, and 0 bits give an
    // empty number.
    const auto number = trial.GetBytes((size_t{*bits} + 7) / 8);
    if (number) {
        *this = trial;
    }
    return number;
}
