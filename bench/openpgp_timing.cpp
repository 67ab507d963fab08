// Time to read OpenPGP keys and judge a list's signature, natively. Keys and
// the signature are made with gpg first (rsa4096, as distributions sign):
//   openpgp_timing    a keyring of 12 certificates read and a 100 KB list's
//                     signature judged; then a 5 MB KEYS text read
// Each figure is the median of 15 runs.
#include "checksums/OpenPgpCertificate.h"
#include "checksums/OpenPgpVerify.h"
#include "support/GpgHome.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

// Calls `run` 15 times in a row on the same captured state, so the callable has to be repeatable.
// Its checks and assignments count towards the time.
double MedianMilliseconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    // With 15 sorted times the index is 15 / 2 = 7, the eighth, with seven on either side.
    return times[times.size() / 2];
}

// The size is tested before each append, so the text ends with a whole line and passes 102,400
// bytes by less than one line.
std::string List() {
    std::string list;
    for (int i = 0; list.size() < 100 * 1024; ++i) {
        list += std::string(64, 'a') + "  file-" + std::to_string(i) + ".iso\n";
    }
    return list;
}

} // namespace

int main() {
    GpgHome gpg;
    std::vector<std::string> fingerprints;
    for (int i = 0; i < 12; ++i) {
        fingerprints.push_back(gpg.MakeKey("key" + std::to_string(i), "rsa4096"));
    }
    const std::string keyring = gpg.Export("");
    const std::string list = List();
    const std::string signature = gpg.Sign(list, "-u " + fingerprints[7] + " --detach-sign");
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    // A view, not a copy: `list` has to stay alive and unchanged while the runs use it.
    const std::span<const uint8_t> signedData(reinterpret_cast<const uint8_t*>(list.data()),
                                              list.size());

    // Only ever and-ed, so a single failed run out of the 15 leaves it false and makes the exit
    // status 1.
    bool good = true;
    const double verify = MedianMilliseconds([&] {
        const OpenPgpCertificates read = ReadOpenPgpCertificates(keyring);
        const OpenPgpSignatureResults results =
            VerifyOpenPgpSignatures(signature, signedData, read.certificates, now);
        // The size test comes before `signatures[0]`, so an empty result is never indexed.
        good = good && read.certificates.size() == 12 && results.signatures.size() == 1 &&
               results.signatures[0].verdict == OpenPgpVerdict::Good;
    });

    std::string keys;
    size_t blocks = 0;
    const std::string armored = gpg.Export("", true);
    // The same export is appended each time, so certificates repeat and only the number in the
    // heading differs.
    while (keys.size() < 5 * 1024 * 1024) {
        keys += "pub   rsa4096 2027-01-04 [SC]\n      release manager " + std::to_string(blocks) +
                "\n\n" + armored + "\n";
        ++blocks;
    }
    // Overwritten by each run, so the last run's count is printed; it does not affect the exit
    // status.
    size_t certificates = 0;
    const double keysText = MedianMilliseconds(
        [&] { certificates = ReadOpenPgpCertificates(keys).certificates.size(); });

    std::printf("keyring of 12 certificates (%zu bytes) read, %zu-byte list's signature judged: "
                "%.2f ms (%s)\n",
                keyring.size(), list.size(), verify, good ? "good" : "NOT GOOD");
    std::printf("KEYS text of %zu bytes, %zu certificates: %.2f ms\n", keys.size(), certificates,
                keysText);
    return good ? 0 : 1;
}
