/*
 * Decides whether the machine is AMD64 from the PROCESSOR_ARCHITECTURE value that the registry
 * keeps for the whole system. A 32-bit process on 64-bit Windows sees x86 in its own environment,
 * so that copy would not do.
 */
#include "shell/Amd64Machine.h"

#include "platform/win/RegistryKey.h"
#include "shell/ProcessorArchitectureName.h"

#include <string>

namespace {

constexpr DWORD ARCHITECTURE_BUFFER_CHARS = 100;

// A missing or unreadable value reads as "0", which names no architecture.
std::u16string ReadArchitectureName(HKEY environment) {
    char16_t buffer[ARCHITECTURE_BUFFER_CHARS] = {};
    DWORD bytes = sizeof(buffer);
    DWORD type = REG_NONE;
    const LSTATUS status = RegQueryValueExW(environment, L"PROCESSOR_ARCHITECTURE", nullptr, &type,
                                            reinterpret_cast<BYTE*>(buffer), &bytes);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return u"0";
    }
    // The byte count may or may not include a closing NUL, so the text is cut at the first one:
    // "AMD64" stored with its NUL is 12 bytes, 6 units, and comes out as 5 characters.
    const std::u16string value(buffer, bytes / sizeof(char16_t));
    return value.substr(0, value.find(u'\0'));
}

} // namespace

bool IsAmd64Machine() {
    const UniqueRegistryKey environment = OpenRegistryKey(
        HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment",
        KEY_READ);
    return environment && IsAmd64ArchitectureName(ReadArchitectureName(environment.get()));
}
