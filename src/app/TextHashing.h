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
    // The hash, once made; this ends it. Nothing while it is still hashing
    // (a notice of `onHashed`'s number posted by someone else), and nothing
    // waits for it.
    std::optional<HashedText> Take();

  private:
    bool m_hashing = false;
    std::mutex m_lock;
    std::optional<HashedText> m_hashed;
    std::thread m_thread;
};
