/*
 * Hashes a piece of text and renders the outcome as a block like a file's. HashTextBytes gathers
 * the shown start, the character count, the byte count and the digests into a HashedText, and
 * RenderTextBlock later writes that out, sharing RenderDigestLines with file results. LineEndsAsLf
 * is a separate step that neither of them calls, so a caller who wants uniform line ends must
 * apply it before hashing.
 */
#include "report/TextBlock.h"

#include "engine/ByteDigests.h"
#include "platform/TextConversion.h"
#include "report/ResultRenderer.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"

using WindowsStrings::GetString;

namespace {

bool IsLeadSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsTrailSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

size_t CharacterCount(const std::u16string& text) {
    size_t count = 0;
    for (const char16_t c : text) {
        // The second half of a surrogate pair adds nothing, so a pair such as D83D DE00 counts as
        // one character.
        count += IsTrailSurrogate(c) ? 0 : 1;
    }
    return count;
}

// The first characters, escaped as a listed name is shown: a backslash, CR
// and LF as coreutils writes them, other control characters as "\xNN", so
// the start stays on one line; "..." says that more follows.
std::u16string StartOf(const std::u16string& text) {
    static constexpr char16_t HEX[] = u"0123456789ABCDEF";
    std::u16string shown;
    size_t characters = 0;
    size_t at = 0;
    for (; at < text.size() && characters < TEXT_START_CHARACTERS; ++at) {
        const char16_t c = text[at];
        characters += IsTrailSurrogate(c) ? 0 : 1;
        if (c == u'\\') {
            shown += u"\\\\";
        } else if (c == u'\r') {
            shown += u"\\r";
        } else if (c == u'\n') {
            shown += u"\\n";
        } else if (c < 0x20 || c == 0x7F) {
            shown += {u'\\', u'x', HEX[c >> 4], HEX[c & 0xF]};
        } else {
            shown += c;
        }
    }
    // A pair's second half goes with its first.
    if (at < text.size() && IsTrailSurrogate(text[at]) && IsLeadSurrogate(text[at - 1])) {
        // The loop stops once the last allowed character's first half is counted. Without this
        // step the pair would be cut, and a text of exactly the allowed length would wrongly get
        // "...".
        shown += text[at++];
    }
    if (at < text.size()) {
        shown += u"...";
    }
    return shown;
}

std::u16string Decimal(size_t value) {
    return Utf8ToUtf16(std::to_string(value));
}

} // namespace

HashedText HashTextBytes(const std::string& utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    // The byte count and digests come from the bytes as given, not from the converted text, which
    // serves only the start and the character count.
    return {StartOf(text), CharacterCount(text), utf8.size(), DigestsOfBytes(utf8)};
}

std::u16string LineEndsAsLf(const std::u16string& text) {
    std::u16string lf;
    lf.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            // A CR before an LF is dropped and the LF copied on the next turn, while a lone CR
            // becomes an LF: "a\r\nb\rc" gives "a\nb\nc".
            lf += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != u'\n') {
            lf += u'\n';
        }
    }
    return lf;
}

void RenderTextBlock(const HashedText& text, bool upperCase, ResultSink& view) {
    view.AppendText(std::u16string(GetString(u"TEXT_STRING")) + u" " + text.start + u"\r\n");
    view.AppendText(
        FillIn(GetString(u"TEXT_LENGTH"), {Decimal(text.characters), Decimal(text.utf8Bytes)}) +
        u"\r\n");
    RenderDigestLines(text.digests, upperCase, view);
    view.AppendText(u"\r\n");
}
