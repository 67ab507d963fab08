#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the operating-system description is decided from. On Windows these are
// the version record, the processor architecture, GetProductInfo and two
// registry answers; elsewhere tests fill them in.
struct OSFacts {
    uint32_t majorVersion = 0;
    uint32_t minorVersion = 0;
    uint32_t buildNumber = 0;
    uint32_t platformId = 0;
    std::u16string servicePack;
    // Suite mask and product type read as 0 without the extended record.
    uint16_t suiteMask = 0;
    uint8_t productType = 0;
    bool extendedRecord = false;
    uint16_t processorArchitecture = 0;
    bool productInfoAvailable = false;
    uint32_t productInfoType = 0;
    // "ProductType" under ProductOptions; none when absent, unreadable or too long.
    std::optional<std::u16string> productOptionsType;
    // Whether the NT 4.0 hotfix key Q246009 opens.
    bool hotfixQ246009Present = false;
};

constexpr uint32_t VER_PLATFORM_WIN32S_ID = 0;
constexpr uint32_t VER_PLATFORM_WIN32_WINDOWS_ID = 1;
constexpr uint32_t VER_PLATFORM_WIN32_NT_ID = 2;
constexpr uint8_t PRODUCT_TYPE_WORKSTATION = 1;
constexpr uint8_t PRODUCT_TYPE_DOMAIN_CONTROLLER = 2;
constexpr uint8_t PRODUCT_TYPE_SERVER = 3;
constexpr uint16_t SUITE_ENTERPRISE = 0x0002;
constexpr uint16_t SUITE_DATACENTER = 0x0080;
constexpr uint16_t SUITE_PERSONAL = 0x0200;
constexpr uint16_t SUITE_BLADE = 0x0400;
constexpr uint16_t ARCHITECTURE_IA64 = 6;
constexpr uint16_t ARCHITECTURE_AMD64 = 9;

// One English line naming the Windows product, edition, service pack and
// build, normally ending with CR LF; empty when the facts do not suffice.
std::u16string BuildOSDescription(const OSFacts& facts);
