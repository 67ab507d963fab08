// OpenPGP keys and signatures come from anywhere: armor, packets and the
// keyring reader take any bytes without a crash, and a signature file is
// judged against whatever certificates the same bytes gave. The first byte
// chooses how the rest is read.
#include "checksums/OpenPgpArmor.h"
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpClearsigned.h"
#include "checksums/OpenPgpVerify.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::span<const uint8_t> raw(data + 1, size - 1);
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
        // Half a keyring, half a signature over a fixed text.
        const size_t half = bytes.size() / 2;
        const auto certificates = ReadOpenPgpCertificates(bytes.substr(0, half)).certificates;
        VerifyOpenPgpSignatures(bytes.substr(half), raw.first(half), certificates, 1800000000);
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
            if (parts->signedText.size() > bytes.size()) {
                std::abort();
            }
        }
        break;
    }
    return 0;
}
