#pragma once
#include "engine/digest/Ed25519.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ChecksumList;

// A signify or minisign public key: its key number and its Ed25519 key.
struct SigningKey {
    std::array<uint8_t, 8> number;
    Ed25519Key key;
};
// The key of a .pub file's text (a comment line, then the key line), or of
// the key line alone, as `minisign -P` takes it.
std::optional<SigningKey> ParseSigningKey(std::string_view text);
// The key a user gives: the path of a .pub file, or the key's text.
std::optional<SigningKey> SigningKeyFrom(const std::u16string& fileOrText);
// The key number as minisign shows it: "C8D2E7027564CFA3", "EBAB06164BA71A1".
std::string KeyIdText(const std::array<uint8_t, 8>& number);

enum class SignatureForm { OpenPgp, Signify, Minisign };
enum class SignatureVerdict { Good, Bad, NotChecked };
// Why a signature was not checked, or why it is bad.
enum class SignatureNote {
    None,
    NoKeyGiven,
    OpenPgpNotChecked, // Tallo does not check OpenPGP signatures
    UnknownForm,
    OtherKey,             // made with another key than the one given
    DoesNotVerify,        // the list or the signature was changed
    CommentDoesNotVerify, // minisign's trusted comment was changed
    NoneFound,            // a key was given, but the list has no signature
};

// A signature found in a list's text or beside it, and what its check said.
struct ListSignature {
    SignatureForm form = SignatureForm::OpenPgp;
    SignatureVerdict verdict = SignatureVerdict::NotChecked;
    SignatureNote note = SignatureNote::None;
    std::u16string file;        // a detached signature's file; empty in the list's text
    std::string keyId;          // of the signature, as KeyIdText
    std::string trustedComment; // minisign's, once verified
};

// Endings of a detached signature's file beside the list, in the order looked for.
inline constexpr std::array<std::u16string_view, 5> DETACHED_SIGNATURE_ENDINGS = {
    u".minisig", u".sig", u".asc", u".gpg", u".sign"};

// Whether a list's detached signatures are looked for beside it: not for a
// list that has no file, such as standard input.
enum class SignaturesBeside { LookedFor, None };
// Finds the list's signatures (in its text, and files beside it with the
// endings above) and checks each that `key` can check against `listBytes`,
// the very bytes the list was read from. Without a key, none is checked.
std::vector<ListSignature>
CheckListSignatures(const ChecksumList& list, std::string_view listBytes,
                    const std::optional<SigningKey>& key,
                    SignaturesBeside beside = SignaturesBeside::LookedFor);
// The verdict on a detached signature file's text for the list's bytes.
ListSignature CheckDetachedSignature(std::string_view signatureText, std::string_view listBytes,
                                     const std::optional<SigningKey>& key);
