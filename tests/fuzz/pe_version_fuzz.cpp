// libFuzzer target for the PE version reader: any bytes, no crash, no read
// outside them, and the two-step reading agrees with the whole-file one.
#include "engine/PeVersion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const auto version = ReadPeFileVersion(file);
    const auto where = LocatePeResources(file);
    if (where && where->sectionFileOffset <= size) {
        // The section in its own allocation, so a read past its end is caught too.
        const size_t length =
            std::min<size_t>(where->sectionFileSize, size - where->sectionFileOffset);
        const std::vector<uint8_t> section(data + where->sectionFileOffset,
                                           data + where->sectionFileOffset + length);
        if (FindPeFileVersion(*where, section) != version) {
            __builtin_trap();
        }
    }
    return 0;
}
