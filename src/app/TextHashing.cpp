/*
 * Runs one hash at a time: Start launches a thread that stores its result under the lock and calls
 * back, and Take collects it. Start uses `m_hashing` without the lock, so both belong on one
 * thread.
 */
#include "app/TextHashing.h"

#include "platform/TextConversion.h"

#include <utility>

TextHashing::~TextHashing() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool TextHashing::Start(std::u16string text, bool lineEndsAsLf, std::function<void()> onHashed) {
    if (m_hashing) {
        return false;
    }
    // The last hash handed its text over and is at most returning from `onHashed`.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_hashing = true;
    m_thread =
        std::thread([this, text = std::move(text), lineEndsAsLf, onHashed = std::move(onHashed)] {
            HashedText hashed =
                HashTextBytes(Utf16ToUtf8(lineEndsAsLf ? LineEndsAsLf(text) : text));
            {
                const std::lock_guard<std::mutex> lock(m_lock);
                m_hashed = std::move(hashed);
            }
            // Called once the result is stored and the lock released, so a Take it prompts finds
            // the hash.
            onHashed();
        });
    return true;
}

std::optional<HashedText> TextHashing::Take() {
    const std::lock_guard<std::mutex> lock(m_lock);
    if (!m_hashed) {
        return std::nullopt;
    }
    // Cleared here rather than by the thread, so Start refuses until the hash is collected.
    m_hashing = false;
    return std::exchange(m_hashed, std::nullopt);
}
