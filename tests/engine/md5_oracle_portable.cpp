/*
 * Hashes the data in one Update whose length is 32-bit, so inputs must stay below 4 GiB.
 */
#include "md5_oracle.h"

#include "engine/digest/Md5.h"

std::string OracleMd5(const std::vector<uint8_t>& data) {
    ScopedDigestKernels portable(AvailableDigestKernels().front());
    CMD5 md5;
    md5.Init();
    md5.Update(data.data(), static_cast<uint32_t>(data.size()));
    md5.Final();
    return md5.Text();
}
