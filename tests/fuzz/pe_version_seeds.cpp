// Writes the seed corpus of pe_version_fuzz: small valid DLLs of both
// header kinds, made by the engine tests' builder.
#include "SyntheticPe.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pe_version_seeds DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);
    const struct {
        const char* name;
        PeKind kind;
        FileVersionParts version;
    } seeds[] = {
        {"pe32.dll", PeKind::Pe32, {3, 0, 0, 0}},
        {"pe32plus.dll", PeKind::Pe32Plus, {10, 0, 19041, 1}},
    };
    for (const auto& seed : seeds) {
        const auto bytes = BuildSyntheticPe(seed.kind, seed.version);
        std::ofstream(directory / seed.name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return 0;
}
