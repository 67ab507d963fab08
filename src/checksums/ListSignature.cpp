#include "checksums/ListSignature.h"

#include "checksums/Base64.h"
#include "checksums/ChecksumList.h"
#include "engine/digest/Blake2b.h"
#include "platform/InputFile.h"
#include "platform/TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <span>

namespace {

constexpr std::string_view UNTRUSTED_COMMENT = "untrusted comment: ";
constexpr std::string_view TRUSTED_COMMENT = "trusted comment: ";
// A detached signature is a few lines; anything longer is no signature of ours.
constexpr uint32_t MAX_SIGNATURE_BYTES = 64 * 1024;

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

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A signature line of signify or minisign: "Ed" (the message signed) or "ED"
// (its BLAKE2b-512 signed), the key number and the signature.
struct SignatureLine {
    bool prehashed = false;
    std::array<uint8_t, 8> number{};
    Ed25519Signature signature{};
};

std::optional<SignatureLine> ParseSignatureLine(std::string_view line) {
    const auto bytes = DecodeBase64(line);
    if (!bytes || bytes->size() != 74 || (*bytes)[0] != 'E' ||
        ((*bytes)[1] != 'd' && (*bytes)[1] != 'D')) {
        return std::nullopt;
    }
    SignatureLine parsed;
    parsed.prehashed = (*bytes)[1] == 'D';
    std::copy_n(bytes->begin() + 2, 8, parsed.number.begin());
    std::copy_n(bytes->begin() + 10, 64, parsed.signature.begin());
    return parsed;
}

// Checks the signature line against the message and, for minisign, the
// trusted comment against its global signature.
ListSignature Verify(SignatureForm form, const SignatureLine& line, std::string_view message,
                     const std::optional<SigningKey>& key,
                     const std::optional<std::pair<std::string_view, std::string_view>>& comment) {
    ListSignature result;
    result.form = form;
    result.keyId = KeyIdText(line.number);
    if (!key) {
        result.note = SignatureNote::NoKeyGiven;
        return result;
    }
    result.verdict = SignatureVerdict::Bad;
    if (key->number != line.number) {
        result.note = SignatureNote::OtherKey;
        return result;
    }
    const auto hashed = line.prehashed ? std::optional(Blake2b512(BytesOf(message))) : std::nullopt;
    if (!VerifyEd25519(key->key, line.signature,
                       hashed ? std::span<const uint8_t>(*hashed) : BytesOf(message))) {
        result.note = SignatureNote::DoesNotVerify;
        return result;
    }
    if (comment) {
        const auto global = DecodeBase64(comment->second);
        std::vector<uint8_t> signedComment(line.signature.begin(), line.signature.end());
        signedComment.insert(signedComment.end(), comment->first.begin(), comment->first.end());
        Ed25519Signature globalSignature{};
        if (!global || global->size() != globalSignature.size()) {
            result.note = SignatureNote::CommentDoesNotVerify;
            return result;
        }
        std::copy(global->begin(), global->end(), globalSignature.begin());
        if (!VerifyEd25519(key->key, globalSignature, signedComment)) {
            result.note = SignatureNote::CommentDoesNotVerify;
            return result;
        }
        result.trustedComment = comment->first;
    }
    result.verdict = SignatureVerdict::Good;
    return result;
}

ListSignature NotChecked(SignatureForm form, SignatureNote note) {
    ListSignature result;
    result.form = form;
    result.note = note;
    return result;
}

// The bytes after signify's two lines: the list it signed.
std::string_view SignifyMessage(std::string_view listBytes) {
    const size_t first = listBytes.find('\n');
    const size_t second = first == listBytes.npos ? first : listBytes.find('\n', first + 1);
    return second == listBytes.npos ? std::string_view() : listBytes.substr(second + 1);
}

std::optional<std::string> ReadSmallFile(const std::u16string& path) {
    InputFile file(path);
    uint64_t length = 0;
    if (!file.Open() || !file.GetLength(length) || length > MAX_SIGNATURE_BYTES) {
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(length), '\0');
    uint32_t count = 0;
    if (!file.Read(text.data(), static_cast<uint32_t>(text.size()), count)) {
        return std::nullopt;
    }
    text.resize(count);
    return text;
}

} // namespace

std::optional<SigningKey> ParseSigningKey(std::string_view text) {
    std::vector<std::string_view> lines = LinesOf(text);
    std::erase_if(lines, [](std::string_view line) {
        return line.empty() || line.starts_with(UNTRUSTED_COMMENT);
    });
    if (lines.size() != 1) {
        return std::nullopt;
    }
    const auto bytes = DecodeBase64(lines.front());
    if (!bytes || bytes->size() != 42 || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
        return std::nullopt;
    }
    SigningKey key;
    std::copy_n(bytes->begin() + 2, 8, key.number.begin());
    std::copy_n(bytes->begin() + 10, 32, key.key.begin());
    return key;
}

std::optional<SigningKey> SigningKeyFrom(const std::u16string& fileOrText) {
    if (const auto text = ReadSmallFile(fileOrText)) {
        return ParseSigningKey(*text);
    }
    return ParseSigningKey(Utf16ToUtf8(fileOrText));
}

std::string KeyIdText(const std::array<uint8_t, 8>& number) {
    // minisign prints the little-endian number without leading zeros.
    unsigned long long value = 0;
    for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
        value = value << 8 | *byte;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%llX", value);
    return hex;
}

ListSignature CheckDetachedSignature(std::string_view signatureText, std::string_view listBytes,
                                     const std::optional<SigningKey>& key) {
    const std::vector<std::string_view> lines = LinesOf(signatureText);
    if (lines.empty() || !lines[0].starts_with(UNTRUSTED_COMMENT)) {
        // Binary or armoured OpenPGP: not ours to check.
        return NotChecked(SignatureForm::OpenPgp, SignatureNote::OpenPgpNotChecked);
    }
    const auto line = lines.size() >= 2 ? ParseSignatureLine(lines[1]) : std::nullopt;
    if (!line) {
        return NotChecked(SignatureForm::Minisign, SignatureNote::UnknownForm);
    }
    if (lines.size() >= 4 && lines[2].starts_with(TRUSTED_COMMENT)) {
        return Verify(SignatureForm::Minisign, *line, listBytes, key,
                      std::pair(lines[2].substr(TRUSTED_COMMENT.size()), lines[3]));
    }
    // Without a trusted comment: signify's form, or a minisign one cut short.
    if (lines.size() > 2 || line->prehashed) {
        return NotChecked(SignatureForm::Minisign, SignatureNote::UnknownForm);
    }
    return Verify(SignatureForm::Signify, *line, listBytes, key, std::nullopt);
}

std::vector<ListSignature> CheckListSignatures(const ChecksumList& list, std::string_view listBytes,
                                               const std::optional<SigningKey>& key,
                                               SignaturesBeside beside) {
    std::vector<ListSignature> found;
    if (list.embeddedSignature == EmbeddedSignature::OpenPgpClearsigned) {
        found.push_back(NotChecked(SignatureForm::OpenPgp, SignatureNote::OpenPgpNotChecked));
    } else if (list.embeddedSignature == EmbeddedSignature::Signify) {
        if (const auto line = ParseSignatureLine(list.signifyLine)) {
            found.push_back(Verify(SignatureForm::Signify, *line, SignifyMessage(listBytes), key,
                                   std::nullopt));
        }
    }
    if (beside == SignaturesBeside::None) {
        return found;
    }
    for (std::u16string_view ending : DETACHED_SIGNATURE_ENDINGS) {
        const std::u16string path = list.path + std::u16string(ending);
        if (const auto text = ReadSmallFile(path)) {
            ListSignature signature = CheckDetachedSignature(*text, listBytes, key);
            signature.file = path;
            found.push_back(std::move(signature));
        }
    }
    return found;
}
