#pragma once
#include "engine/FileHashResult.h"

#include <span>
#include <string>

// One file's run: the window's text block for it and its final record.
struct FileOutcome {
    std::u16string blockText; // with CR LF line ends
    FileHashResult record;
};

// The outcome of a record the worker is done with, however it was hashed:
// the block is the record's as the window renders it.
FileOutcome OutcomeOf(FileHashResult record, bool upperCase);

// Hashes one file on the calling thread through the same worker as the
// window, with the further digests asked for.
FileOutcome HashOneFile(const std::u16string& path, AlgorithmSet further, bool upperCase,
                        bool digestHelper);

// The further digests of file `index`: `further` holds one set per file, or none.
inline AlgorithmSet FurtherOf(std::span<const AlgorithmSet> further, size_t index) {
    return index < further.size() ? further[index] : AlgorithmSet{};
}
