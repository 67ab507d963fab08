/*
 * Recognises a digest in clipboard text and looks it up among a run's results. ClipboardVerdict
 * first calls ClipboardDigest, which trims the text and tries it as bare digits, then as a
 * checksum line. Without a digest there is no verdict; otherwise the first equal record in run
 * order supplies the file name.
 */
#include "verify/ClipboardDigest.h"

#include "checksums/ListFile.h"
#include "checksums/RecordDigest.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"
#include "strings/FillIn.h"
#include "strings/HexDigit.h"
#include "strings/WindowsStrings.h"
#include "verify/WideSpace.h"

#include <algorithm>

using WindowsStrings::GetString;

namespace {

std::optional<ChecksumEntry> BareDigest(const std::u16string& text) {
    const auto kind = RecordedAlgorithmFromHexLength(text.size());
    if (!kind || !std::all_of(text.begin(), text.end(), IsHexDigit<char16_t>)) {
        return std::nullopt;
    }
    // Lower case, because ClipboardVerdict compares the strings exactly: "ABCD1234" becomes
    // "abcd1234".
    return ChecksumEntry{*kind, AsciiLowerCopy(Utf16ToUtf8(text)), {}};
}

} // namespace

std::optional<ChecksumEntry> ClipboardDigest(const std::u16string& text) {
    const std::u16string trimmed = TrimWideSpace(text);
    if (auto bare = BareDigest(trimmed)) {
        return bare;
    }
    // Outer line breaks are already trimmed, so one found here has text on both sides and the
    // input is refused.
    if (trimmed.find_first_of(u"\r\n") != std::u16string::npos) {
        return std::nullopt;
    }
    ParsedLine parsed = ParseChecksumLine(Utf16ToUtf8(trimmed));
    // A run's records hold the window's digests only.
    if (parsed.what != LineClass::Entry || !IsRecorded(parsed.entry.kind)) {
        return std::nullopt;
    }
    return std::move(parsed.entry);
}

std::optional<std::u16string> ClipboardVerdict(const std::u16string& clipboard, RecordRange run) {
    const std::optional<ChecksumEntry> digest = ClipboardDigest(clipboard);
    if (!digest) {
        return std::nullopt;
    }
    for (const FileHashResult& record : run) {
        // The state is tested first, so records not hashed are never compared.
        if (record.state == ResultState::Hashed &&
            RecordDigest(record, digest->kind) == digest->hex) {
            return FillIn(GetString(u"MAINDLG_CLIPBOARD_MATCHES"),
                          {Utf8ToUtf16(std::string(AlgorithmOf(digest->kind).name)),
                           FileNameOf(record.path)});
        }
    }
    return GetString(u"MAINDLG_CLIPBOARD_NO_MATCH");
}
