#include "verify/FindInResults.h"

#include "report/ResultRenderer.h"
#include "strings/AsciiCase.h"
#include "strings/WindowsStrings.h"
#include "verify/WideSpace.h"

using WindowsStrings::GetString;

namespace {

// An empty key would be found in every text, even in the empty digests of
// records that were never hashed.
bool ContainsKey(const FileHashResult& record, const std::u16string& key) {
    if (key.empty()) {
        return false;
    }
    for (const std::u16string& digest : record.digests) {
        if (digest.find(key) != std::u16string::npos) {
            return true;
        }
    }
    return false;
}

void AppendHeader(const std::u16string& query, ResultSink& view) {
    view.AppendText(GetString(u"MAINDLG_FIND_IN_RESULT"));
    view.AppendText(u"\r\n");
    view.AppendText(GetString(u"HASHVALUE_STRING"));
    view.AppendText(u" ");
    view.AppendText(query);
    view.AppendText(u"\r\n\r\n");
    view.AppendText(GetString(u"MAINDLG_RESULT"));
    view.AppendText(u"\r\n\r\n");
}

} // namespace

// A digest pasted from a web page or typed with an East Asian input method
// brings no-break or ideographic spaces along.
std::u16string TrimVerifyQuery(const std::u16string& query) {
    return TrimWideSpace(query);
}

void FindInResults(const std::u16string& query, const std::list<FileHashResult>& results,
                   bool upperCase, ResultSink& view) {
    AppendHeader(query, view);
    // Digests are stored in upper-case hexadecimal, so raising the ASCII
    // letters of the query is all the case folding a match can need.
    const std::u16string key = AsciiUpperCopy(query);
    bool found = false;
    for (const FileHashResult& record : results) {
        if (ContainsKey(record, key)) {
            RenderResultText(record, upperCase, view);
            found = true;
        }
    }
    if (!found) {
        view.AppendText(GetString(u"MAINDLG_NORESULT"));
    }
}
