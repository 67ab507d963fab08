#pragma once
#include "engine/digest/Blake2b.h"
#include "engine/digest/DigestHelperThread.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// BLAKE2b-512 of a file's blocks as they are read. BLAKE2b is one chain of
// dependent steps, so a second core can only take the reading off it: from
// the first whole read block on, each block is copied and hashed on a thread
// of its own while the caller reads the next. Smaller files stay on the
// caller's thread, as does everything on a single core, and so does a file
// read while every other core already has a stream's helper.
class Blake2bStream {
  public:
    Blake2bStream() = default;
    ~Blake2bStream();
    Blake2bStream(const Blake2bStream&) = delete;
    Blake2bStream& operator=(const Blake2bStream&) = delete;

    void Init();
    void Update(const uint8_t* data, size_t length);
    std::string FinalText(); // 128 upper-case hexadecimal digits

  private:
    bool HelperRunning();
    void Queue(const uint8_t* data, size_t length);

    CBLAKE2B m_engine;
    static constexpr size_t COPY_COUNT = 2;
    std::unique_ptr<uint8_t[]> m_copies[COPY_COUNT]; // made on first use
    uint64_t m_copyTickets[COPY_COUNT] = {};         // the helper's ticket for each copy's last use
    size_t m_nextCopy = 0;
    bool m_noHelper = false;
    std::unique_ptr<DigestHelperThread> m_helper; // last: gone before what it uses
};
