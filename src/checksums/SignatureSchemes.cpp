#include "checksums/SignatureSchemes.h"

#include "checksums/MinisignSignify.h"
#include "checksums/OpenPgpScheme.h"

#include <algorithm>
#include <vector>

namespace {

// signify's detached signature is "LIST.sig"; minisign's "LIST.minisig",
// and a minisign signature under signify's ending is still read as one.
constexpr std::array<std::u16string_view, 1> SIGNIFY_ENDINGS = {u".sig"};
constexpr std::array<std::u16string_view, 2> MINISIGN_ENDINGS = {u".minisig", u".sig"};
constexpr std::array<std::u16string_view, 4> OPENPGP_ENDINGS = {u".sig", u".asc", u".gpg",
                                                                u".sign"};

} // namespace

// signify before minisign: of two texts opened by an untrusted comment, the
// one of two lines is signify's.
const std::array<SignatureScheme, 3> SIGNATURE_SCHEMES = {{
    {SignatureForm::Signify, u"signify", SIGNIFY_ENDINGS, IsSignifySignature, SignifyCovered,
     nullptr /* minisign's keys, read by its row */, VerifySignify},
    {SignatureForm::Minisign, u"minisign", MINISIGN_ENDINGS, IsMinisignSignature, nullptr,
     ReadEd25519Keys, VerifyMinisign},
    {SignatureForm::OpenPgp, u"OpenPGP", OPENPGP_ENDINGS, IsOpenPgpSignature, ClearsignedCovered,
     ReadOpenPgpKeys, VerifyOpenPgp},
}};

const SignatureScheme& SchemeOf(SignatureForm form) {
    return *std::ranges::find(SIGNATURE_SCHEMES, form, &SignatureScheme::form);
}

std::span<const std::u16string_view> DetachedSignatureEndings() {
    static const std::vector<std::u16string_view> endings = [] {
        std::vector<std::u16string_view> all;
        for (const SignatureScheme& scheme : SIGNATURE_SCHEMES) {
            for (const std::u16string_view ending : scheme.endingsBeside) {
                if (std::ranges::find(all, ending) == all.end()) {
                    all.push_back(ending);
                }
            }
        }
        return all;
    }();
    return endings;
}
