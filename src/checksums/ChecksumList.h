#pragma once
#include "checksums/ChecksumLine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An entry of a list and the file it names: a relative name taken from the
// list's folder.
struct ListedEntry {
    ChecksumEntry entry;
    std::u16string file;
};

// A line that is neither an entry, a comment nor blank: its number (from 1)
// and its bytes.
struct UnderstoodNot {
    size_t number;
    std::string text;
};

// A checksum list as read: every line in any of the three forms, mixed.
// Lines that cannot be read are kept aside, never fatal.
struct ChecksumList {
    std::u16string path;
    bool readable = false;
    std::vector<ListedEntry> entries;
    std::vector<UnderstoodNot> notUnderstood;
};

// The list at `path`; unreadable when its file cannot be read.
ChecksumList ReadChecksumList(const std::u16string& path);
// The list of these bytes, as if read from `path`.
ChecksumList ParseChecksumList(const std::u16string& path, std::string_view bytes);
