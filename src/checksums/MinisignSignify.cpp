#include "checksums/MinisignSignify.h"

#include "checksums/Base64.h"
#include "checksums/TextBytes.h"
#include "engine/digest/Blake2b.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr std::string_view TRUSTED_COMMENT = "trusted comment: ";
// "Ed" or "ED", the key number and the signature.
constexpr size_t SIGNATURE_LINE_BYTES = 2 + 8 + 64;
// "Ed", the key number and the key.
constexpr size_t KEY_LINE_BYTES = 2 + 8 + 32;

// The lines of a small text, without their ends (LF or CR LF).
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

ListSignature Noted(SignatureForm form, SignatureVerdict verdict, SignatureNote note,
                    const FoundSignature& found) {
    ListSignature result;
    result.form = form;
    result.verdict = verdict;
    result.note = note;
    result.file = found.file;
    return result;
}

const Ed25519PublicKey* KeyNumbered(const KeySet& keys, const std::array<uint8_t, 8>& number) {
    const auto key = std::ranges::find(keys.ed25519, number, &Ed25519PublicKey::number);
    return key == keys.ed25519.end() ? nullptr : &*key;
}

// minisign's trusted comment is signed with the signature itself.
bool CommentVerifies(const Ed25519PublicKey& key, const SignatureLine& line,
                     std::string_view comment, std::string_view globalLine) {
    const auto global = DecodeBase64(globalLine);
    Ed25519Signature globalSignature{};
    if (!global || global->size() != globalSignature.size()) {
        return false;
    }
    std::copy(global->begin(), global->end(), globalSignature.begin());
    std::vector<uint8_t> signedComment(line.signature.begin(), line.signature.end());
    signedComment.insert(signedComment.end(), comment.begin(), comment.end());
    return VerifyEd25519(key.key, globalSignature, signedComment);
}

// Checks the signature line against the message and, for minisign, the
// trusted comment against its global signature.
ListSignature Verify(SignatureForm form, const SignatureLine& line, const FoundSignature& found,
                     const KeySet& keys,
                     std::optional<std::pair<std::string_view, std::string_view>> comment) {
    ListSignature result = Noted(form, SignatureVerdict::NotChecked, SignatureNote::None, found);
    result.keyId = KeyIdText(line.number);
    if (keys.Empty()) {
        result.note = SignatureNote::NoKeyGiven;
        return result;
    }
    result.verdict = SignatureVerdict::Bad;
    const Ed25519PublicKey* key = KeyNumbered(keys, line.number);
    if (!key) {
        result.note = SignatureNote::OtherKey;
        return result;
    }
    const auto hashed =
        line.prehashed ? std::optional(Blake2b512(BytesOf(found.covered))) : std::nullopt;
    if (!VerifyEd25519(key->key, line.signature,
                       hashed ? std::span<const uint8_t>(*hashed) : BytesOf(found.covered))) {
        result.note = SignatureNote::DoesNotVerify;
        return result;
    }
    if (comment) {
        if (!CommentVerifies(*key, line, comment->first, comment->second)) {
            result.note = SignatureNote::CommentDoesNotVerify;
            return result;
        }
        result.trustedComment = comment->first;
    }
    result.verdict = SignatureVerdict::Good;
    return result;
}

// The lines of a text of ours: an untrusted comment line first, then no
// blank line before the last.
std::optional<std::vector<std::string_view>> WrappedLines(std::string_view text) {
    std::vector<std::string_view> lines = LinesOf(text);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty() || !lines[0].starts_with(UNTRUSTED_COMMENT)) {
        return std::nullopt;
    }
    return lines;
}

} // namespace

std::optional<SignatureLine> ParseSignatureLine(std::string_view line) {
    const auto bytes = DecodeBase64(line);
    if (!bytes || bytes->size() != SIGNATURE_LINE_BYTES || (*bytes)[0] != 'E' ||
        ((*bytes)[1] != 'd' && (*bytes)[1] != 'D')) {
        return std::nullopt;
    }
    SignatureLine parsed;
    parsed.prehashed = (*bytes)[1] == 'D';
    std::copy_n(bytes->begin() + 2, 8, parsed.number.begin());
    std::copy_n(bytes->begin() + 10, 64, parsed.signature.begin());
    return parsed;
}

bool IsSignifySignature(std::string_view text) {
    const auto lines = WrappedLines(text);
    return lines && lines->size() == 2;
}

// Its first line is its comment line: nothing further is read to tell it.
bool IsMinisignSignature(std::string_view text) {
    return text.starts_with(UNTRUSTED_COMMENT);
}

// signify's embedded form: its two lines, then the message they sign.
std::string_view SignifyCovered(std::string_view listBytes) {
    const size_t first = listBytes.find('\n');
    const size_t second = first == listBytes.npos ? first : listBytes.find('\n', first + 1);
    return second == listBytes.npos ? std::string_view() : listBytes.substr(second + 1);
}

void ReadEd25519Keys(std::string_view text, KeySet& keys) {
    std::vector<std::string_view> lines = LinesOf(text);
    std::erase_if(lines, [](std::string_view line) {
        return line.empty() || line.starts_with(UNTRUSTED_COMMENT);
    });
    if (lines.size() != 1) {
        return;
    }
    const auto bytes = DecodeBase64(lines.front());
    if (!bytes || bytes->size() != KEY_LINE_BYTES || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
        return;
    }
    Ed25519PublicKey key;
    std::copy_n(bytes->begin() + 2, 8, key.number.begin());
    std::copy_n(bytes->begin() + 10, 32, key.key.begin());
    keys.ed25519.push_back(key);
}

// signify signs the message itself: a prehashed line is minisign's, which is
// good only with its trusted comment, so in signify's form it is refused.
std::vector<ListSignature> VerifySignify(const FoundSignature& found, const KeySet& keys) {
    const auto lines = WrappedLines(found.text);
    const auto line = lines && lines->size() == 2 ? ParseSignatureLine((*lines)[1]) : std::nullopt;
    if (!line || line->prehashed) {
        return {Noted(SignatureForm::Signify, SignatureVerdict::NotChecked,
                      SignatureNote::UnknownForm, found)};
    }
    return {Verify(SignatureForm::Signify, *line, found, keys, std::nullopt)};
}

// minisign's four lines: the untrusted comment, the signature, the trusted
// comment and the comment's own signature; the legacy "Ed" form has them too.
std::vector<ListSignature> VerifyMinisign(const FoundSignature& found, const KeySet& keys) {
    const auto lines = WrappedLines(found.text);
    const auto line = lines && lines->size() == 4 && (*lines)[2].starts_with(TRUSTED_COMMENT)
                          ? ParseSignatureLine((*lines)[1])
                          : std::nullopt;
    if (!line) {
        return {Noted(SignatureForm::Minisign, SignatureVerdict::NotChecked,
                      SignatureNote::UnknownForm, found)};
    }
    return {Verify(SignatureForm::Minisign, *line, found, keys,
                   std::pair((*lines)[2].substr(TRUSTED_COMMENT.size()), (*lines)[3]))};
}
