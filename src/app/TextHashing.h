#pragma once
#include "report/TextBlock.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Hashes a text on a thread of its own, so that the window answers however
// long the text is pasted into the box.
class TextHashing {
  public:
    TextHashing() = default;
    // Waits for a hash in progress.
    ~TextHashing();
    TextHashing(const TextHashing&) = delete;
    TextHashing& operator=(const TextHashing&) = delete;

    // Hashes the text's UTF-8 bytes, its line ends first made LF when asked,
    // then calls `onHashed` on the hashing thread; false, and nothing
    // started, while a hash is in progress.
    bool Start(std::u16string text, bool lineEndsAsLf, std::function<void()> onHashed);
    bool IsHashing() const { return m_thread.joinable(); }
    // The text of the hash that called `onHashed`, which ends it.
    HashedText Take();

  private:
    std::mutex m_lock;
    std::optional<HashedText> m_hashed;
    std::thread m_thread;
};
