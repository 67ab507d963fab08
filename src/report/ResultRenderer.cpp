/*
 * Writes a file's record as the text block of the result view, piece by piece into a ResultSink.
 * RenderResultText puts the name line first and RenderResultBody picks the pieces that follow by
 * the record's state; ResultBlockText runs the same path into a plain text sink. Digests go
 * through AppendHash so that a sink can make links of them, while everything else goes through
 * AppendText. The pieces write their own line ends, so their order and the empty line that closes
 * a block must stay in step across the states.
 */
#include "report/ResultRenderer.h"

#include "engine/TextHelpers.h"
#include "platform/TextConversion.h"
#include "report/ErrorText.h"
#include "strings/AsciiCase.h"
#include "strings/WindowsStrings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

using WindowsStrings::GetString;

namespace {

constexpr char16_t LINE_END[] = u"\r\n";
constexpr char16_t BLANK[] = u" ";

// The longest recorded digest, SHA-256's, in hexadecimal.
constexpr size_t LONGEST_DIGEST_TEXT = 64;

// Digests are plain hexadecimal, so only A to F change. Turned in a buffer
// of the stack: four copies on the heap for every file would cost more than
// the rest of a small file's block.
void AppendDigestInCase(const std::u16string& digest, bool upperCase, ResultSink& view) {
    // The stack buffer below holds 64 characters; a longer text would run past its end, so it
    // takes the slower way through a copy on the heap.
    if (digest.size() > LONGEST_DIGEST_TEXT) {
        view.AppendHash(upperCase ? AsciiUpperCopy(digest) : AsciiLowerCopy(digest));
        return;
    }
    std::array<char16_t, LONGEST_DIGEST_TEXT> cased{};
    std::ranges::transform(digest, cased.begin(), [upperCase](char16_t c) {
        return upperCase ? AsciiUpper(c) : AsciiLower(c);
    });
    // The view points into this function's stack buffer and covers only the digest's own length,
    // not the zeros after it. A sink that keeps the text has to copy it during the call, as
    // PlainTextSink does.
    view.AppendHash(std::u16string_view(cased.data(), digest.size()));
}

// "SHA256: " and the like, made once rather than for every file.
const std::u16string& DigestLabel(size_t recorded) {
    // A local static is initialised once even when several threads arrive together, and is only
    // read afterwards.
    static const auto labels = [] {
        std::array<std::u16string, RECORDED_COUNT> made;
        for (size_t i = 0; i < RECORDED_COUNT; ++i) {
            made[i] = Utf8ToUtf16(std::string(RECORDED_ALGORITHMS[i].tag)) + u": ";
        }
        return made;
    }();
    return labels[recorded];
}

void AppendSizeLine(const FileHashResult& record, ResultSink& view) {
    view.AppendText(GetString(u"FILESIZE_STRING"));
    view.AppendText(BLANK);
    view.AppendText(AnsiToWide(std::to_string(record.size)));
    view.AppendText(BLANK);
    view.AppendText(GetString(u"BYTE_STRING"));
    const std::u16string shortSize = AnsiToWide(FormatFileSize(record.size, false));
    // Without a short form the line ends after the byte count, with no empty brackets.
    if (!shortSize.empty()) {
        view.AppendText(u" (");
        view.AppendText(shortSize);
        view.AppendText(u")");
    }
}

} // namespace

void RenderNameText(const FileHashResult& record, ResultSink& view) {
    view.AppendText(GetString(u"FILENAME_STRING"));
    view.AppendText(BLANK);
    view.AppendText(record.path);
    view.AppendText(LINE_END);
}

void RenderMetaText(const FileHashResult& record, ResultSink& view) {
    AppendSizeLine(record, view);
    view.AppendText(LINE_END);
    view.AppendText(GetString(u"MODIFYTIME_STRING"));
    view.AppendText(BLANK);
    view.AppendText(record.modifiedTime);
    // The version line brings its line end in front, since the time line is still open here; the
    // one after this block then closes whichever line came last.
    if (!record.version.empty()) {
        view.AppendText(LINE_END);
        view.AppendText(GetString(u"VERSION_STRING"));
        view.AppendText(BLANK);
        view.AppendText(record.version);
    }
    view.AppendText(LINE_END);
}

void RenderDigestLines(const std::array<std::u16string, RECORDED_COUNT>& digests, bool upperCase,
                       ResultSink& view) {
    for (size_t i = 0; i < RECORDED_COUNT; ++i) {
        view.AppendText(DigestLabel(i));
        // Labels go by position in RECORDED_ALGORITHMS, digests by the algorithm's id. The two
        // orders need not agree, so indexing the digests with i could put a digest under the wrong
        // label. at() throws on an id out of range.
        AppendDigestInCase(digests.at(static_cast<size_t>(RECORDED_ALGORITHMS[i].id)), upperCase,
                           view);
        view.AppendText(LINE_END);
    }
}

void RenderHashText(const FileHashResult& record, bool upperCase, ResultSink& view) {
    RenderDigestLines(record.digests, upperCase, view);
    view.AppendText(LINE_END);
}

void RenderErrorText(const FileHashResult& record, ResultSink& view) {
    view.AppendText(ErrorText(record));
    view.AppendText(u"\r\n\r\n");
}

void RenderResultText(const FileHashResult& record, bool upperCase, ResultSink& view) {
    // A New record gives no text at all: the name line must be held back here, as RenderResultBody
    // skips only the body.
    if (record.state == ResultState::New) {
        return;
    }
    RenderNameText(record, view);
    RenderResultBody(record, upperCase, view);
}

// Named and MetaReady blocks get the closing empty line that the digest and
// error pieces bring with them in the other states.
void RenderResultBody(const FileHashResult& record, bool upperCase, ResultSink& view) {
    switch (record.state) {
    case ResultState::New:
        return;
    case ResultState::Named:
        view.AppendText(LINE_END);
        return;
    case ResultState::MetaReady:
        RenderMetaText(record, view);
        view.AppendText(LINE_END);
        return;
    case ResultState::Hashed:
        RenderMetaText(record, view);
        RenderHashText(record, upperCase, view);
        return;
    case ResultState::OpenFailed:
        // A failed open shows no size or time, just the name line and the message.
        RenderErrorText(record, view);
        return;
    }
}

std::u16string ResultBlockText(const FileHashResult& record, bool upperCase) {
    PlainTextSink text;
    RenderResultText(record, upperCase, text);
    return text.Take();
}
