/*
 * Renders a file's record as the text block of the result view, writing to a ResultSink so that a
 * live view and plain text share the same wording. RenderResultText writes the name line and
 * leaves the rest to RenderResultBody, which picks the pieces by state. Digests go through
 * AppendHash and all other text through AppendText, which lets a sink tell links apart. A finished
 * block ends with an empty line.
 */
#include "report/ResultRenderer.h"

#include "engine/TextHelpers.h"
#include "platform/TextConversion.h"
#include "report/ErrorText.h"
#include "strings/AsciiCase.h"
#include "strings/WindowsStrings.h"

#include <string>
#include <utility>

using WindowsStrings::GetString;

namespace {

constexpr char16_t LINE_END[] = u"\r\n";
constexpr char16_t BLANK[] = u" ";

// Digests are plain hexadecimal, so only A to F change.
std::u16string InCase(const std::u16string& digest, bool upperCase) {
    return upperCase ? AsciiUpperCopy(digest) : AsciiLowerCopy(digest);
}

// Leaves the line open for RenderMetaText to end. The short size comes in brackets after the exact
// byte count, and the brackets are dropped with it when it is empty.
void AppendSizeLine(const FileHashResult& record, ResultSink& view) {
    view.AppendText(GetString(u"FILESIZE_STRING"));
    view.AppendText(BLANK);
    view.AppendText(AnsiToWide(std::to_string(record.size)));
    view.AppendText(BLANK);
    view.AppendText(GetString(u"BYTE_STRING"));
    const std::u16string shortSize = AnsiToWide(FormatFileSize(record.size, false));
    if (!shortSize.empty()) {
        view.AppendText(u" (");
        view.AppendText(shortSize);
        view.AppendText(u")");
    }
}

// Links are text like any other here.
class PlainText : public ResultSink {
  public:
    void AppendText(const std::u16string& text) override { m_text += text; }
    void AppendHash(const std::u16string& text) override { m_text += text; }
    // Moves the text out, so it is to be called once, after rendering.
    std::u16string Take() { return std::move(m_text); }

  private:
    std::u16string m_text;
};

} // namespace

void RenderNameText(const FileHashResult& record, ResultSink& view) {
    view.AppendText(GetString(u"FILENAME_STRING"));
    view.AppendText(BLANK);
    view.AppendText(record.path);
    view.AppendText(LINE_END);
}

// Ends its last line but adds no empty one: RenderHashText or RenderResultBody brings that. The
// version line appears only when the record has a version.
void RenderMetaText(const FileHashResult& record, ResultSink& view) {
    AppendSizeLine(record, view);
    view.AppendText(LINE_END);
    view.AppendText(GetString(u"MODIFYTIME_STRING"));
    view.AppendText(BLANK);
    view.AppendText(record.modifiedTime);
    if (!record.version.empty()) {
        view.AppendText(LINE_END);
        view.AppendText(GetString(u"VERSION_STRING"));
        view.AppendText(BLANK);
        view.AppendText(record.version);
    }
    view.AppendText(LINE_END);
}

void RenderHashText(const FileHashResult& record, bool upperCase, ResultSink& view) {
    for (const Algorithm& algorithm : RECORDED_ALGORITHMS) {
        view.AppendText(Utf8ToUtf16(std::string(algorithm.tag)) + u": ");
        view.AppendHash(InCase(record.Digest(algorithm.id), upperCase));
        view.AppendText(LINE_END);
    }
    // Each digest line has already ended, so this makes the empty line that closes the block.
    view.AppendText(LINE_END);
}

void RenderErrorText(const FileHashResult& record, ResultSink& view) {
    view.AppendText(ErrorText(record));
    // The first line end closes the message, the second makes the empty line after the block.
    view.AppendText(u"\r\n\r\n");
}

void RenderResultText(const FileHashResult& record, bool upperCase, ResultSink& view) {
    // A New record shows nothing, so the name line must be held back here too, before
    // RenderResultBody sees the state.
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
    // A failed open has no size or date lines: the message follows the name directly.
    case ResultState::OpenFailed:
        RenderErrorText(record, view);
        return;
    }
}

std::u16string ResultBlockText(const FileHashResult& record, bool upperCase) {
    PlainText text;
    RenderResultText(record, upperCase, text);
    return text.Take();
}
