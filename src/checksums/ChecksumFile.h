#pragma once
#include "engine/Algorithms.h"
#include "engine/FileHashResult.h"

#include <list>
#include <string>
#include <vector>

// A checksum file holds one algorithm's lines, in coreutils' form or, for
// CRC-32, SFV's: the algorithm names the form.
using SavedForm = AlgorithmId;

// Each algorithm's form with a list extension as the save dialog offers them:
// its name and the pattern of its files, the four of every record first,
// "SHA-256" and "*.sha256", ..., "SFV" and "*.sfv", then the further ones,
// each group longest digest first.
struct SavedFormType {
    SavedForm form;
    std::u16string name;
    std::u16string pattern;
};
std::vector<SavedFormType> SavedFormTypes();

// The form for a chosen file: by its extension when it is a form's, else the
// dialog's chosen type (index from 1, as the dialog counts), else SHA-256.
SavedForm SavedFormOf(const std::u16string& path, unsigned typeIndex);

// A checksum file's bytes as tallo-cli --sum (or --sfv) writes its lines,
// UTF-8 without a byte order mark; names relative to the file's folder when
// they lie below it. Records that were not hashed, and names the form cannot
// hold, are left out and counted.
struct ChecksumFileText {
    std::string bytes;
    size_t written = 0;
    size_t leftOut = 0;
};
ChecksumFileText ChecksumFileFor(const std::list<FileHashResult>& records, SavedForm form,
                                 const std::u16string& listPath);

// Whether every hashed record holds the form's digest: any record one of the
// four, a record of a check those its lines asked for.
bool RecordsHold(const std::list<FileHashResult>& records, SavedForm form);

// Where a save is proposed: "checksums.sha256" in the first record's folder.
std::u16string ProposedChecksumFile(const std::list<FileHashResult>& records);
