/*
 * Gathers the signatures of a checksum list and gives each a verdict and a note.
 * CheckListSignatures takes the one embedded in the list's text first, then tries the schemes'
 * endings on the list's path and hands what it reads to CheckDetachedSignature, which picks a
 * scheme by file ending and text. SigningOf reduces the verdicts stored in the list to a single
 * answer.
 */
#include "checksums/ListSignature.h"

#include "checksums/ChecksumList.h"
#include "checksums/SignatureSchemes.h"
#include "checksums/SmallFile.h"

#include <algorithm>

namespace {

// A detached signature is a few lines, or a few OpenPGP packets; anything
// longer is no signature of ours.
constexpr uint32_t MAX_SIGNATURE_BYTES = 1024 * 1024;

// With keys given, a signature that is there but cannot be read is no note
// beside the check: it fails it.
std::vector<ListSignature> Judged(std::vector<ListSignature> signatures, const KeySet& keys) {
    for (ListSignature& signature : signatures) {
        if (!keys.Empty() && signature.note == SignatureNote::UnknownForm) {
            signature.verdict = SignatureVerdict::Bad;
        }
    }
    return signatures;
}

} // namespace

std::vector<ListSignature> CheckDetachedSignature(const std::u16string& file,
                                                  std::string_view signatureText,
                                                  std::string_view listBytes, const KeySet& keys) {
    const FoundSignature found{file, signatureText, listBytes};
    const SignatureScheme* firstClaiming = nullptr;
    for (const SignatureScheme& scheme : SIGNATURE_SCHEMES) {
        // A matching ending is not enough: the scheme must also recognise the text, or the loop
        // moves on to the next one.
        if (std::ranges::none_of(scheme.endingsBeside, [&](std::u16string_view ending) {
                return file.ends_with(ending);
            })) {
            continue;
        }
        if (scheme.isItsSignature(signatureText)) {
            return Judged(scheme.verify(found, keys), keys);
        }
        firstClaiming = firstClaiming ? firstClaiming : &scheme;
    }
    // No scheme recognised the text. The first one whose ending matched lends its form to the
    // report, and OpenPgp stands in when none matched.
    ListSignature unknown;
    unknown.form = firstClaiming ? firstClaiming->form : SignatureForm::OpenPgp;
    unknown.note = SignatureNote::UnknownForm;
    unknown.file = file;
    return Judged({unknown}, keys);
}

std::vector<ListSignature> CheckListSignatures(const ChecksumList& list, std::string_view listBytes,
                                               const KeySet& keys, SignaturesBeside beside) {
    std::vector<ListSignature> found;
    if (list.embedded) {
        const SignatureScheme& scheme = SchemeOf(list.embedded->form);
        // The empty file marks the signature as embedded. It is checked against only the part of
        // the list its scheme covers, a detached one against all of listBytes.
        const FoundSignature signature{{}, list.embedded->text, scheme.coveredInList(listBytes)};
        found = Judged(scheme.verify(signature, keys), keys);
    }
    if (beside == SignaturesBeside::None) {
        return found;
    }
    for (std::u16string_view ending : DetachedSignatureEndings()) {
        const std::u16string path = list.path + std::u16string(ending);
        if (const auto text = ReadSmallFile(path, MAX_SIGNATURE_BYTES)) {
            std::ranges::move(CheckDetachedSignature(path, *text, listBytes, keys),
                              std::back_inserter(found));
        }
    }
    return found;
}

ListSigning SigningOf(const ChecksumList& list) {
    if (!list.keysGiven) {
        return ListSigning::NoKeyGiven;
    }
    const auto has = [&](SignatureVerdict verdict) {
        return std::ranges::count(list.signatures, verdict, &ListSignature::verdict) > 0;
    };
    // Bad is looked for first, so one good and one bad signature give Bad. Signatures that were
    // merely not checked give Unsigned.
    if (has(SignatureVerdict::Bad)) {
        return ListSigning::Bad;
    }
    return has(SignatureVerdict::Good) ? ListSigning::Signed : ListSigning::Unsigned;
}
