#pragma once
#include "engine/FileHashResult.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

// What a run's deliverer reads of each file: its final record, or the text
// block the window shows for it, in the case asked for, and whether it was
// hashed. A block run keeps nothing else of the record, so an outcome that
// waits for its turn holds one string, and a record run makes no block.
struct OutcomeForm {
    bool block = false;
    bool upperCase = true;
};

// One file's run, in the form asked for. Small, as it crosses threads.
struct FileOutcome {
    ResultState state = ResultState::New;   // the record's, in either form
    std::u16string blockText;               // with CR LF line ends; block form
    std::unique_ptr<FileHashResult> record; // record form
};

// The outcome of a record the worker is done with, however it was hashed.
FileOutcome OutcomeOf(FileHashResult record, OutcomeForm form);

// Hashes one file on the calling thread through the same worker as the
// window, with the digests asked for.
FileOutcome HashOneFile(const std::u16string& path, AlgorithmSet digests, OutcomeForm form,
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
