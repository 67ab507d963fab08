#pragma once
#include "checksums/CheckOutcome.h"
#include "report/ResultSink.h"

#include <string>

// A report of more entries than this shows only those that did not match, at
// most this many, and says for each list how many more it holds: a list of a
// million lines would keep the window busy for a minute.
constexpr size_t MAX_SHOWN_ENTRIES = 5000;

// Appends the report of a check to `view`. For each list: its name, one line
// per entry with its status and the entry's digest as a link (a failed entry
// also the computed one), then the lines not understood. Then the counts in
// words and what the check says as a whole. Digests in the chosen case.
void RenderCheckReport(const CheckOutcome& outcome, bool upperCase, ResultSink& view);

// "13 OK, 1 FAILED, 1 missing, 2 lines not understood"; files a stopped run
// did not reach are counted too.
std::u16string CheckCountsText(const CheckCounts& counts);
