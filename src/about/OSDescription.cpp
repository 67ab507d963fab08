/*
 * Words the operating-system text purely from the OSFacts it is given; no system call is made
 * here, so equal facts give equal text. BuildOSDescription branches on the platform id. The NT
 * branch joins the product name, the edition, the workstation or server type, and the service pack
 * with the build number, in that order. The helpers add no separators for one another: a piece
 * carries its own trailing blank or comma, and a piece that does not apply is an empty string that
 * simply vanishes from the line.
 */
#include "about/OSDescription.h"

#include "strings/AsciiCase.h"

#include <algorithm>
#include <string>

namespace {

// The digits are ASCII, so widening each char to char16_t keeps them unchanged.
std::u16string Decimal(uint32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string VersionText(uint32_t major, uint32_t minor) {
    return Decimal(major) + u"." + Decimal(minor);
}

// The ranges must also have the same length, so "WinNT" matches "WINNT" but "WINNT4" does not.
bool EqualsIgnoringCase(const std::u16string& text, std::u16string_view expected) {
    return std::ranges::equal(
        text, expected, [](char16_t a, char16_t b) { return AsciiUpper(a) == AsciiUpper(b); });
}

// Without the extended record the product type is 0, which makes both this test and IsServer
// false. Code that treats "not a workstation" as a server therefore also catches that case.
bool IsWorkstation(const OSFacts& facts) {
    return facts.productType == PRODUCT_TYPE_WORKSTATION;
}

// A domain controller has a product type of its own but is worded like any other server.
bool IsServer(const OSFacts& facts) {
    return facts.productType == PRODUCT_TYPE_DOMAIN_CONTROLLER ||
           facts.productType == PRODUCT_TYPE_SERVER;
}

// Suites are single bits that can be set together: a mask of 0x0082 holds both SUITE_ENTERPRISE
// and SUITE_DATACENTER, so callers choose by the order in which they ask.
bool HasSuite(const OSFacts& facts, uint16_t suite) {
    return (facts.suiteMask & suite) != 0;
}

bool IsAmd64(const OSFacts& facts) {
    return facts.processorArchitecture == ARCHITECTURE_AMD64;
}

// Windows 95, 98 and Me tell their releases apart by the second character of
// the service-pack text.
std::u16string Windows9xDescription(const OSFacts& facts) {
    if (facts.majorVersion != 4) {
        return {};
    }
    // A text shorter than two characters yields NUL, which matches no letter and leaves the plain
    // release name. With minor version 10, " A" gives Windows 98 SE and an empty text gives
    // Windows 98.
    const char16_t release = facts.servicePack.size() > 1 ? facts.servicePack[1] : u'\0';
    switch (facts.minorVersion) {
    case 0:
        return release == u'B' || release == u'C' ? u"Microsoft Windows 95 OSR2 "
                                                  : u"Microsoft Windows 95 ";
    case 10:
        return release == u'A' || release == u'B' ? u"Microsoft Windows 98 SE "
                                                  : u"Microsoft Windows 98 ";
    case 90:
        return u"Microsoft Windows Millennium Edition\r\n";
    default:
        return {};
    }
}

// Each known minor version stands for a client and a server release, told apart by product type
// alone; a product type of 0 gets the server name.
std::u16string Version6Name(const OSFacts& facts) {
    const bool workstation = IsWorkstation(facts);
    switch (facts.minorVersion) {
    case 0:
        return workstation ? u"Windows Vista " : u"Windows Server 2008 ";
    case 1:
        return workstation ? u"Windows 7 " : u"Windows Server 2008 R2 ";
    case 2:
        return workstation ? u"Windows 8 " : u"Windows Server 2012 ";
    case 3:
        return workstation ? u"Windows 8.1 " : u"Windows Server 2012 R2 ";
    case 4:
        return workstation ? u"Windows 10 " : u"Windows Server 6.4 ";
    default:
        // A minor version without a name still shows its number: 5 gives "Windows Version 6.5 ".
        return u"Windows Version " + VersionText(6, facts.minorVersion) + u" ";
    }
}

std::u16string Version5Name(const OSFacts& facts) {
    switch (facts.minorVersion) {
    case 0:
        return u"Microsoft Windows 2000 ";
    case 1:
        return u"Microsoft Windows XP ";
    case 2:
        // Version 5.2 is shared by the XP x64 edition and Server 2003, so both the product type
        // and the processor are needed. The server name ends in a comma because the text from
        // Server2003Suite follows it.
        return IsWorkstation(facts) && IsAmd64(facts)
                   ? u"Microsoft Windows XP Professional x64 Edition "
                   : u"Microsoft Windows Server 2003, ";
    default:
        return {};
    }
}

std::u16string ProductName(const OSFacts& facts) {
    const uint32_t major = facts.majorVersion;
    // This must stay ahead of the test for 7 and above, which would otherwise word version 10.0 as
    // "Windows Version 10.0 ".
    if (major == 10 && facts.minorVersion == 0) {
        return IsWorkstation(facts) ? u"Windows 10 " : u"Windows Server 10.0 ";
    }
    if (major >= 7) {
        return u"Windows Version " + VersionText(major, facts.minorVersion) + u" ";
    }
    if (major == 6) {
        return Version6Name(facts);
    }
    if (major == 5) {
        return Version5Name(facts);
    }
    // Major versions below 5 end here. The name leaves out the number, which arrives with the
    // type, as in "Workstation 4.0 " or the registry wording.
    return u"Microsoft Windows NT ";
}

// The cases are product types as GetProductInfo returns them. An unlisted one gives no text, so
// the description continues without an edition.
std::u16string ProductInfoEdition(uint32_t productInfoType) {
    switch (productInfoType) {
    case 1:
        return u"Ultimate ";
    case 2:
        return u"Home Basic ";
    case 3:
        return u"Home Premium ";
    case 4:
        return u"Enterprise ";
    case 6:
        return u"Business ";
    case 7:
        return u"Standard ";
    case 8:
        return u"Datacenter ";
    case 9:
        return u"Small Business Server ";
    case 10:
        return u"Enterprise ";
    case 11:
        return u"Starter ";
    case 12:
        return u"Datacenter (core installation) ";
    case 13:
        return u"Standard (core installation) ";
    case 14:
        return u"Enterprise (core installation) ";
    case 15:
        return u"Enterprise for Itanium-based Systems ";
    case 17:
        return u"Web Server ";
    case 18:
        return u"HPC Edition ";
    case 25:
        return u"Small Business Server Premium ";
    case 48:
        return u"Professional ";
    case 101:
        return u"Home ";
    default:
        return {};
    }
}

// Before Vista only the Windows 2000 and XP workstations name their edition;
// servers, NT 4.0 and the XP x64 edition (named Professional already) do not.
std::u16string Edition(const OSFacts& facts) {
    // From version 6 on the edition rests on GetProductInfo alone; the suite mask is not
    // consulted.
    if (facts.majorVersion >= 6) {
        return facts.productInfoAvailable ? ProductInfoEdition(facts.productInfoType)
                                          : std::u16string();
    }
    const bool windows2000OrXp =
        facts.majorVersion == 5 && (facts.minorVersion == 0 || facts.minorVersion == 1);
    if (!windows2000OrXp || !IsWorkstation(facts)) {
        return {};
    }
    return HasSuite(facts, SUITE_PERSONAL) ? u"Home Edition " : u"Professional ";
}

// Datacenter is asked before Enterprise in each branch, so a mask with both bits reads as
// Datacenter. The Blade bit matters only when the processor is neither IA64 nor AMD64 and neither
// of the other two bits is set.
std::u16string Server2003Suite(const OSFacts& facts) {
    const bool datacenter = HasSuite(facts, SUITE_DATACENTER);
    const bool enterprise = HasSuite(facts, SUITE_ENTERPRISE);
    if (facts.processorArchitecture == ARCHITECTURE_IA64) {
        if (datacenter) {
            return u"Datacenter Edition for Itanium-based Systems";
        }
        return enterprise ? u"Enterprise Edition for Itanium-based Systems" : u"";
    }
    if (IsAmd64(facts)) {
        if (datacenter) {
            return u"Datacenter x64 Edition ";
        }
        return enterprise ? u"Enterprise x64 Edition " : u"Standard x64 Edition ";
    }
    if (datacenter) {
        return u"Datacenter Edition ";
    }
    if (enterprise) {
        return u"Enterprise Edition ";
    }
    return HasSuite(facts, SUITE_BLADE) ? u"Web Edition " : u"Standard Edition ";
}

// Only servers reach this. Versions other than 4.x, 5.0 and 5.2 add nothing here; from version 6
// on, ProductName and Edition have already said what there is to say.
std::u16string ServerSuite(const OSFacts& facts) {
    if (facts.majorVersion == 5 && facts.minorVersion == 2) {
        return Server2003Suite(facts);
    }
    if (facts.majorVersion == 5 && facts.minorVersion == 0) {
        if (HasSuite(facts, SUITE_DATACENTER)) {
            return u"Datacenter Server ";
        }
        return HasSuite(facts, SUITE_ENTERPRISE) ? u"Advanced Server " : u"Server ";
    }
    if (facts.majorVersion == 4) {
        return HasSuite(facts, SUITE_ENTERPRISE) ? u"Server 4.0, Enterprise Edition "
                                                 : u"Server 4.0 ";
    }
    return {};
}

// Only a 4.x workstation needs a word here, because "Microsoft Windows NT " names neither type nor
// version; later workstation names already imply it.
std::u16string ProductTypeFromRecord(const OSFacts& facts) {
    if (IsWorkstation(facts)) {
        return facts.majorVersion == 4 && !IsAmd64(facts) ? u"Workstation 4.0 " : u"";
    }
    return IsServer(facts) ? ServerSuite(facts) : std::u16string();
}

// Old NT systems without the extended record name their type in the registry.
std::optional<std::u16string> ProductTypeFromRegistry(const OSFacts& facts) {
    // None is not the same as an unknown type: none makes NtDescription give up the whole text,
    // while an unknown type still yields the version. On 4.0, "LANMANNT" gives "Server 4.0 " and
    // an unrecognised value gives "4.0 ".
    if (!facts.productOptionsType) {
        return std::nullopt;
    }
    const std::u16string& type = *facts.productOptionsType;
    std::u16string words;
    if (EqualsIgnoringCase(type, u"WINNT")) {
        words = u"Workstation ";
    } else if (EqualsIgnoringCase(type, u"LANMANNT")) {
        words = u"Server ";
    } else if (EqualsIgnoringCase(type, u"SERVERNT")) {
        words = u"Advanced Server ";
    }
    return words + VersionText(facts.majorVersion, facts.minorVersion) + u" ";
}

std::u16string ServicePackAndBuild(const OSFacts& facts) {
    // Only the low 16 bits are the build: 0x04000565 is shown as 1381 (0x0565).
    const std::u16string build = Decimal(facts.buildNumber & 0xFFFF);
    // Service Pack 6a reports itself as "Service Pack 6"; the hotfix key is what tells the two
    // apart.
    if (facts.majorVersion == 4 && EqualsIgnoringCase(facts.servicePack, u"Service Pack 6") &&
        facts.hotfixQ246009Present) {
        return u"Service Pack 6a (Build " + build + u")\r\n";
    }
    if (facts.servicePack.empty()) {
        return u"(Build " + build + u")\r\n";
    }
    return facts.servicePack + u" (Build " + build + u")\r\n";
}

// Version 6.1 on a workstation with product type 48, "Service Pack 1" and build 7601 becomes
// "Windows 7 " + "Professional " + "" + "Service Pack 1 (Build 7601)" and the line end.
std::u16string NtDescription(const OSFacts& facts) {
    std::u16string text = ProductName(facts) + Edition(facts);
    if (facts.extendedRecord) {
        text += ProductTypeFromRecord(facts);
    } else {
        const std::optional<std::u16string> type = ProductTypeFromRegistry(facts);
        // The name and edition built so far are dropped too, so the caller gets an empty text
        // rather than half a line.
        if (!type) {
            return {};
        }
        text += *type;
    }
    return text + ServicePackAndBuild(facts);
}

} // namespace

// Platform id 0 is also the default in OSFacts, so facts that were never filled in are described
// as Win32s; an id above 2 gives an empty text.
std::u16string BuildOSDescription(const OSFacts& facts) {
    switch (facts.platformId) {
    case VER_PLATFORM_WIN32S_ID:
        return u"Microsoft Win32s\r\n";
    case VER_PLATFORM_WIN32_WINDOWS_ID:
        return Windows9xDescription(facts);
    case VER_PLATFORM_WIN32_NT_ID:
        return NtDescription(facts);
    default:
        return {};
    }
}
