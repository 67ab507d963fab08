// MB/s of every digest engine on every path this processor has, of the engines
// fed together as the worker and its helper feed them, and of OpenSSL's and
// zlib's engines.

#include "engine/FileDigests.h"
#include "engine/digest/Blake2b.h"
#include "engine/digest/Crc32.h"
#include "engine/digest/DigestKernels.h"
#include "engine/digest/Md5.h"
#include "engine/digest/Md5Lanes.h"
#include "engine/digest/Sha1.h"
#include "engine/digest/Sha256.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int64_t UPDATE_SIZES[] = {1024, 64 * 1024, 1024 * 1024};

const std::vector<uint8_t>& Buffer() {
    static const std::vector<uint8_t> buffer = [] {
        std::vector<uint8_t> bytes(UPDATE_SIZES[2]);
        std::mt19937 rng(1);
        for (uint8_t& b : bytes) {
            b = static_cast<uint8_t>(rng());
        }
        return bytes;
    }();
    return buffer;
}

void CountBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

template <class Engine> void EngineUpdates(benchmark::State& state, const DigestKernels* kernels) {
    const ScopedDigestKernels use(*kernels);
    Engine engine;
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        engine.Update(Buffer().data(), size);
    }
    CountBytes(state);
}

// SHA-1 and SHA-256 fed together, as the worker feeds them beside the helper.
void Sha1Sha256Updates(benchmark::State& state, const DigestKernels* kernels) {
    const ScopedDigestKernels use(*kernels);
    CSHA1 sha1;
    CSHA256 sha256;
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        sha1.UpdateInStep(kernels->sha1Sha256.fn, Buffer().data(), size, sha256);
    }
    CountBytes(state);
}

// MD5, SHA-1 and SHA-256 fed together, as a thread without the helper feeds them.
void Md5Sha1Sha256Updates(benchmark::State& state, const DigestKernels* kernels) {
    const ScopedDigestKernels use(*kernels);
    CMD5 md5;
    CSHA1 sha1;
    CSHA256 sha256;
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        md5.UpdateInStep(kernels->md5Sha1Sha256.fn, Buffer().data(), size, sha1, sha256);
    }
    CountBytes(state);
}

// Wall time, since the helper thread's work is not the caller's processor
// time. Each block is copied in, as a read fills it.
void FileDigestsUpdates(benchmark::State& state, const DigestKernels* kernels) {
    const ScopedDigestKernels use(*kernels);
    FileDigests digests;
    digests.Init();
    const uint32_t size = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        std::copy_n(Buffer().data(), size, digests.NextBlock());
        digests.UpdateBlock(size);
    }
    CountBytes(state);
}

// Each lane's own 1 MiB, so the lanes read as much memory as separate files do.
const uint8_t* LaneBuffer(size_t lane) {
    static const std::vector<uint8_t> buffers = [] {
        std::vector<uint8_t> bytes(MD5_MAX_LANES * UPDATE_SIZES[2]);
        std::mt19937 rng(2);
        for (uint8_t& b : bytes) {
            b = static_cast<uint8_t>(rng());
        }
        return bytes;
    }();
    return buffers.data() + lane * UPDATE_SIZES[2];
}

// MD5 of as many messages as the path has lanes, each fed pieces of the
// update size; bytes of all lanes together.
void Md5LanesUpdates(benchmark::State& state, const DigestKernels* kernels) {
    const ScopedDigestKernels use(*kernels);
    Md5Lanes lanes;
    for (size_t lane = 0; lane < lanes.LaneCount(); ++lane) {
        lanes.Start(lane);
    }
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        for (size_t lane = 0; lane < lanes.LaneCount(); ++lane) {
            lanes.Feed(lane, LaneBuffer(lane), size, false);
        }
        lanes.Run();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * lanes.LaneCount()));
}

// MD5, SHA-1 and SHA-256 of two messages in one kernel; bytes of both.
void PairUpdates(benchmark::State& state, const DigestKernels* kernels) {
    Md5Sha1Sha256State states[2] = {};
    const uint8_t* const data[2] = {LaneBuffer(0), LaneBuffer(1)};
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        kernels->md5Sha1Sha256Pair.fn(states, data, size / 64);
    }
    benchmark::DoNotOptimize(states);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size * 2));
}

void OpenSslUpdates(benchmark::State& state, const EVP_MD* md) {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    EVP_DigestInit_ex(context, md, nullptr);
    const size_t size = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        EVP_DigestUpdate(context, Buffer().data(), size);
    }
    EVP_MD_CTX_free(context);
    CountBytes(state);
}

void ZlibUpdates(benchmark::State& state) {
    uLong crc = crc32(0, nullptr, 0);
    const uInt size = static_cast<uInt>(state.range(0));
    for (auto _ : state) {
        crc = crc32(crc, Buffer().data(), size);
    }
    benchmark::DoNotOptimize(crc);
    CountBytes(state);
}

template <class Benchmark> void WithUpdateSizes(Benchmark* benchmark) {
    for (int64_t size : UPDATE_SIZES) {
        benchmark->Arg(size);
    }
}

using KernelsBenchmark = void (*)(benchmark::State&, const DigestKernels*);

// Each engine once per distinct implementation, named after its path.
template <class Choice>
void RegisterEngine(const char* engineName, Choice DigestKernels::*choice, KernelsBenchmark run) {
    std::set<decltype(Choice::fn)> seen;
    for (const DigestKernels& kernels : AvailableDigestKernels()) {
        const Choice& c = kernels.*choice;
        if (!seen.insert(c.fn).second) {
            continue;
        }
        const std::string name = std::string(engineName) + "/" + c.path;
        WithUpdateSizes(benchmark::RegisterBenchmark(name.c_str(), run, &kernels));
    }
}

void RegisterAll() {
    RegisterEngine("MD5", &DigestKernels::md5, EngineUpdates<CMD5>);
    RegisterEngine("SHA-1", &DigestKernels::sha1, EngineUpdates<CSHA1>);
    RegisterEngine("SHA-256", &DigestKernels::sha256, EngineUpdates<CSHA256>);
    RegisterEngine("SHA-1+SHA-256", &DigestKernels::sha1Sha256, Sha1Sha256Updates);
    RegisterEngine("MD5+SHA-1+SHA-256", &DigestKernels::md5Sha1Sha256, Md5Sha1Sha256Updates);
    RegisterEngine("CRC-32", &DigestKernels::crc32, EngineUpdates<CCRC32>);
    RegisterEngine("MD5+SHA-1+SHA-256-pair", &DigestKernels::md5Sha1Sha256Pair, PairUpdates);
    RegisterEngine("MD5-lanes", &DigestKernels::md5Lanes, Md5LanesUpdates);
    RegisterEngine("BLAKE2b-512", &DigestKernels::blake2b, EngineUpdates<CBLAKE2B>);
    for (const DigestKernels& kernels : AvailableDigestKernels()) {
        const std::string name = "FileDigests/" + kernels.name;
        WithUpdateSizes(benchmark::RegisterBenchmark(name.c_str(), FileDigestsUpdates, &kernels)
                            ->UseRealTime());
    }
    WithUpdateSizes(benchmark::RegisterBenchmark("OpenSSL-MD5", OpenSslUpdates, EVP_md5()));
    WithUpdateSizes(benchmark::RegisterBenchmark("OpenSSL-SHA-1", OpenSslUpdates, EVP_sha1()));
    WithUpdateSizes(benchmark::RegisterBenchmark("OpenSSL-SHA-256", OpenSslUpdates, EVP_sha256()));
    WithUpdateSizes(
        benchmark::RegisterBenchmark("OpenSSL-BLAKE2b-512", OpenSslUpdates, EVP_blake2b512()));
    WithUpdateSizes(benchmark::RegisterBenchmark("zlib-CRC-32", ZlibUpdates));
}

} // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
