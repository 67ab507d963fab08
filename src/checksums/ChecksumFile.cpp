/*
 * Turns hash results into the text of a checksum list in one algorithm's form, and chooses that
 * form and the path proposed for the file. SavedFormTypes puts the forms in a fixed order, and
 * SavedFormOf builds the same order again to turn a dialog's index back into a form.
 * ChecksumFileFor writes the lines it can and counts the other records, while RecordsHold only
 * tells whether the digests for a form are there.
 */
#include "checksums/ChecksumFile.h"

#include "checksums/ListFile.h"
#include "checksums/RecordLines.h"
#include "platform/TextConversion.h"
#include "strings/AsciiCase.h"

#include <algorithm>

namespace {

constexpr SavedForm PROPOSED_FORM = AlgorithmId::Sha256;
constexpr std::u16string_view PROPOSED_STEM = u"checksums";
constexpr std::u16string_view SFV_NAME = u"SFV";

bool EndsWith(const std::u16string& text, std::u16string_view end) {
    // The size test comes first: for a shorter text the subtraction would wrap and compare would
    // throw.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

SumForm LineFormOf(SavedForm form) {
    return form == SFV_ALGORITHM ? SumForm::Sfv : SumForm::Coreutils;
}

} // namespace

std::vector<SavedFormType> SavedFormTypes() {
    std::vector<const Algorithm*> saved;
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!algorithm.listExtension.empty()) {
            saved.push_back(&algorithm);
        }
    }
    // A dialog's index counts by this order. Being stable, the sort leaves algorithms of one group
    // with equal digest length as ALGORITHMS has them.
    std::ranges::stable_sort(saved, [](const Algorithm* a, const Algorithm* b) {
        const bool aRecorded = IsRecorded(a->id);
        const bool bRecorded = IsRecorded(b->id);
        return aRecorded != bRecorded ? aRecorded : a->hexLength > b->hexLength;
    });
    std::vector<SavedFormType> types;
    for (const Algorithm* algorithm : saved) {
        types.push_back({algorithm->id,
                         algorithm->id == SFV_ALGORITHM ? std::u16string(SFV_NAME)
                                                        : Utf8ToUtf16(std::string(algorithm->name)),
                         std::u16string(u"*").append(algorithm->listExtension)});
    }
    return types;
}

SavedForm SavedFormOf(const std::u16string& path, unsigned typeIndex) {
    const std::u16string lower = AsciiLowerCopy(path);
    const std::vector<SavedFormType> types = SavedFormTypes();
    for (const SavedFormType& type : types) {
        // The extension wins over the index: "A.SHA256" is lowered to end in ".sha256" and gives
        // SHA-256 whatever type was chosen.
        if (EndsWith(lower, AlgorithmOf(type.form).listExtension)) {
            return type.form;
        }
    }
    return typeIndex >= 1 && typeIndex <= types.size() ? types[typeIndex - 1].form : PROPOSED_FORM;
}

ChecksumFileText ChecksumFileFor(const std::list<FileHashResult>& records, SavedForm form,
                                 const std::u16string& listPath) {
    ChecksumFileText text;
    for (const FileHashResult& record : records) {
        // A record that was not hashed never reaches RecordLines, so both reasons for leaving one
        // out end as nullopt here.
        const auto lines = record.state != ResultState::Hashed
                               ? std::nullopt
                               : RecordLines(record, {&form, 1}, LineFormOf(form),
                                             NameInList(NameRelativeToList(listPath, record.path)));
        if (!lines) {
            ++text.leftOut;
            continue;
        }
        text.bytes += *lines;
        ++text.written;
    }
    return text;
}

bool RecordsHold(const std::list<FileHashResult>& records, SavedForm form) {
    // Records that were not hashed pass, so the answer is also true when there are no records at
    // all.
    return std::ranges::all_of(records, [form](const FileHashResult& record) {
        return record.state != ResultState::Hashed || !record.Digest(form).empty();
    });
}

std::u16string ProposedChecksumFile(const std::list<FileHashResult>& records) {
    const std::u16string first = records.empty() ? std::u16string() : records.front().path;
    return ResolveListedName(
        first, std::u16string(PROPOSED_STEM).append(AlgorithmOf(PROPOSED_FORM).listExtension));
}
