// Time to read and plan one checksum list, natively; run it under GNU
// /usr/bin/time -v for the peak memory. It writes the list first:
//   list_read_timing garbage FILE   64 MiB of lines "x...x" (no checksum line)
//   list_read_timing valid FILE     1,000,000 SHA-256 lines naming f0 ... f999999
// Only ReadChecksumList and PlanCheck are called, so the same source builds
// against older readers for a before-and-after comparison.
#include "checksums/CheckPlan.h"
#include "checksums/ChecksumList.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

void WriteGarbage(const char* path) {
    std::ofstream out(path, std::ios::binary);
    const std::string line = std::string(63, 'x') + "\n";
    for (size_t written = 0; written < (size_t{64} << 20); written += line.size()) {
        out << line;
    }
}

void WriteValid(const char* path) {
    std::ofstream out(path, std::ios::binary);
    const std::string digest(64, 'a');
    for (int i = 0; i < 1000000; ++i) {
        out << digest << "  f" << i << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "garbage") != 0 && std::strcmp(argv[1], "valid") != 0)) {
        std::fprintf(stderr, "usage: list_read_timing garbage|valid FILE\n");
        return 2;
    }
    if (std::strcmp(argv[1], "garbage") == 0) {
        WriteGarbage(argv[2]);
    } else {
        WriteValid(argv[2]);
    }
    const std::string name = argv[2];
    const auto start = std::chrono::steady_clock::now();
    // Moved in, as the reader of several lists does: a braced list would copy it.
    std::vector<ChecksumList> lists;
    lists.push_back(ReadChecksumList(std::u16string(name.begin(), name.end())));
    const CheckPlan plan = PlanCheck(std::move(lists));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("%s: %.2f s, %zu entries, %zu files to hash\n", argv[1], took.count(),
                plan.lists[0].entries.size(), plan.files.size());
    return 0;
}
