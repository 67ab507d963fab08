#include "strings/WindowsStrings.h"
#include "platform/UserInterfaceLanguage.h"

#include <atomic>
#include <mutex>

namespace WindowsStrings {

namespace {

// Process-wide state. The lock is constant-initialised, so it exists before
// any code of the program runs; the manager lives until static destruction.
std::mutex g_initLock;
std::atomic<bool> g_initialized{false};
std::atomic<uint16_t> g_languageId{DEFAULT_LANGUAGE_ID};
std::unique_ptr<WindowsStringsMgr> g_manager;

// Runs once per process, however many threads arrive first together: the
// flag is tested without the lock and again under it.
void InitStrings() {
    if (g_initialized.load(std::memory_order_acquire)) {
        return;
    }
    const std::lock_guard<std::mutex> guard(g_initLock);
    if (g_initialized.load(std::memory_order_relaxed)) {
        return;
    }
    g_manager = std::make_unique<WindowsStringsMgr>();
    g_languageId.store(ReadUserInterfaceLanguage(), std::memory_order_relaxed);
    g_initialized.store(true, std::memory_order_release);
}

} // namespace

const char16_t* WindowsStringsMap::Find(const char16_t* key) const {
    if (key == nullptr) {
        return nullptr;
    }
    const auto found = m_strings.find(std::u16string_view(key));
    return found == m_strings.end() ? nullptr : found->second.c_str();
}

WindowsStringsMgr::~WindowsStringsMgr() = default;

const char16_t* WindowsStringsMgr::Lookup(uint16_t languageId, const char16_t* key) const {
    for (const uint16_t id : {languageId, DEFAULT_LANGUAGE_ID}) {
        const auto table = m_tables.find(id);
        if (table == m_tables.end()) {
            continue;
        }
        if (const char16_t* text = table->second->Find(key)) {
            return text;
        }
    }
    return key;
}

// A table registered again under the same id replaces, and frees, the old one.
void WindowsStringsMgr::SetTable(uint16_t languageId, WindowsStringsMap* table) {
    if (table == nullptr) {
        return;
    }
    auto& slot = m_tables[languageId];
    if (slot.get() != table) {
        slot.reset(table);
    }
}

const char16_t* GetString(const char16_t* key) {
    InitStrings();
    return g_manager->Lookup(g_languageId.load(std::memory_order_relaxed), key);
}

uint16_t GetLanguageId() {
    InitStrings();
    return g_languageId.load(std::memory_order_relaxed);
}

void RegisterStrings(uint16_t languageId, WindowsStringsMap* table) {
    InitStrings();
    g_manager->SetTable(languageId, table);
}

} // namespace WindowsStrings
