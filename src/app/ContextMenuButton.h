#pragma once
#include <functional>

// The Add/Remove Context Menu button, without the window: its caption, its
// shield, and what a press does to the Explorer entry.
class ContextMenuButton {
  public:
    // The entry's two operations, each true when it succeeded.
    struct Entry {
        std::function<bool()> add;
        std::function<bool()> remove;
    };

    explicit ContextMenuButton(bool entryPresent = false, bool needsElevation = false)
        : m_entryPresent(entryPresent), m_needsElevation(needsElevation) {}

    // The caption's key: the operation a press carries out.
    const char16_t* CaptionKey() const;
    // Without administrator rights the button shows the shield, and a press
    // first restarts the program elevated where the system can.
    bool ShowsShield() const { return m_needsElevation; }
    bool RestartsElevated(bool systemCanElevate) const {
        return m_needsElevation && systemCanElevate;
    }
    // Adds or removes the entry; the key of the status text. A success
    // switches the caption.
    const char16_t* Press(const Entry& entry);

  private:
    bool m_entryPresent;
    bool m_needsElevation;
};
