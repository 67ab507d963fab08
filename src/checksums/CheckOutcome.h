#pragma once
#include "checksums/CheckPlan.h"
#include "engine/FileHashResult.h"
#include "engine/RecordRange.h"

#include <optional>
#include <vector>

// An entry against the final record of its file.
enum class EntryStatus { Ok, Failed, Missing, NotChecked, Refused };
// Failed: the digests differ; Missing: the file could not be opened or read;
// NotChecked: the run ended before the file was hashed; Refused: a network
// or device name, never opened.
EntryStatus StatusOf(const ChecksumEntry& entry, const FileHashResult& record);
// Of the algorithms the entry may be checked with, the one whose digest of the
// record is the entry's; Ok means there is one, Failed that every one differs.
std::optional<AlgorithmId> MatchedAlgorithm(const ChecksumEntry& entry,
                                            const FileHashResult& record);

// A check's run: its plan, each planned file's record (a record in state New
// for a file the run never reached) and whether it was stopped.
struct CheckOutcome {
    CheckPlan plan;
    std::vector<FileHashResult> records;
    bool stopped = false;
};

// The outcome of a check's run from the run's records: for each planned file
// the record of its path, or a record in state New when the run did not reach it.
CheckOutcome OutcomeOfRun(CheckPlan plan, RecordRange run, bool stopped);

// The status of entry `entry` of list `list`.
EntryStatus EntryStatusIn(const CheckOutcome& outcome, size_t list, size_t entry);

struct CheckCounts {
    size_t ok = 0;
    size_t failed = 0;
    size_t missing = 0;
    size_t notChecked = 0;
    size_t notUnderstood = 0;
    size_t refused = 0;
    size_t unreadableLists = 0;
    size_t tooLargeLists = 0;
    size_t listsWithoutLines = 0; // read, but without a checksum line
    size_t badSignatures = 0;     // lists whose signature is bad, whatever the lines say
    size_t unsignedLists = 0;     // lists that no signature verified with the keys given
    size_t uncheckedNames = 0;    // files named on lines not understood
};
CheckCounts CountCheck(const CheckOutcome& outcome);

// What the check says as a whole; only AllMatch is a success.
enum class CheckVerdict {
    AllMatch,         // every entry of every list matches, and there was one at least
    SomeDiffer,       // an entry failed, or its file is missing or was not reached
    NamesRefused,     // an entry names a network or device name
    ListUnreadable,   // a list could not be read
    ListTooLarge,     // a list was too large to be read
    NothingChecked,   // no list holds a checksum line
    ListWithoutLines, // a list beside others holds no checksum line
    Stopped,          // the run was stopped before its end
    SignatureBad,     // a list's signature did not verify with the key given
    SignatureMissing, // no signature of a list verified with the key given
    NamedNotChecked,  // lines not understood name files that were never checked
    NotUnderstood,    // lines not understood, where every line must be
};
// How lines not understood weigh on the verdict: not at all (tallo-cli's
// plain check, as coreutils'), when they name a file (the window's, and any
// check with keys), or each one (tallo-cli --strict).
enum class LinesNotUnderstood { Tolerated, NamedFail, EveryFails };
CheckVerdict VerdictOf(const CheckCounts& counts, bool stopped,
                       LinesNotUnderstood lines = LinesNotUnderstood::NamedFail);

// The files named on lines not understood, for the verdict's text:
// "setup.exe, tool.dll and 3 more" is made by the caller from these.
struct UncheckedNames {
    std::vector<std::string> first;
    size_t count = 0;
};
UncheckedNames UncheckedNamesOf(const CheckPlan& plan);
