#pragma once
#include "checksums/ListSignature.h"
#include "checksums/PublicKeys.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A signature as found, in a list's text or in a file beside it: its own
// text and exactly the bytes it signs.
struct FoundSignature {
    std::u16string file; // a detached signature's file; empty in the list's text
    std::string_view text;
    std::string_view covered;
};

// One row per signature scheme: how its signature is told, beside a list
// and inside one, how its keys are read and how it is verified. Adding a
// scheme is one row and its code.
struct SignatureScheme {
    SignatureForm form;
    std::u16string_view name; // as the report names it
    // Endings of the files beside a list that may hold its signature.
    std::span<const std::u16string_view> endingsBeside;
    // Whether a file's text beside the list is meant as this scheme's
    // signature (its wrapping, not its validity).
    bool (*isItsSignature)(std::string_view text);
    // The bytes a signature inside the list's text signs, given the list's
    // bytes, where the list reader found this scheme's wrapping.
    std::string_view (*coveredInList)(std::string_view listBytes);
    // Adds the keys of a key's text to `keys`; null where another row reads
    // this scheme's keys.
    void (*readKeys)(std::string_view text, KeySet& keys);
    // The verdict on each signature the found text holds, with the keys
    // given (none: not checked).
    std::vector<ListSignature> (*verify)(const FoundSignature& found, const KeySet& keys);
};

extern const std::array<SignatureScheme, 3> SIGNATURE_SCHEMES;

const SignatureScheme& SchemeOf(SignatureForm form);

// Endings of a detached signature's file beside the list, in the order
// looked for: every row's, each once.
std::span<const std::u16string_view> DetachedSignatureEndings();
