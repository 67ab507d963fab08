// Checksum lists come from anywhere: every line is read without a crash, and
// every entry read is written back in the coreutils and BSD forms and read
// again unchanged.
#include "checksums/ChecksumLine.h"
#include "checksums/ListLines.h"

#include <cstdlib>

namespace {

void ExpectSameEntry(const ChecksumEntry& entry, const std::string& line) {
    const ParsedLine again = ParseChecksumLine(line);
    if (again.what != LineClass::Entry || again.entry.kind != entry.kind ||
        again.entry.hex != entry.hex || again.entry.name != entry.name) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ListLineSplitter lines([](std::string_view line, bool) {
        const ParsedLine parsed = ParseChecksumLine(line);
        if (parsed.what != LineClass::Entry) {
            return;
        }
        const ChecksumEntry& entry = parsed.entry;
        ExpectSameEntry(entry, FormatSumLine(entry.hex, entry.name));
        ExpectSameEntry(entry, FormatTagLine(entry.kind, entry.hex, entry.name));
    });
    lines.Feed(bytes);
    lines.Finish();
    return 0;
}
