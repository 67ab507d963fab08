#include "app/ContextMenuButton.h"

const char16_t* ContextMenuButton::CaptionKey() const {
    return m_entryPresent ? u"MAINDLG_REMOVE_CONTEXT_MENU" : u"MAINDLG_ADD_CONTEXT_MENU";
}

// A partial entry left from before must not block the new one, so an add
// removes first and ignores how that went.
const char16_t* ContextMenuButton::Press(const Entry& entry) {
    if (m_entryPresent) {
        if (!entry.remove()) {
            return u"MAINDLG_REMOVE_FAILED";
        }
        m_entryPresent = false;
        return u"MAINDLG_REMOVE_SUCCEEDED";
    }
    entry.remove();
    if (!entry.add()) {
        return u"MAINDLG_ADD_FAILED";
    }
    m_entryPresent = true;
    return u"MAINDLG_ADD_SUCCEEDED";
}
