#pragma once
#include "shell/EntryScope.h"

#include <functional>

// Where the context-menu entry exists now.
struct ContextMenuPresence {
    bool machine = false;
    bool user = false;
};

// The Add/Remove Context Menu button, without the window: its caption, its
// shield, and what a press does to the Explorer entry.
class ContextMenuButton {
  public:
    // The entry's two operations in one scope, each true when it succeeded.
    struct Entry {
        std::function<bool(EntryScope)> add;
        std::function<bool(EntryScope)> remove;
    };

    // `addScope`: where an add writes the entry, after who can change the
    // program's folder.
    explicit ContextMenuButton(ContextMenuPresence present = {}, bool needsElevation = false,
                               EntryScope addScope = EntryScope::Machine)
        : m_present(present), m_needsElevation(needsElevation), m_addScope(addScope) {}

    // The caption's key: the operation a press carries out.
    const char16_t* CaptionKey() const;
    // When a press changes the machine-wide entry without administrator
    // rights, the button shows the shield, and a press first restarts the
    // program elevated where the system can.
    bool ShowsShield() const { return m_needsElevation && PressChangesMachine(); }
    bool RestartsElevated(bool systemCanElevate) const { return ShowsShield() && systemCanElevate; }
    // Adds the entry, or removes it from every scope that holds it; the key
    // of the status text. A success switches the caption.
    const char16_t* Press(const Entry& entry);

  private:
    bool IsPresent() const { return m_present.machine || m_present.user; }
    bool PressChangesMachine() const;
    const char16_t* Add(const Entry& entry);
    const char16_t* Remove(const Entry& entry);

    ContextMenuPresence m_present;
    bool m_needsElevation;
    EntryScope m_addScope;
};
