#pragma once
#include "engine/FileHashResult.h"

#include <optional>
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
// window, with the digests asked for.
FileOutcome HashOneFile(const std::u16string& path, AlgorithmSet digests, bool upperCase,
                        bool digestHelper);

// The digests of file `index`: `digests` holds one set per file, or none,
// and then every file gets the four the window shows.
inline AlgorithmSet DigestsOf(std::span<const AlgorithmSet> digests, size_t index) {
    return index < digests.size() ? digests[index] : AlgorithmSet::Recorded();
}

// The digests of each file: one set per file as for DigestsOf, or one set
// for every file of a run whose files are not known ahead.
struct DigestsWanted {
    std::span<const AlgorithmSet> perFile;
    std::optional<AlgorithmSet> forAll;

    AlgorithmSet Of(size_t index) const { return forAll ? *forAll : DigestsOf(perFile, index); }
};
