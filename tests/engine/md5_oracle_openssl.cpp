/*
 * Hashes the buffer in one EVP_Digest call and spells each byte as two upper-case digits, so 0x0A
 * becomes "0A".
 */
#include "md5_oracle.h"

#include <openssl/evp.h>

#include <cstdio>

std::string OracleMd5(const std::vector<uint8_t>& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    std::string text;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        text += pair;
    }
    return text;
}
