/*
 * Builds a throwaway registry tree under the real HKEY_CURRENT_USER and points three of this
 * process's predefined roots at it while the object lives. The constructor makes the keys and
 * copies the processor architecture first, and only then redirects the roots; the destructor puts
 * the roots back before it deletes the tree. The helpers do not use the redirected roots: they
 * turn a scope and a path into one of the held keys and a path below it.
 */
#include "ScratchClassesRoot.h"
#include "platform/win/WideText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr char16_t TEST_KEY[] = u"Software\\TalloTest";
constexpr char16_t CLASSES[] = u"Software\\Classes";
constexpr char16_t ENVIRONMENT[] =
    u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr char16_t ARCHITECTURE[] = u"PROCESSOR_ARCHITECTURE";

// The process id keeps test processes that run at the same time apart, and the tick count keeps a
// later process with a reused id apart. A name looks like "4120-98765432": plain ASCII, so copying
// it character by character to UTF-16 is exact.
std::u16string UniqueName() {
    const std::string name =
        std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
    return std::u16string(name.begin(), name.end());
}

// RegCreateKeyExW also creates the missing keys along a path of several levels, and opens a key
// that already exists. A failure is recorded against the running test and gives an empty key.
UniqueRegistryKey CreateChild(HKEY parent, const std::u16string& name, DWORD options) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(parent, Wide(name), 0, nullptr, options, KEY_ALL_ACCESS,
                                           nullptr, &key, nullptr);
    EXPECT_EQ(status, ERROR_SUCCESS) << "cannot create the scratch key";
    return UniqueRegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

} // namespace

ScratchClassesRoot::ScratchClassesRoot(Kind kind)
    : m_name(std::u16string(TEST_KEY) + u"\\" + UniqueName()),
      m_scratch(CreateChild(HKEY_CURRENT_USER, m_name, REG_OPTION_NON_VOLATILE)) {
    // The scratch key itself lasts in both kinds; only the keys below it turn volatile. They must
    // all share the option, since Windows refuses a lasting key under a volatile one.
    const DWORD options = kind == Kind::Writable ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE;
    m_machine = CreateChild(m_scratch.get(), u"machine", options);
    m_machineClasses = CreateChild(m_machine.get(), CLASSES, options);
    m_user = CreateChild(m_scratch.get(), u"user", options);
    m_merged = CreateChild(m_scratch.get(), u"merged", options);
    // This must be read before the override below: afterwards HKEY_LOCAL_MACHINE leads to the
    // scratch, where the value is not yet written.
    const std::optional<std::u16string> architecture =
        ReadRegistryString(HKEY_LOCAL_MACHINE, ENVIRONMENT, ARCHITECTURE);
    const UniqueRegistryKey environment = CreateChild(m_machine.get(), ENVIRONMENT, options);
    // The && order matters: the optional is dereferenced only once it is known to hold a value.
    EXPECT_TRUE(architecture && environment &&
                SetRegistryString(environment.get(), ARCHITECTURE, *architecture));
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, m_machine.get()), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_user.get()), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, m_merged.get()), ERROR_SUCCESS);
}

ScratchClassesRoot::~ScratchClassesRoot() {
    // A null key restores the real root. This has to come before the deletions, because m_name is
    // a path below the real HKEY_CURRENT_USER and would otherwise be looked up inside the scratch.
    RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    // A deleted key lingers until its last handle is closed, so the handles go first.
    m_merged.reset();
    m_user.reset();
    m_machineClasses.reset();
    m_machine.reset();
    m_scratch.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(m_name));
    // RegDeleteKeyW refuses a key that still has subkeys, which keeps the shared parent alive
    // while another test process uses it.
    RegDeleteKeyW(HKEY_CURRENT_USER, Wide(m_name));
    // The shared parent goes when the last test process leaves it empty.
    RegDeleteKeyW(HKEY_CURRENT_USER, Wide(TEST_KEY));
}

HKEY ScratchClassesRoot::Base(EntryScope scope) const {
    return scope == EntryScope::Machine ? m_machineClasses.get() : m_user.get();
}

// The machine's base key already lies at Software\Classes, while the user's base is the top of the
// hive. So "*\shell" stays as it is for the machine and becomes "Software\Classes\*\shell" for the
// user.
std::u16string ScratchClassesRoot::Below(EntryScope scope, const std::u16string& path) {
    return scope == EntryScope::Machine ? path : std::u16string(CLASSES) + u"\\" + path;
}

// The handle closes at once, but the key stays. It is asked for as a lasting key, so in a scratch
// that refuses new keys this call fails the test.
void ScratchClassesRoot::CreateKey(const std::u16string& path, EntryScope scope) const {
    CreateChild(Base(scope), Below(scope, path), REG_OPTION_NON_VOLATILE);
}

bool ScratchClassesRoot::KeyExists(const std::u16string& path, EntryScope scope) const {
    return static_cast<bool>(OpenRegistryKey(Base(scope), Below(scope, path), KEY_READ));
}

// The user's hive is checked from its top, as the constructor creates nothing in it: even a bare
// "Software" there counts. The machine's hive is checked only at its classes, because the
// constructor itself fills the levels above.
bool ScratchClassesRoot::HasSubkeys() const {
    for (const HKEY key : {m_machineClasses.get(), m_user.get(), m_merged.get()}) {
        DWORD subkeys = 0;
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr);
        if (subkeys != 0) {
            return true;
        }
    }
    return false;
}

// An empty value name reads the key's default value. A missing key or value, another type, or data
// larger than the buffer gives false and leaves text as it was.
bool ScratchClassesRoot::ReadString(const std::u16string& path, const std::u16string& valueName,
                                    std::u16string& text, DWORD& bytes, EntryScope scope) const {
    const UniqueRegistryKey key = OpenRegistryKey(Base(scope), Below(scope, path), KEY_READ);
    if (!key) {
        return false;
    }
    char16_t buffer[1024] = {};
    DWORD type = REG_NONE;
    // Goes in as the buffer's capacity and comes out as the stored size. The text ends at the
    // first null, but the size counts a stored terminator: "ab" written with one gives 6 bytes.
    bytes = sizeof(buffer);
    if (RegQueryValueExW(key.get(), Wide(valueName), nullptr, &type,
                         reinterpret_cast<BYTE*>(buffer), &bytes) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return false;
    }
    text.assign(buffer);
    return true;
}
