/*
 * Turns the outcome of a check into text and digest links, appended to a ResultSink in reading
 * order. RenderCheckReport sets one budget of entry lines for the whole report and hands it by
 * reference down through RenderList to RenderEntries, so earlier lists use it up before later
 * ones. After the lists come the counts and a verdict, both taken from the whole outcome, not from
 * the lines shown. Wording comes from the string table by key, and names, paths and lines taken
 * from a list pass through VisibleText before they are shown.
 */
#include "verify/CheckReport.h"

#include "checksums/ListFile.h"
#include "checksums/ListSignatureText.h"
#include "checksums/RecordDigest.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"
#include "strings/FillIn.h"
#include "strings/WindowsStrings.h"
#include "verify/VisibleText.h"

using WindowsStrings::GetString;

namespace {

const char16_t* StatusKey(EntryStatus status) {
    switch (status) {
    case EntryStatus::Ok:
        return u"MAINDLG_CHECK_OK";
    case EntryStatus::Failed:
        return u"MAINDLG_CHECK_FAILED";
    case EntryStatus::Missing:
        return u"MAINDLG_CHECK_MISSING";
    case EntryStatus::Refused:
        return u"MAINDLG_CHECK_REFUSED";
    // Leaves the switch for the return below, which also serves a value that is none of the cases.
    // With no default label, a compiler can warn when a new status is not handled.
    case EntryStatus::NotChecked:
        break;
    }
    return u"MAINDLG_CHECK_NOT_CHECKED";
}

const char16_t* VerdictKey(CheckVerdict verdict) {
    switch (verdict) {
    case CheckVerdict::AllMatch:
        return u"MAINDLG_CHECK_ALL_MATCH";
    case CheckVerdict::SomeDiffer:
        return u"MAINDLG_CHECK_SOME_DIFFER";
    case CheckVerdict::ListUnreadable:
        return u"MAINDLG_CHECK_LIST_UNREADABLE";
    case CheckVerdict::NamesRefused:
        return u"MAINDLG_CHECK_NAMES_REFUSED";
    case CheckVerdict::ListTooLarge:
        return u"MAINDLG_CHECK_LIST_TOO_LARGE";
    case CheckVerdict::NothingChecked:
        return u"MAINDLG_CHECK_NOTHING_CHECKED";
    case CheckVerdict::ListWithoutLines:
        return u"MAINDLG_CHECK_LIST_WITHOUT_LINES";
    case CheckVerdict::SignatureBad:
        return u"MAINDLG_CHECK_SIGNATURE_BAD";
    case CheckVerdict::SignatureMissing:
        return u"MAINDLG_CHECK_SIGNATURE_MISSING";
    case CheckVerdict::NamedNotChecked:
        return u"MAINDLG_CHECK_NAMED_NOT_CHECKED";
    case CheckVerdict::NotUnderstood: // only tallo-cli --strict
    case CheckVerdict::Stopped:
        break;
    }
    return u"MAINDLG_CHECK_STOPPED";
}

// Puts the count in as plain decimal digits for %1; the key's text must hold that placeholder.
std::u16string Counted(const char16_t* key, size_t count) {
    return FillIn(GetString(key), {Utf8ToUtf16(std::to_string(count))});
}

// A digest of a list or a record (lower-case ASCII) as the view shows it.
std::u16string Shown(const std::string& hex, bool upperCase) {
    // Widens byte by byte, which is right for ASCII only; hexadecimal digits meet that.
    const std::u16string wide(hex.begin(), hex.end());
    return upperCase ? AsciiUpperCopy(wide) : wide;
}

std::u16string NameOf(AlgorithmId id) {
    return Utf8ToUtf16(std::string(AlgorithmOf(id).name));
}

// "setup.exe, tool.dll and 3 more".
std::u16string UncheckedNamesText(const UncheckedNames& names) {
    std::u16string text;
    for (const std::string& name : names.first) {
        text += (text.empty() ? u"" : u", ") + NameFromList(name);
    }
    // names.count is the total and names.first only the names kept: with 5 in total and 2 kept,
    // the text says 3 more.
    if (names.count > names.first.size()) {
        text = FillIn(GetString(u"MAINDLG_CHECK_NAMES_AND_MORE"),
                      {text, Utf8ToUtf16(std::to_string(names.count - names.first.size()))});
    }
    return text;
}

void RenderEntry(const CheckOutcome& outcome, size_t listIndex, size_t index, bool upperCase,
                 ResultSink& view) {
    const ChecksumList& list = outcome.plan.lists[listIndex];
    const ListedEntry& listed = list.entries[index];
    const ChecksumEntry& entry = listed.entry;
    const EntryStatus status = EntryStatusIn(outcome, listIndex, index);
    // fileOfEntry runs parallel to the list's entries and gives the index of the entry's record. A
    // refused entry never reads it and has no record. The pointer refers into outcome, so nothing
    // is copied.
    const FileHashResult* record =
        listed.refused ? nullptr : &outcome.records[outcome.plan.fileOfEntry[listIndex][index]];
    const std::optional<AlgorithmId> matched =
        record ? MatchedAlgorithm(entry, *record) : std::nullopt;
    view.AppendText(std::u16string(GetString(StatusKey(status))) + u"  " +
                    VisibleText(NameFromList(CheckReportName(entry.name))) + u"  ");
    if (status == EntryStatus::Failed) {
        view.AppendText(std::u16string(GetString(u"MAINDLG_CHECK_EXPECTED")) + u" ");
        view.AppendHash(Shown(entry.hex, upperCase));
        view.AppendText(u"  " + std::u16string(GetString(u"MAINDLG_CHECK_COMPUTED")) + u" ");
        // Needs a record, so a refused entry must never have the status Failed. The digest shown
        // is the one for entry.kind, even if other algorithms of the same length were tried.
        view.AppendHash(Shown(RecordDigest(*record, entry.kind), upperCase));
    } else {
        view.AppendHash(Shown(entry.hex, upperCase));
    }
    // The match can differ from the kind first assumed: say a 64-digit digest was taken for
    // SHA-256 but equals the file's SHA3-256. Then the line names SHA3-256. Without a match the
    // assumed kind stands.
    const AlgorithmId checkedAs = matched.value_or(entry.kind);
    // This note already names the algorithm used, so the shorter note about the match is given
    // only when this one is not.
    if (listed.againstListName) {
        view.AppendText(u"  " + FillIn(GetString(u"MAINDLG_CHECK_BY_LENGTH"),
                                       {NameOf(checkedAs),
                                        Utf8ToUtf16(AlgorithmNamesOf(list.namedAlgorithms))}));
    } else if (checkedAs != entry.kind) {
        view.AppendText(u"  " + FillIn(GetString(u"MAINDLG_CHECK_MATCHED"), {NameOf(checkedAs)}));
    }
    if (status == EntryStatus::Failed && !entry.sameLength.Empty()) {
        view.AppendText(u"  " + FillIn(GetString(u"MAINDLG_CHECK_NONE_MATCHED"),
                                       {Utf8ToUtf16(AlgorithmNamesOf(entry.sameLength))}));
    }
    view.AppendText(u"\r\n");
}

// How many entry lines a report may still show, and whether matched ones too.
struct EntryBudget {
    bool matchedToo;
    // Shared by all lists of a report and lowered by one for each entry line shown.
    size_t left;
};

// Adds up the entries of all lists, so two lists of 3000 make 6000 and matched entries are hidden
// in both. Exactly 5000 still shows everything; 5001 does not.
EntryBudget BudgetFor(const CheckOutcome& outcome) {
    size_t entries = 0;
    for (const ChecksumList& list : outcome.plan.lists) {
        entries += list.entries.size();
    }
    return {entries <= MAX_SHOWN_ENTRIES, MAX_SHOWN_ENTRIES};
}

void RenderEntries(const CheckOutcome& outcome, size_t listIndex, bool upperCase,
                   EntryBudget& budget, ResultSink& view) {
    const size_t count = outcome.plan.lists[listIndex].entries.size();
    size_t notShown = 0;
    for (size_t i = 0; i < count; ++i) {
        // Of 6000 entries with 10 failed and the rest matched, the 10 are shown and 5990 counted
        // as not shown. Once the budget is spent, the status is not even looked up.
        if (budget.left > 0 &&
            (budget.matchedToo || EntryStatusIn(outcome, listIndex, i) != EntryStatus::Ok)) {
            RenderEntry(outcome, listIndex, i, upperCase, view);
            --budget.left;
        } else {
            ++notShown;
        }
    }
    if (notShown > 0) {
        view.AppendText(Counted(u"MAINDLG_CHECK_MORE_ENTRIES", notShown) + u"\r\n");
    }
}

void RenderList(const CheckOutcome& outcome, size_t index, bool upperCase, EntryBudget& budget,
                ResultSink& view) {
    const ChecksumList& list = outcome.plan.lists[index];
    view.AppendText(std::u16string(GetString(u"MAINDLG_CHECK_LIST")) + u" " +
                    VisibleText(list.path) + u"\r\n");
    // One reason at most is printed, and the two limits are tested first so that they win over the
    // general message when a list is also marked unreadable. The signatures and lines below are
    // printed in every case, as far as the list has them.
    if (list.tooLarge) {
        // Shifting by 20 bits turns bytes into units of 1,048,576 bytes: 16,777,216 would show as
        // 16.
        view.AppendText(Counted(u"MAINDLG_CHECK_TOO_LARGE", MAX_LIST_BYTES >> 20) + u"\r\n");
    } else if (list.tooManyEntries) {
        view.AppendText(Counted(u"MAINDLG_CHECK_TOO_MANY_ENTRIES", MAX_LIST_ENTRIES) + u"\r\n");
    } else if (!list.readable) {
        view.AppendText(std::u16string(GetString(u"MAINDLG_CHECK_UNREADABLE")) + u"\r\n");
    }
    for (const ListSignature& signature : list.signatures) {
        for (const std::u16string& line : ListSignatureLines(signature)) {
            view.AppendText(VisibleText(line) + u"\r\n");
        }
    }
    RenderEntries(outcome, index, upperCase, budget, view);
    for (const UnderstoodNot& line : list.notUnderstood) {
        view.AppendText(Counted(u"MAINDLG_CHECK_NOT_UNDERSTOOD", line.number) + u" " +
                        VisibleText(Utf8ToUtf16(line.text)) + u"\r\n");
    }
    // The list keeps only some of these lines but counts them all: with 120 counted and 100 kept,
    // 20 more are reported.
    if (list.notUnderstoodCount > list.notUnderstood.size()) {
        view.AppendText(Counted(u"MAINDLG_CHECK_MORE_NOT_UNDERSTOOD",
                                list.notUnderstoodCount - list.notUnderstood.size()) +
                        u"\r\n");
    }
    view.AppendText(u"\r\n");
}

} // namespace

std::u16string CheckCountsText(const CheckCounts& counts) {
    const std::u16string separator = GetString(u"MAINDLG_CHECK_COUNT_SEPARATOR");
    std::u16string text = Counted(u"MAINDLG_CHECK_COUNT_OK", counts.ok) + separator +
                          Counted(u"MAINDLG_CHECK_COUNT_FAILED", counts.failed) + separator +
                          Counted(u"MAINDLG_CHECK_COUNT_MISSING", counts.missing) + separator +
                          Counted(counts.notUnderstood == 1 ? u"MAINDLG_CHECK_COUNT_LINE"
                                                            : u"MAINDLG_CHECK_COUNT_LINES",
                                  counts.notUnderstood);
    // The first four counts appear even when zero; this one and the refused count only when there
    // is something to tell.
    if (counts.notChecked > 0) {
        text += separator + Counted(u"MAINDLG_CHECK_COUNT_NOT_CHECKED", counts.notChecked);
    }
    if (counts.refused > 0) {
        text += separator + Counted(u"MAINDLG_CHECK_COUNT_REFUSED", counts.refused);
    }
    return text;
}

void RenderCheckReport(const CheckOutcome& outcome, bool upperCase, ResultSink& view) {
    EntryBudget budget = BudgetFor(outcome);
    for (size_t list = 0; list < outcome.plan.lists.size(); ++list) {
        RenderList(outcome, list, upperCase, budget, view);
    }
    const CheckCounts counts = CountCheck(outcome);
    view.AppendText(CheckCountsText(counts) + u"\r\n");
    const CheckVerdict verdict = VerdictOf(counts, outcome.stopped);
    std::u16string verdictText = GetString(VerdictKey(verdict));
    // The only verdict here whose text gets a value filled in.
    if (verdict == CheckVerdict::NamedNotChecked) {
        verdictText = FillIn(verdictText, {UncheckedNamesText(UncheckedNamesOf(outcome.plan))});
    }
    // The verdict may now hold file names from a list, so it passes through VisibleText as well.
    view.AppendText(VisibleText(verdictText) + u"\r\n");
}
