#pragma once
#include <string>
#include <string_view>

// Whether a file's name says it is a checksum list: it ends in an
// algorithm's list extension (".md5", ".sha1", ".sha256", ".sfv"), or it is an
// algorithm's list name (MD5SUMS, SHA1SUMS, SHA256SUMS) or CHECKSUMS, with or
// without one extension (".txt"); case-insensitive. Only the last component
// of `path` counts.
bool IsChecksumListName(std::u16string_view path);

// The same names as a file dialog's pattern: "*.md5;...;SHA256SUMS;SHA256SUMS.*;...".
std::u16string ChecksumListPattern();
