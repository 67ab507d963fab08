#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// "f" and the number, built so that g++ 12 sees no overlapping copy
// (its -Wrestrict misreads "f" + std::to_string(n)).
inline std::string NumberedName(uint64_t number) {
    std::string name = "f";
    name += std::to_string(number);
    return name;
}

// A private directory for one test's files, removed with everything in it.
class TempDir {
  public:
    TempDir() {
        std::random_device seed;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            m_path = base / ("tallo-test-" + std::to_string(seed()));
            if (std::filesystem::create_directory(m_path)) {
                break;
            }
        }
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Writes `bytes` to a new file and returns its path as UTF-16.
    std::u16string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        const auto file = m_path / name;
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return file.u16string();
    }

    std::u16string Write(const std::string& name, size_t size, uint32_t seed = 1) const {
        return Write(name, RandomBytes(size, seed));
    }

    static std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed) {
        std::mt19937 gen(seed);
        std::vector<uint8_t> bytes(size);
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(gen());
        }
        return bytes;
    }

  private:
    std::filesystem::path m_path;
};
