// Signed lists, detached signatures and keys come from anywhere: every
// scheme's reader takes any bytes without a crash, and with a key given no
// bytes a fuzzer makes up are ever a good signature.
#include "checksums/ChecksumList.h"
#include "checksums/PublicKeys.h"
#include "checksums/SignatureSchemes.h"

#include <cstdlib>

namespace {

// A minisign key the fuzzer does not have the secret of.
constexpr char KEY[] = "untrusted comment: minisign public key C8D2E7027564CFA3\n"
                       "RWSjz2R1AufSyCTYBaiRjk9fbYtu6hRKmQl/nwmzd2RQp2MWcKnqJWYi\n";

void ExpectNotGood(const std::vector<ListSignature>& signatures) {
    for (const ListSignature& signature : signatures) {
        if (signature.verdict == SignatureVerdict::Good) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const KeySet keys = ReadKeys(KEY);
    ReadKeys(bytes);
    const ChecksumList list =
        ParseSignedChecksumList(u"/fuzz/SHA256SUMS", bytes, keys, SignaturesBeside::None);
    ExpectNotGood(list.signatures);
    if (SigningOf(list) == ListSigning::Signed) {
        std::abort();
    }
    for (std::u16string_view ending : DetachedSignatureEndings()) {
        ExpectNotGood(CheckDetachedSignature(u"/fuzz/SHA256SUMS" + std::u16string(ending), bytes,
                                             "abc", keys));
    }
    return 0;
}
