#include "platform/TextConversion.h"

namespace {

constexpr char16_t REPLACEMENT_CHARACTER = u'\uFFFD';
// Not a code point: what the decoder answers for an ill-formed sequence.
constexpr char32_t ILL_FORMED = 0xFFFFFFFF;
// A byte 0x80..0xFF that is not part of well-formed UTF-8 stands in a name
// as the lone surrogate U+DC80..U+DCFF, which no well-formed text contains.
constexpr char16_t ESCAPED_BYTE_BASE = 0xDC00;
constexpr char16_t ESCAPED_BYTE_FIRST = 0xDC80;
constexpr char16_t ESCAPED_BYTE_LAST = 0xDCFF;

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
        return ILL_FORMED;
    }
    char32_t codePoint = static_cast<char32_t>(LeadBits(lead, shape.trailCount));
    for (int n = 0; n < shape.trailCount; ++n) {
        const unsigned char low = n == 0 ? shape.firstTrailLow : 0x80;
        const unsigned char high = n == 0 ? shape.firstTrailHigh : 0xBF;
        if (!HasByteInRange(text, i, low, high)) {
            return ILL_FORMED;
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

// Writes UTF-8 for every well-formed character and hands each lone
// surrogate to `writeLone`, which writes its stand-in or refuses (false).
template <typename WriteLone>
bool EncodeUtf8(const std::u16string& text, std::string& out, WriteLone writeLone) {
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Most text is ASCII: a run of it is copied without a check per byte
        // of the string's capacity.
        size_t asciiEnd = i;
        while (asciiEnd < text.size() && text[asciiEnd] < 0x80) {
            ++asciiEnd;
        }
        if (asciiEnd > i) {
            const size_t at = out.size();
            out.resize(at + (asciiEnd - i));
            char* copy = out.data() + at;
            for (size_t k = i; k < asciiEnd; ++k) {
                *copy++ = static_cast<char>(text[k]);
            }
            i = asciiEnd - 1;
            continue;
        }
        const char16_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            const char16_t low = text[++i];
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (low - 0xDC00));
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            if (!writeLone(out, c)) {
                return false;
            }
        } else {
            AppendUtf8(out, c);
        }
    }
    return true;
}

} // namespace

// Ill-formed input is not rejected: each maximal ill-formed subpart becomes
// one U+FFFD, as the Unicode standard recommends and Windows does.
std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char32_t codePoint = DecodeSequence(text, i);
        AppendCodePoint(out, codePoint == ILL_FORMED ? REPLACEMENT_CHARACTER : codePoint);
    }
    return out;
}

// A lone surrogate has no UTF-8 form; like Windows' UTF-8 code page, it
// becomes U+FFFD, so the result is always well-formed.
std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    EncodeUtf8(text, out, [](std::string& bytes, char16_t) {
        AppendUtf8(bytes, REPLACEMENT_CHARACTER);
        return true;
    });
    return out;
}

// Every byte of an ill-formed subpart is escaped on its own, so the bytes
// come back exactly.
std::u16string OsNameToWide(const std::string& name) {
    std::u16string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        size_t start = i;
        const char32_t codePoint = DecodeSequence(name, i);
        if (codePoint != ILL_FORMED) {
            AppendCodePoint(out, codePoint);
            continue;
        }
        for (; start < i; ++start) {
            out.push_back(
                static_cast<char16_t>(ESCAPED_BYTE_BASE + static_cast<unsigned char>(name[start])));
        }
    }
    return out;
}

// Only a text that some name decodes to has a name: other lone surrogates,
// escapes that would spell well-formed UTF-8 (and so decode to something
// else) and NUL, which ends a name early, are refused.
std::optional<std::string> WideToOsName(const std::u16string& name) {
    if (name.find(u'\0') != std::u16string::npos) {
        return std::nullopt;
    }
    std::string out;
    const bool encoded = EncodeUtf8(name, out, [](std::string& bytes, char16_t c) {
        if (c < ESCAPED_BYTE_FIRST || c > ESCAPED_BYTE_LAST) {
            return false;
        }
        bytes.push_back(static_cast<char>(c - ESCAPED_BYTE_BASE));
        return true;
    });
    if (!encoded || OsNameToWide(out) != name) {
        return std::nullopt;
    }
    return out;
}
