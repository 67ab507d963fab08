// libFuzzer target: a WM_COPYDATA payload from any process, as the main
// dialog reads it. The input is the payload's bytes and its size is cbData;
// the sanitizers catch any read beyond it.
#include "app/CopyDataPayload.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string text = CopyDataText(size ? data : nullptr, size);
    if (text.size() > size / 2 || text.find(u'\0') != std::u16string::npos) {
        std::abort();
    }
    for (const std::u16string& path : CopyDataPaths(data, size)) {
        if (path.empty() || path.size() > text.size()) {
            std::abort();
        }
    }
    return 0;
}
