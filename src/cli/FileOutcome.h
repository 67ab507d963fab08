#pragma once
#include "engine/FileHashResult.h"

#include <string>

// One file's run: the window's text block for it and its final record.
struct FileOutcome {
    std::u16string blockText; // with CR LF line ends
    FileHashResult record;
};

// Hashes one file on the calling thread through the same worker as the window.
FileOutcome HashOneFile(const std::u16string& path, bool upperCase, bool digestHelper);
