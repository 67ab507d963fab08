#pragma once
#include "engine/FileHashResult.h"

#include <string>

// One file's run: the window's text block for it and its final record.
struct FileOutcome {
    std::u16string blockText; // with CR LF line ends
    FileHashResult record;
};

// The outcome of a record the worker is done with, however it was hashed:
// the block is the record's as the window renders it.
FileOutcome OutcomeOf(FileHashResult record, bool upperCase);

// Hashes one file on the calling thread through the same worker as the window.
FileOutcome HashOneFile(const std::u16string& path, bool upperCase, bool digestHelper);
