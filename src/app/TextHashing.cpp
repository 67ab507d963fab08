#include "app/TextHashing.h"

#include "platform/TextConversion.h"

#include <utility>

TextHashing::~TextHashing() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool TextHashing::Start(std::u16string text, bool lineEndsAsLf, std::function<void()> onHashed) {
    if (IsHashing()) {
        return false;
    }
    m_thread =
        std::thread([this, text = std::move(text), lineEndsAsLf, onHashed = std::move(onHashed)] {
            HashedText hashed =
                HashTextBytes(Utf16ToUtf8(lineEndsAsLf ? LineEndsAsLf(text) : text));
            {
                const std::lock_guard<std::mutex> lock(m_lock);
                m_hashed = std::move(hashed);
            }
            onHashed();
        });
    return true;
}

HashedText TextHashing::Take() {
    m_thread.join();
    const std::lock_guard<std::mutex> lock(m_lock);
    HashedText hashed = std::move(*m_hashed);
    m_hashed.reset();
    return hashed;
}
