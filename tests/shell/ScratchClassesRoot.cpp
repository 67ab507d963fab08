/*
 * Builds a throwaway registry tree and points this process's HKEY_CLASSES_ROOT and
 * HKEY_CURRENT_USER at two keys in it. The constructor creates the scratch key, then its two
 * children, and redirects last; the helpers reach the children by handle. The destructor lifts the
 * redirection before it deletes, because the scratch path is valid only below the real
 * HKEY_CURRENT_USER.
 */
#include "ScratchClassesRoot.h"
#include "platform/win/WideText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr char16_t TEST_KEY[] = u"Software\\TalloTest";
constexpr char16_t USER_CLASSES[] = u"Software\\Classes\\";

// The process id keeps test programs that run at the same time apart, and the tick count tells
// apart runs that get the same id.
std::u16string UniqueName() {
    const std::string name =
        std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
    return std::u16string(name.begin(), name.end());
}

// Also creates the missing keys on the way to the name. A failure is reported to the running test
// and gives an empty handle.
UniqueRegistryKey CreateChild(HKEY parent, const std::u16string& name, DWORD options) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(parent, Wide(name), 0, nullptr, options, KEY_ALL_ACCESS,
                                           nullptr, &key, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS) << "cannot create the scratch key";
    return UniqueRegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

} // namespace

// The members are built in the order the class declares them, which m_scratch needs for m_name and
// the children need for m_scratch. Windows refuses a lasting key below a volatile one, so volatile
// children make later CreateKey calls and the code under test fail.
ScratchClassesRoot::ScratchClassesRoot(Kind kind)
    : m_name(std::u16string(TEST_KEY) + u"\\" + UniqueName()),
      m_scratch(CreateChild(HKEY_CURRENT_USER, m_name, REG_OPTION_NON_VOLATILE)),
      m_root(CreateChild(m_scratch.get(), u"classes",
                         kind == Kind::Writable ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE)),
      m_user(CreateChild(m_scratch.get(), u"user",
                         kind == Kind::Writable ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE)) {
    EXPECT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, m_root.get()), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_user.get()), ERROR_SUCCESS);
}

ScratchClassesRoot::~ScratchClassesRoot() {
    // Null restores the real key.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    m_root.reset();
    m_user.reset();
    m_scratch.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(m_name));
    RegDeleteKeyW(HKEY_CURRENT_USER, Wide(m_name));
    // The shared parent goes when the last test process leaves it empty.
    RegDeleteKeyW(HKEY_CURRENT_USER, Wide(TEST_KEY));
}

HKEY ScratchClassesRoot::Base(EntryScope scope) const {
    return scope == EntryScope::Machine ? Root() : m_user.get();
}

// For the user, "*\shell" becomes "Software\Classes\*\shell"; for the machine it stays as it is.
std::u16string ScratchClassesRoot::Below(EntryScope scope, const std::u16string& path) {
    return scope == EntryScope::Machine ? path : USER_CLASSES + path;
}

void ScratchClassesRoot::CreateKey(const std::u16string& path, EntryScope scope) const {
    // The returned handle closes at once, but the key stays.
    CreateChild(Base(scope), Below(scope, path), REG_OPTION_NON_VOLATILE);
}

bool ScratchClassesRoot::KeyExists(const std::u16string& path, EntryScope scope) const {
    return static_cast<bool>(OpenRegistryKey(Base(scope), Below(scope, path), KEY_READ));
}

// Direct children are enough, since a deeper key has an ancestor among them.
bool ScratchClassesRoot::HasSubkeys() const {
    DWORD subkeys = 0;
    DWORD userSubkeys = 0;
    RegQueryInfoKeyW(Root(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr);
    RegQueryInfoKeyW(m_user.get(), nullptr, nullptr, nullptr, &userSubkeys, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr);
    return subkeys != 0 || userSubkeys != 0;
}

bool ScratchClassesRoot::ReadString(const std::u16string& path, const std::u16string& valueName,
                                    std::u16string& text, DWORD& bytes, EntryScope scope) const {
    const UniqueRegistryKey key = OpenRegistryKey(Base(scope), Below(scope, path), KEY_READ);
    if (!key) {
        return false;
    }
    // Holds 1024 code units; a longer value makes the query fail.
    char16_t buffer[1024] = {};
    DWORD type = REG_NONE;
    bytes = sizeof(buffer);
    if (RegQueryValueExW(key.get(), Wide(valueName), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer), &bytes) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return false;
    }
    // Stops at the first nul, so only the byte count tells whether the nul was stored.
    text.assign(buffer);
    return true;
}
