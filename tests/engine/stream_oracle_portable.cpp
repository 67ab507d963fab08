/*
 * Runs three digest engines one after another over the same buffer, each with its own Init, single
 * Update and Final.
 */
#include "stream_oracle.h"

#include "engine/digest/Md5.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

namespace {

template <class Engine> std::string PortableText(const std::vector<uint8_t>& data) {
    Engine engine;
    engine.Init();
    engine.Update(data.data(), static_cast<uint32_t>(data.size()));
    engine.Final();
    return engine.Text();
}

} // namespace

StreamTexts OracleTexts(const std::vector<uint8_t>& data) {
    // Has to outlive the three calls below, so that they run under the same kernel selection.
    ScopedDigestKernels portable(AvailableDigestKernels().front());
    return {PortableText<CMD5>(data), PortableText<CSHA1>(data), PortableText<CSHA256>(data)};
}
