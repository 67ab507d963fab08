#pragma once
#include "checksums/ChecksumLine.h"
#include "engine/RecordRange.h"

#include <optional>
#include <string>

// The digest a clipboard text is, when it is exactly one: after trimming
// white space, 8, 32, 40 or 64 hexadecimal digits (CRC-32, MD5, SHA-1,
// SHA-256), or one checksum line of any form.
std::optional<ChecksumEntry> ClipboardDigest(const std::u16string& text);

// What the status label says about the clipboard after a run: which digest
// of which file of the run it equals (the whole digest, in any case), or
// that it equals none; nothing when the clipboard holds no digest.
std::optional<std::u16string> ClipboardVerdict(const std::u16string& clipboard, RecordRange run);
