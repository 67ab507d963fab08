#include "checksums/ChecksumFile.h"

#include "checksums/ListFile.h"
#include "checksums/RecordLines.h"
#include "strings/AsciiCase.h"

#include <array>

namespace {

struct FormFacts {
    SavedForm form;
    DigestKind kind;
    SumForm lineForm;
    std::u16string_view extension;
    std::u16string_view name;
};

constexpr std::array<FormFacts, 4> FORMS{{
    {SavedForm::Sha256, DigestKind::Sha256, SumForm::Coreutils, u".sha256", u"SHA-256"},
    {SavedForm::Sha1, DigestKind::Sha1, SumForm::Coreutils, u".sha1", u"SHA-1"},
    {SavedForm::Md5, DigestKind::Md5, SumForm::Coreutils, u".md5", u"MD5"},
    {SavedForm::Sfv, DigestKind::Crc32, SumForm::Sfv, u".sfv", u"SFV"},
}};

constexpr std::u16string_view PROPOSED_NAME = u"checksums.sha256";

bool EndsWith(const std::u16string& text, std::u16string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

std::vector<SavedFormType> SavedFormTypes() {
    std::vector<SavedFormType> types;
    for (const FormFacts& facts : FORMS) {
        types.push_back({std::u16string(facts.name), u"*" + std::u16string(facts.extension)});
    }
    return types;
}

SavedForm SavedFormOf(const std::u16string& path, unsigned typeIndex) {
    const std::u16string lower = AsciiLowerCopy(path);
    for (const FormFacts& facts : FORMS) {
        if (EndsWith(lower, facts.extension)) {
            return facts.form;
        }
    }
    return typeIndex >= 1 && typeIndex <= FORMS.size() ? FORMS[typeIndex - 1].form
                                                       : SavedForm::Sha256;
}

ChecksumFileText ChecksumFileFor(const std::list<FileHashResult>& records, SavedForm form,
                                 const std::u16string& listPath) {
    const FormFacts& facts = FORMS[static_cast<size_t>(form)];
    ChecksumFileText text;
    for (const FileHashResult& record : records) {
        const auto lines = record.state != ResultState::Hashed
                               ? std::nullopt
                               : RecordLines(record, {&facts.kind, 1}, facts.lineForm,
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

std::u16string ProposedChecksumFile(const std::list<FileHashResult>& records) {
    const std::u16string first = records.empty() ? std::u16string() : records.front().path;
    return ResolveListedName(first, std::u16string(PROPOSED_NAME));
}
