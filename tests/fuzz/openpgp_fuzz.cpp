// OpenPGP keys and signatures come from anywhere: armor, packets and the
// keyring reader take any bytes without a crash, and a signature file is
// judged with gpg's keys. The first byte chooses how the rest is read.
#include "checksums/OpenPgpArmor.h"
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpClearsigned.h"
#include "checksums/OpenPgpVerify.h"
#include "support/OpenPgpFixtures.h"
#include "support/SignedListFixtures.h"

#include <cstdlib>
#include <string_view>

namespace {

std::vector<OpenPgpCertificate> GpgCertificates() {
    auto read = ReadOpenPgpCertificates(ED25519_KEY).certificates;
    for (auto& certificate : ReadOpenPgpCertificates(RSA_KEY).certificates) {
        read.push_back(std::move(certificate));
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 4) {
    case 0: {
        const OpenPgpCertificates read = ReadOpenPgpCertificates(bytes);
        if (read.certificates.empty() && read.problem == OpenPgpProblem::None) {
            std::abort();
        }
        LooksLikeOpenPgpKey(bytes);
        break;
    }
    case 1: {
        static const std::vector<OpenPgpCertificate> certificates = GpgCertificates();
        const std::string_view list = SIGNED_LIST;
        VerifyOpenPgpSignatures(bytes, {reinterpret_cast<const uint8_t*>(list.data()), list.size()},
                                certificates, SIGNED_AT + 60);
        break;
    }
    case 2:
        for (const auto& block : ReadArmoredBlocks(bytes, PUBLIC_KEY_LABEL, 4096).blocks) {
            if (block.size() > 4096) {
                std::abort();
            }
        }
        break;
    default:
        if (const auto parts = SplitOpenPgpClearsigned(bytes)) {
            if (!bytes.ends_with(parts->signatureBlock) ||
                !parts->signatureBlock.starts_with("-----BEGIN PGP SIGNATURE-----")) {
                std::abort();
            }
        }
        break;
    }
    return 0;
}
