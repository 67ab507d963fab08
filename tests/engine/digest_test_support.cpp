/*
 * Supplies the digest tests with engine results, random input and readable names. EngineDigests
 * runs the same data through four engines one after another, each fed the same pieces, and
 * collects their texts. The random helpers draw from the caller's generator, so the order of calls
 * decides the data. An environment registered at program start prints which digest paths are run.
 */
#include "digest_test_support.h"

#include "engine/digest/Crc32.h"
#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

std::ostream& operator<<(std::ostream& out, const DigestTexts& texts) {
    return out << "{MD5 " << texts.md5 << ", SHA-1 " << texts.sha1 << ", SHA-256 " << texts.sha256
               << ", CRC-32 " << texts.crc32 << "}";
}

namespace {

// Any engine with Init, Update, Final and Text fits. The pieces must add up to the size of the
// data, as nothing here checks it. Lengths are narrowed to 32 bits, so one update must stay below
// 4 GiB.
template <class Engine>
std::string DigestOf(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces) {
    Engine engine;
    engine.Init();
    // Empty data without pieces still makes one update, of length zero.
    if (pieces.empty()) {
        engine.Update(data.data(), static_cast<uint32_t>(data.size()));
    }
    size_t offset = 0;
    for (size_t piece : pieces) {
        engine.Update(data.data() + offset, static_cast<uint32_t>(piece));
        offset += piece;
    }
    engine.Final();
    return engine.Text();
}

} // namespace

DigestTexts EngineDigests(const std::vector<uint8_t>& data, const std::vector<size_t>& pieces) {
    return {DigestOf<CMD5>(data, pieces), DigestOf<CSHA1>(data, pieces),
            DigestOf<CSHA256>(data, pieces), DigestOf<CCRC32>(data, pieces)};
}

std::vector<uint8_t> RandomBytes(size_t count, std::mt19937& rng) {
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes) {
        b = static_cast<uint8_t>(rng());
    }
    return bytes;
}

std::vector<size_t> RandomPieces(size_t total, std::mt19937& rng) {
    std::vector<size_t> pieces;
    size_t left = total;
    while (left != 0) {
        // Mostly short pieces that straddle block edges, now and then a long one.
        const size_t limit = rng() % 8 == 0 ? left : std::min<size_t>(left, 300);
        // The limit is at least 1 here, so the draw runs from 0 to the limit. A zero piece leaves
        // the loop to draw again.
        const size_t piece = rng() % (limit + 1);
        pieces.push_back(piece);
        left -= piece;
    }
    // The closing empty piece means the list is never empty: a total of 0 gives {0}.
    pieces.push_back(0);
    return pieces;
}

std::string KernelsTestName(const DigestKernels& kernels) {
    std::string name = kernels.name;
    for (char& c : name) {
        // GoogleTest names allow only letters, digits and underscores. The cast is needed because
        // isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

namespace {

// Says once per test program which accelerated paths its tests ran and which
// they skipped because the processor lacks them.
class DigestPathReport : public testing::Environment {
  public:
    void SetUp() override {
        std::string ran = "portable", skipped;
        for (const DigestPathAvailability& p : AcceleratedDigestPaths()) {
            // The reference picks the list to extend. The first starts with "portable", so its
            // entries always follow a comma, while the first skipped path gets none.
            std::string& list = p.available ? ran : skipped;
            list += list.empty() ? "" : ", ";
            list += p.path;
        }
        std::printf("digest paths run: %s; skipped, the processor lacks them: %s\n", ran.c_str(),
                    skipped.empty() ? "none" : skipped.c_str());
    }
};

// The initializer registers the report before main runs. GoogleTest takes ownership of the object,
// so it is not deleted here.
[[maybe_unused]] testing::Environment* const PATH_REPORT =
    testing::AddGlobalTestEnvironment(new DigestPathReport);

} // namespace
