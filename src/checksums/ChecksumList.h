#pragma once
#include "checksums/ChecksumLine.h"
#include "checksums/ListSignature.h"
#include "checksums/SignedListLines.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list larger than this is refused unread.
constexpr uint64_t MAX_LIST_BYTES = 256ull << 20;
// Lines not understood that a list keeps to be shown, each cut to a width;
// the rest are only counted.
constexpr size_t KEPT_NOT_UNDERSTOOD = 20;
constexpr size_t KEPT_LINE_BYTES = 200;
// A list of more entries than this is refused: what a check keeps per entry
// must stay a small multiple of the list's own size.
constexpr size_t MAX_LIST_ENTRIES = 1'000'000;
// Names of files on lines not understood that a list keeps; the rest are counted.
constexpr size_t KEPT_UNCHECKED_NAMES = 20;

// An entry of a list and the file it names: a relative name taken from the
// list's folder. A refused entry names a network or device name and has no
// file: it is never opened.
struct ListedEntry {
    ChecksumEntry entry;
    std::u16string file;
    bool refused = false;
    bool againstListName = false; // as ParsedLine's
};

// A line that is neither an entry, a comment nor blank: its number (from 1)
// and its first bytes.
struct UnderstoodNot {
    size_t number;
    std::string text;
};

// A checksum list as read: every line in any of the three forms, mixed.
// Lines that cannot be read are counted and the first few kept, never fatal.
struct ChecksumList {
    std::u16string path;
    AlgorithmSet namedAlgorithms; // those the list's name implies
    bool readable = false;
    bool tooLarge = false;       // refused unread, and so not readable
    bool tooManyEntries = false; // refused past MAX_LIST_ENTRIES, and so not readable
    std::vector<ListedEntry> entries;
    std::vector<UnderstoodNot> notUnderstood;
    size_t notUnderstoodCount = 0; // with the lines outside a clearsigned message's text
    // Files named on lines of its text not understood ("SHA256 (setup.exe) =
    // <63 digits>"): never checked. The first few, and how many in all.
    std::vector<std::string> uncheckedNames;
    size_t uncheckedNameCount = 0;
    std::optional<EmbeddedSignature> embedded;
    bool keysGiven = false; // its signatures were checked with keys the user gave
    std::vector<ListSignature> signatures;
};

// The list at `path`, read block by block; unreadable when its file cannot
// be read, too large past MAX_LIST_BYTES. A reader that is no longer wanted
// (its window closes) sets `abandoned`: the read ends at the next block,
// unreadable.
ChecksumList ReadChecksumList(const std::u16string& path,
                              const std::atomic<bool>* abandoned = nullptr);
// The list of these bytes, as if read from `path`.
ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes);
// The list at `path` with its signatures: checked with `keys` against the
// very bytes read, when keys are given (the list is then held whole).
ChecksumList ReadSignedChecksumList(const std::u16string& path, const KeySet& keys,
                                    const std::atomic<bool>* abandoned = nullptr);
// The list of these bytes with its signatures, as ReadSignedChecksumList;
// `beside` as for CheckListSignatures.
ChecksumList ParseSignedChecksumList(const std::u16string& path, std::string_view bytes,
                                     const KeySet& keys,
                                     SignaturesBeside beside = SignaturesBeside::LookedFor);
