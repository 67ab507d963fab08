#pragma once
#include "checksums/OpenPgpProblem.h"
#include "checksums/PublicKeys.h"

#include <string>
#include <string_view>
#include <vector>

struct ChecksumList;

enum class SignatureForm { OpenPgp, Signify, Minisign };
enum class SignatureVerdict { Good, Bad, NotChecked };
// Why a signature was not checked, or why it is bad.
enum class SignatureNote {
    None,
    NoKeyGiven,
    UnknownForm,
    KeyNotGiven,          // keys were given, but not the one that made it
    OpenPgpReason,        // an OpenPGP rule failed: `reason` says which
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
    std::string keyId;          // of the signature: KeyIdText, or an OpenPGP fingerprint
    std::string trustedComment; // minisign's, once verified
    // OpenPGP's, once good: the day it was made, the certificate's user ID and,
    // when a subkey made it, the subkey's fingerprint; and why one is not good.
    std::string made;
    std::string userId;
    std::string subkey;
    OpenPgpProblem reason = OpenPgpProblem::None;
};

// Whether a list's detached signatures are looked for beside it: not for a
// list that has no file, such as standard input.
enum class SignaturesBeside { LookedFor, None };
// Finds the list's signatures (in its text, and files beside it with the
// schemes' endings) and checks each against `listBytes`, the very bytes the
// list was read from, with `keys`. Without keys none is checked; with keys,
// a signature that is there but cannot be read is bad.
std::vector<ListSignature>
CheckListSignatures(const ChecksumList& list, std::string_view listBytes, const KeySet& keys,
                    SignaturesBeside beside = SignaturesBeside::LookedFor);
// The verdicts on the signatures in the text of the file `file` beside a
// list, for the list's bytes: one, or one per OpenPGP signature packet.
std::vector<ListSignature> CheckDetachedSignature(const std::u16string& file,
                                                  std::string_view signatureText,
                                                  std::string_view listBytes, const KeySet& keys);

// What a list's signatures say of it as a whole, once keys were given: signed
// when one verified with them and none is bad.
enum class ListSigning { NoKeyGiven, Signed, Bad, Unsigned };
ListSigning SigningOf(const ChecksumList& list);
