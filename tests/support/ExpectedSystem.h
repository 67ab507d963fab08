#pragma once

// What the About box must say of the system the tests' Wine prefix poses as,
// written down from outside the program: `wine cmd /c ver` gives 6.1.7601, the
// registry's CurrentVersion key holds CSDVersion "Service Pack 1" and no
// EditionID, and ProductOptions says "WinNT" (a workstation).
#define EXPECTED_OS_DESCRIPTION u"Windows 7 Service Pack 1 (Build 7601)\r\n"

// The same system as the version query gives it (the numbers of `ver`, the
// registry's CSDVersion and ProductOptions), on the x64 processor Wine runs on.
constexpr unsigned long EXPECTED_MAJOR_VERSION = 6;
constexpr unsigned long EXPECTED_MINOR_VERSION = 1;
constexpr unsigned long EXPECTED_BUILD_NUMBER = 7601;
constexpr unsigned long EXPECTED_PLATFORM_ID = 2;             // VER_PLATFORM_WIN32_NT
constexpr unsigned char EXPECTED_PRODUCT_TYPE = 1;            // VER_NT_WORKSTATION
constexpr unsigned short EXPECTED_PROCESSOR_ARCHITECTURE = 9; // PROCESSOR_ARCHITECTURE_AMD64
#define EXPECTED_SERVICE_PACK u"Service Pack 1"
