#include "app/ContextMenuButton.h"

const char16_t* ContextMenuButton::CaptionKey() const {
    return IsPresent() ? u"MAINDLG_REMOVE_CONTEXT_MENU" : u"MAINDLG_ADD_CONTEXT_MENU";
}

bool ContextMenuButton::PressChangesMachine() const {
    return IsPresent() ? m_present.machine : m_addScope == EntryScope::Machine;
}

const char16_t* ContextMenuButton::Press(const Entry& entry) {
    return IsPresent() ? Remove(entry) : Add(entry);
}

// A partial entry left from before must not block the new one, so an add
// removes first and ignores how that went.
const char16_t* ContextMenuButton::Add(const Entry& entry) {
    entry.remove(m_addScope);
    if (!entry.add(m_addScope)) {
        return u"MAINDLG_ADD_FAILED";
    }
    (m_addScope == EntryScope::Machine ? m_present.machine : m_present.user) = true;
    return m_addScope == EntryScope::Machine ? u"MAINDLG_ADD_SUCCEEDED"
                                             : u"MAINDLG_ADD_SUCCEEDED_FOR_USER";
}

// Each scope's entry goes where it was added; one that stays keeps the caption.
const char16_t* ContextMenuButton::Remove(const Entry& entry) {
    if (m_present.machine && entry.remove(EntryScope::Machine)) {
        m_present.machine = false;
    }
    if (m_present.user && entry.remove(EntryScope::User)) {
        m_present.user = false;
    }
    return IsPresent() ? u"MAINDLG_REMOVE_FAILED" : u"MAINDLG_REMOVE_SUCCEEDED";
}
