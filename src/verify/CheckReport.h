#pragma once
#include "checksums/CheckOutcome.h"
#include "report/ResultSink.h"

#include <string>

// Appends the report of a check to `view`. For each list: its name, one line
// per entry with its status and the entry's digest as a link (a failed entry
// also the computed one), then the lines not understood. Then the counts in
// words and what the check says as a whole. Digests in the chosen case.
void RenderCheckReport(const CheckOutcome& outcome, bool upperCase, ResultSink& view);

// "13 OK, 1 FAILED, 1 missing, 2 lines not understood"; files a stopped run
// did not reach are counted too.
std::u16string CheckCountsText(const CheckCounts& counts);
