/*
 * Computes several digests of one stream by passing each block to the BLAKE2b engine and to a
 * single libgcrypt handle, then collecting the texts. Init must come before Update, and Final ends
 * the stream: a second Final without a new Init returns nothing. A null handle means the library
 * has no part in the stream, either because nothing was wanted of it or because it failed; BLAKE2b
 * carries on regardless.
 */
#include "engine/digest/FurtherDigests.h"

#include "engine/digest/GcryptReady.h"
#include "engine/digest/HexText.h"

#include <gcrypt.h>

namespace {

// The library's number of each row it computes; none for the recorded rows
// and BLAKE2b-512, which are ours. No default: a new row is a build error here
// until it has its case.
constexpr int LibraryAlgorithm(AlgorithmId id) {
    switch (id) {
    case AlgorithmId::Md5:
    case AlgorithmId::Sha1:
    case AlgorithmId::Sha256:
    case AlgorithmId::Crc32:
    case AlgorithmId::Blake2b512:
        return GCRY_MD_NONE;
    case AlgorithmId::Sha224:
        return GCRY_MD_SHA224;
    case AlgorithmId::Sha384:
        return GCRY_MD_SHA384;
    case AlgorithmId::Sha512:
        return GCRY_MD_SHA512;
    case AlgorithmId::Sha3_256:
        return GCRY_MD_SHA3_256;
    case AlgorithmId::Sha3_384:
        return GCRY_MD_SHA3_384;
    case AlgorithmId::Sha3_512:
        return GCRY_MD_SHA3_512;
    case AlgorithmId::Sm3:
        return GCRY_MD_SM3;
    case AlgorithmId::Ripemd160:
        return GCRY_MD_RMD160;
    case AlgorithmId::Blake2s256:
        return GCRY_MD_BLAKE2S_256;
    case AlgorithmId::Whirlpool:
        return GCRY_MD_WHIRLPOOL;
    case AlgorithmId::Streebog256:
        return GCRY_MD_STRIBOG256;
    case AlgorithmId::Streebog512:
        return GCRY_MD_STRIBOG512;
    case AlgorithmId::Sha3_224:
        return GCRY_MD_SHA3_224;
    case AlgorithmId::Sha512_256:
        return GCRY_MD_SHA512_256;
    }
    return -1; // not a row: the check below fails
}

// Every row beyond the recorded ones is computed by our engine or the library.
consteval bool EveryFurtherRowComputed() {
    for (const Algorithm& algorithm : ALGORITHMS) {
        const int library = LibraryAlgorithm(algorithm.id);
        const bool ours = IsRecorded(algorithm.id) || algorithm.id == AlgorithmId::Blake2b512;
        // Both directions are checked: a Sha224 mapped to GCRY_MD_NONE gives true != false and
        // fails, and so does a recorded row given a library number.
        if (library < 0 || (library == GCRY_MD_NONE) != ours) {
            return false;
        }
    }
    return true;
}
static_assert(EveryFurtherRowComputed(), "a row of the table without its code");

} // namespace

FurtherDigests::~FurtherDigests() {
    Close();
}

void FurtherDigests::Close() {
    if (m_handle) {
        gcry_md_close(m_handle);
        m_handle = nullptr;
    }
}

void FurtherDigests::Init(AlgorithmSet wanted) {
    // Releases the handle of a stream that was started but never reached Final, which gcry_md_open
    // would otherwise overwrite.
    Close();
    m_wanted.clear();
    m_blake2bWanted = wanted.Has(AlgorithmId::Blake2b512);
    m_blake2b.Init();
    for (const Algorithm& algorithm : ALGORITHMS) {
        if (!IsRecorded(algorithm.id) && algorithm.id != AlgorithmId::Blake2b512 &&
            wanted.Has(algorithm.id)) {
            m_wanted.push_back(algorithm.id);
        }
    }
    // The order matters: the library is not initialised when no row needs it, and no handle is
    // opened before it is ready. Algorithm 0 opens the handle empty, for the loop below to fill.
    if (m_wanted.empty() || !GcryptReady() || gcry_md_open(&m_handle, 0, 0) != 0) {
        m_handle = nullptr;
        return;
    }
    for (AlgorithmId id : m_wanted) {
        if (gcry_md_enable(m_handle, LibraryAlgorithm(id)) != 0) {
            // One refused algorithm drops the whole handle, so Final then gives none of the
            // library's digests rather than some of them.
            return Close();
        }
    }
}

void FurtherDigests::Update(const uint8_t* data, size_t length) {
    if (m_blake2bWanted) {
        m_blake2b.Update(data, length);
    }
    if (m_handle) {
        gcry_md_write(m_handle, data, length);
    }
}

std::vector<FurtherDigest> FurtherDigests::Final() {
    std::vector<FurtherDigest> digests;
    if (m_blake2bWanted) {
        const std::string hex = m_blake2b.FinalText();
        digests.push_back({AlgorithmId::Blake2b512, std::u16string(hex.begin(), hex.end())});
        m_blake2bWanted = false;
    }
    if (!m_handle) {
        return digests;
    }
    // Results follow the order of ALGORITHMS, as Init filled m_wanted from it, with BLAKE2b-512
    // ahead of them all.
    for (AlgorithmId id : m_wanted) {
        const int algorithm = LibraryAlgorithm(id);
        // The first read finalises the handle, and the bytes belong to it, so the text is made
        // before Close frees them.
        if (const unsigned char* bytes = gcry_md_read(m_handle, algorithm)) {
            const std::string hex = HexText(bytes, gcry_md_get_algo_dlen(algorithm));
            digests.push_back({id, std::u16string(hex.begin(), hex.end())});
        }
    }
    Close();
    return digests;
}
