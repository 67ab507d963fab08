/*
 * Collects the facts about the running Windows from the version record, kernel32 and the registry,
 * then lets BuildOSDescription word them. Only a failed version query yields no facts at all; the
 * other sources fall back or leave their field at its default. The version fields have to be
 * filled before the product query, which takes them as input.
 */
#include "about/OSFactsReader.h"

#include "platform/win/OSVersionInfo.h"
#include "platform/win/RegistryKey.h"

#include <cwchar>

namespace {

using GetNativeSystemInfoFunction = void(WINAPI*)(LPSYSTEM_INFO);
using GetProductInfoFunction = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD);

// Counted in bytes, as the registry does: room for 80 UTF-16 units.
constexpr DWORD PRODUCT_TYPE_BUFFER_BYTES = 160;

// Both functions are younger than the oldest systems described, so they are
// looked up rather than imported.
template <typename Function> Function Kernel32Function(const char* name) {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) {
        return nullptr;
    }
    // The detour through void* keeps compilers from warning about a cast between unrelated
    // function types.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel, name)));
}

uint16_t ProcessorArchitecture() {
    SYSTEM_INFO info{};
    // In a 32-bit process on 64-bit Windows, GetSystemInfo describes the emulated x86 processor;
    // the native call names the real one.
    const auto getNativeSystemInfo =
        Kernel32Function<GetNativeSystemInfoFunction>("GetNativeSystemInfo");
    if (getNativeSystemInfo != nullptr) {
        getNativeSystemInfo(&info);
    } else {
        GetSystemInfo(&info);
    }
    return info.wProcessorArchitecture;
}

// Reads majorVersion and minorVersion from the facts, so they must already be set. The flag
// records that the function exists; a type left at 0 matches no edition and adds no text.
void ReadProductInfo(OSFacts& facts) {
    const auto getProductInfo = Kernel32Function<GetProductInfoFunction>("GetProductInfo");
    if (getProductInfo == nullptr) {
        return;
    }
    DWORD type = 0;
    getProductInfo(facts.majorVersion, facts.minorVersion, 0, 0, &type);
    facts.productInfoAvailable = true;
    facts.productInfoType = type;
}

// A value longer than the buffer counts as unreadable.
std::optional<std::u16string> ReadProductOptionsType() {
    const UniqueRegistryKey key = OpenRegistryKey(
        HKEY_LOCAL_MACHINE, u"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", KEY_QUERY_VALUE);
    if (!key) {
        return std::nullopt;
    }
    char16_t buffer[PRODUCT_TYPE_BUFFER_BYTES / sizeof(char16_t)] = {};
    DWORD bytes = sizeof(buffer);
    if (RegQueryValueExW(key.get(), L"ProductType", nullptr, nullptr,
                         reinterpret_cast<BYTE*>(buffer), &bytes) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Registry strings may be stored with or without a terminator, so the length comes from the
    // byte count and the text is then cut at the first NUL. "WinNT" stored with its terminator is
    // 12 bytes, 6 units, and ends up as 5 characters.
    const std::u16string value(buffer, bytes / sizeof(char16_t));
    return value.substr(0, value.find(u'\0'));
}

// Only whether the key opens matters; none of its values are read.
bool HotfixQ246009Present() {
    return static_cast<bool>(OpenRegistryKey(
        HKEY_LOCAL_MACHINE, u"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009",
        KEY_QUERY_VALUE));
}

} // namespace

std::optional<OSFacts> ReadOSFacts() {
    // Left uninitialised, so nothing may be read from it until GetOSVersionInfo has succeeded.
    OSVERSIONINFOEXW record;
    bool extendedObtained = false;
    if (!GetOSVersionInfo(record, extendedObtained)) {
        return std::nullopt;
    }
    OSFacts facts;
    facts.majorVersion = record.dwMajorVersion;
    facts.minorVersion = record.dwMinorVersion;
    facts.buildNumber = record.dwBuildNumber;
    facts.platformId = record.dwPlatformId;
    // The length is capped at the array's size, so a text that fills it without a terminator is
    // not read past its end.
    facts.servicePack.assign(reinterpret_cast<const char16_t*>(record.szCSDVersion),
                             wcsnlen(record.szCSDVersion, std::size(record.szCSDVersion)));
    facts.suiteMask = record.wSuiteMask;
    facts.productType = record.wProductType;
    facts.extendedRecord = extendedObtained;
    facts.processorArchitecture = ProcessorArchitecture();
    ReadProductInfo(facts);
    facts.productOptionsType = ReadProductOptionsType();
    facts.hotfixQ246009Present = HotfixQ246009Present();
    return facts;
}

// A failed query gives an empty string, just as insufficient facts do.
std::u16string GetOSDescription() {
    const std::optional<OSFacts> facts = ReadOSFacts();
    return facts ? BuildOSDescription(*facts) : std::u16string();
}
