/*
 * Makes a separate one-shot EVP_Digest pass over the same buffer for each of three algorithms.
 */
#include "stream_oracle.h"

#include <openssl/evp.h>

#include <cstdio>

namespace {

std::string OpenSslText(const EVP_MD* md, const std::vector<uint8_t>& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, md, nullptr);
    std::string text;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        text += pair;
    }
    return text;
}

} // namespace

StreamTexts OracleTexts(const std::vector<uint8_t>& data) {
    // The braces fill StreamTexts by position, so the order MD5, SHA-1, SHA-256 matters.
    return {OpenSslText(EVP_md5(), data), OpenSslText(EVP_sha1(), data),
            OpenSslText(EVP_sha256(), data)};
}
