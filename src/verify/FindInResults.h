#pragma once
#include "engine/FileHashResult.h"
#include "report/ResultSink.h"

#include <list>
#include <string>

// The query without the white space around it, as iswspace of the Windows C
// runtime sees it (no-break and ideographic spaces included).
std::u16string TrimVerifyQuery(const std::u16string& query);

// Appends the verify report for `query` to `view`: a header, then every
// record whose digest contains the query (ignoring its case) in full, or
// "Nothing Found"; an empty query finds nothing. The view is neither cleared nor published.
void FindInResults(const std::u16string& query, const std::list<FileHashResult>& results,
                   bool upperCase, ResultSink& view);
