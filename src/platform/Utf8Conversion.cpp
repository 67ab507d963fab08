#include "platform/TextConversion.h"

namespace {

constexpr char16_t REPLACEMENT_CHARACTER = u'\uFFFD';
constexpr char UNREPRESENTABLE_CHARACTER = '?';

// The shape of a well-formed sequence by its lead byte: how many bytes
// follow and the allowed range of the first of them (the rest are 80..BF).
struct SequenceShape {
    int trailCount;
    unsigned char firstTrailLow;
    unsigned char firstTrailHigh;
};

SequenceShape ShapeOf(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {1, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {2, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {-1, 0, 0};
}

int LeadBits(unsigned char lead, int trailCount) {
    static constexpr unsigned char LEAD_MASKS[] = {0x7F, 0x1F, 0x0F, 0x07};
    return lead & LEAD_MASKS[trailCount];
}

void AppendCodePoint(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
        return;
    }
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

bool HasByteInRange(const std::string& text, size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size()) {
        return false;
    }
    const auto byte = static_cast<unsigned char>(text[i]);
    return byte >= low && byte <= high;
}

// Decodes the sequence at `i` and moves `i` past it; an ill-formed
// sequence is consumed up to, not including, the first byte that breaks it.
char32_t DecodeSequence(const std::string& text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    const SequenceShape shape = ShapeOf(lead);
    if (shape.trailCount < 0) {
        return REPLACEMENT_CHARACTER;
    }
    char32_t codePoint = static_cast<char32_t>(LeadBits(lead, shape.trailCount));
    for (int n = 0; n < shape.trailCount; ++n) {
        const unsigned char low = n == 0 ? shape.firstTrailLow : 0x80;
        const unsigned char high = n == 0 ? shape.firstTrailHigh : 0xBF;
        if (!HasByteInRange(text, i, low, high)) {
            return REPLACEMENT_CHARACTER;
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return codePoint;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

// Ill-formed input is not rejected: each maximal ill-formed subpart becomes
// one U+FFFD, as the Unicode standard recommends and Windows does.
std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        AppendCodePoint(out, DecodeSequence(text, i));
    }
    return out;
}

// A lone surrogate has no UTF-8 form; it becomes the default character.
std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char16_t low = text[++i];
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            out.push_back(UNREPRESENTABLE_CHARACTER);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}
