#pragma once
#include "checksums/OpenPgpCertificate.h"
#include "engine/digest/Ed25519.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A signify or minisign public key: its key number and its Ed25519 key.
struct Ed25519PublicKey {
    std::array<uint8_t, 8> number;
    Ed25519Key key;
};

// The keys a user gives for a check, of every scheme its text held.
struct KeySet {
    std::vector<Ed25519PublicKey> ed25519; // signify's and minisign's
    std::vector<OpenPgpCertificate> openPgp;
    bool Empty() const { return ed25519.empty() && openPgp.empty(); }
    void Add(KeySet other);
};

// The keys of a key's text (a .pub file's text, or its key line alone as
// `minisign -P` takes it; an OpenPGP key block, keyring or KEYS text), read
// by each scheme; empty when it holds none.
KeySet ReadKeys(std::string_view text);
// The keys a user gives: the argument's own text when that is a key, else
// the file it names. A text that is a key is never taken as a path, so a
// file planted under a key's name is not read in its place.
std::optional<KeySet> KeysFrom(const std::u16string& textOrFile);
// The key number as minisign shows it: "C8D2E7027564CFA3", "EBAB06164BA71A1".
std::string KeyIdText(const std::array<uint8_t, 8>& number);
