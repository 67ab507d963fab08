#pragma once

// What the About box must say of the system the tests' Wine prefix poses as,
// written down from outside the program: `wine cmd /c ver` gives 6.1.7601, the
// registry's CurrentVersion key holds CSDVersion "Service Pack 1" and no
// EditionID, and ProductOptions says "WinNT" (a workstation).
#define EXPECTED_OS_DESCRIPTION u"Windows 7 Service Pack 1 (Build 7601)\r\n"
