/*
 * Checks BuildOSDescription by feeding it made-up OSFacts and comparing the whole resulting text,
 * so no case depends on the machine that runs the tests. Small helpers build the facts: Nt,
 * BasicNt, Windows9x and Platform give a starting record, and the others take a record, change a
 * few fields and return it, so calls can be nested. The tables group the cases by the kind of
 * system and all run through one parameterised test. A few systems are expected to give no text at
 * all.
 */
#include "about/OSDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row. The name also becomes the last part of the test's name, so it must be unique
// within its table and use only characters that googletest accepts there.
struct DescriptionCase {
    const char* name;
    OSFacts facts;
    std::u16string expected;
};

// An NT record with the extended fields filled. The architecture is AMD64 unless a helper changes
// it, and no product info or suite mask is set, so those keep the defaults of OSFacts.
OSFacts Nt(uint32_t major, uint32_t minor, uint32_t build, uint8_t productType,
           std::u16string servicePack = u"") {
    OSFacts facts;
    facts.platformId = VER_PLATFORM_WIN32_NT_ID;
    facts.majorVersion = major;
    facts.minorVersion = minor;
    facts.buildNumber = build;
    facts.productType = productType;
    facts.servicePack = std::move(servicePack);
    facts.extendedRecord = true;
    facts.processorArchitecture = ARCHITECTURE_AMD64;
    return facts;
}

// Adds the edition number as GetProductInfo would report it. Rows without this helper describe a
// system where that call is not available.
OSFacts WithProductInfo(OSFacts facts, uint32_t type) {
    facts.productInfoAvailable = true;
    facts.productInfoType = type;
    return facts;
}

// Sets the architecture together with the suite mask because the older names depend on both: the
// same SUITE_BLADE server 5.2 is Web Edition on X86 but Standard x64 Edition on AMD64.
OSFacts WithSuite(OSFacts facts, uint16_t suiteMask, uint16_t architecture) {
    facts.suiteMask = suiteMask;
    facts.processorArchitecture = architecture;
    return facts;
}

// An NT system that filled only the basic record: no suite mask, no type.
OSFacts BasicNt(uint32_t major, uint32_t minor, uint32_t build, std::u16string servicePack,
                std::optional<std::u16string> productOptionsType) {
    OSFacts facts = Nt(major, minor, build, 0, std::move(servicePack));
    // Nt marks the record as extended and as AMD64, so both have to be undone after the call.
    facts.extendedRecord = false;
    facts.processorArchitecture = 0;
    // nullopt means the type could not be read, which is a different case from a string that names
    // no known type.
    facts.productOptionsType = std::move(productOptionsType);
    return facts;
}

// Sets the flag only; whether it shows depends on the service pack. With Service Pack 6 the text
// says 6a, with Service Pack 5 it stays 5.
OSFacts Nt4WithHotfix(OSFacts facts) {
    facts.hotfixQ246009Present = true;
    return facts;
}

// The minor number picks the product: 0 is Windows 95, 10 is Windows 98 and 90 is Millennium. The
// letter in servicePack tells the releases of one product apart.
OSFacts Windows9x(uint32_t minor, std::u16string servicePack) {
    OSFacts facts;
    facts.platformId = VER_PLATFORM_WIN32_WINDOWS_ID;
    facts.majorVersion = 4;
    facts.minorVersion = minor;
    facts.servicePack = std::move(servicePack);
    return facts;
}

// Starts from complete Windows 10 facts so that the platform id alone must decide the outcome,
// even when the rest would give a valid description.
OSFacts Platform(uint32_t platformId) {
    OSFacts facts = Nt(10, 0, 19045, PRODUCT_TYPE_WORKSTATION);
    facts.platformId = platformId;
    return facts;
}

constexpr uint8_t WS = PRODUCT_TYPE_WORKSTATION;
constexpr uint8_t SRV = PRODUCT_TYPE_SERVER;
constexpr uint8_t DC = PRODUCT_TYPE_DOMAIN_CONTROLLER;
// Nt defaults to AMD64, so a 32-bit case has to pass this through WithSuite even when its suite
// mask is 0.
constexpr uint16_t X86 = 0;

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DescriptionCase. A failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* os) {
    *os << c.name;
}

class OSDescriptionTable : public testing::TestWithParam<DescriptionCase> {};

TEST_P(OSDescriptionTable, DescribesTheSystem) {
    // Compares the full string, so blanks and line ends count as much as the words.
    EXPECT_EQ(BuildOSDescription(GetParam().facts), GetParam().expected);
}

// Systems from version 6.0 on, where version and product type choose the name and the product info
// number chooses the edition. A number without a listed name, such as 0, 5 or 16, leaves the
// edition out, just as a missing GetProductInfo does. Versions with no name of their own, such as
// 6.5 or 10.1, fall back to "Windows Version" and the number, for servers too. Only the low 16
// bits of the build are shown: 0x12345 becomes 0x2345, which is 9029.
const DescriptionCase CURRENT_WINDOWS[] = {
    {"Windows10Pro", WithProductInfo(Nt(10, 0, 19045, WS), 48),
     u"Windows 10 Professional (Build 19045)\r\n"},
    {"Windows11Home", WithProductInfo(Nt(10, 0, 22631, WS), 101),
     u"Windows 10 Home (Build 22631)\r\n"},
    {"Windows7UltimateSp1", WithProductInfo(Nt(6, 1, 7601, WS, u"Service Pack 1"), 1),
     u"Windows 7 Ultimate Service Pack 1 (Build 7601)\r\n"},
    {"Server2016Standard", WithProductInfo(Nt(10, 0, 14393, SRV), 7),
     u"Windows Server 10.0 Standard (Build 14393)\r\n"},
    {"Server2019DomainController", WithProductInfo(Nt(10, 0, 17763, DC), 8),
     u"Windows Server 10.0 Datacenter (Build 17763)\r\n"},
    {"VistaHomePremium", WithProductInfo(Nt(6, 0, 6002, WS, u"Service Pack 2"), 3),
     u"Windows Vista Home Premium Service Pack 2 (Build 6002)\r\n"},
    {"Server2008Enterprise", WithProductInfo(Nt(6, 0, 6001, SRV), 10),
     u"Windows Server 2008 Enterprise (Build 6001)\r\n"},
    {"Server2008R2Core", WithProductInfo(Nt(6, 1, 7600, SRV), 13),
     u"Windows Server 2008 R2 Standard (core installation) (Build 7600)\r\n"},
    {"Windows8Enterprise", WithProductInfo(Nt(6, 2, 9200, WS), 4),
     u"Windows 8 Enterprise (Build 9200)\r\n"},
    {"Server2012Datacenter", WithProductInfo(Nt(6, 2, 9200, SRV), 8),
     u"Windows Server 2012 Datacenter (Build 9200)\r\n"},
    {"Windows81Core", WithProductInfo(Nt(6, 3, 9600, WS), 101),
     u"Windows 8.1 Home (Build 9600)\r\n"},
    {"Server2012R2Web", WithProductInfo(Nt(6, 3, 9600, SRV), 17),
     u"Windows Server 2012 R2 Web Server (Build 9600)\r\n"},
    {"Version64Workstation", WithProductInfo(Nt(6, 4, 9841, WS), 48),
     u"Windows 10 Professional (Build 9841)\r\n"},
    {"Version64Server", Nt(6, 4, 9841, SRV), u"Windows Server 6.4 (Build 9841)\r\n"},
    {"Version65", Nt(6, 5, 1, WS), u"Windows Version 6.5 (Build 1)\r\n"},
    {"Version7", Nt(7, 0, 1, SRV), u"Windows Version 7.0 (Build 1)\r\n"},
    {"Version10Minor1", Nt(10, 1, 1, WS), u"Windows Version 10.1 (Build 1)\r\n"},
    {"ProductTypeUndefined", WithProductInfo(Nt(10, 0, 19045, WS), 0),
     u"Windows 10 (Build 19045)\r\n"},
    {"ProductTypeUnlisted5", WithProductInfo(Nt(10, 0, 19045, WS), 5),
     u"Windows 10 (Build 19045)\r\n"},
    {"ProductTypeUnlisted16", WithProductInfo(Nt(10, 0, 19045, WS), 16),
     u"Windows 10 (Build 19045)\r\n"},
    {"WithoutGetProductInfo", Nt(10, 0, 19045, WS), u"Windows 10 (Build 19045)\r\n"},
    {"BuildLow16BitsOnly", Nt(10, 0, 0x12345, WS), u"Windows 10 (Build 9029)\r\n"},
    {"ItaniumEdition", WithProductInfo(Nt(6, 0, 6001, SRV), 15),
     u"Windows Server 2008 Enterprise for Itanium-based Systems (Build 6001)\r\n"},
};
// The generator replaces googletest's running index with the row's name, so a single case can be
// picked by a filter and keeps its name when rows are added.
INSTANTIATE_TEST_SUITE_P(Current, OSDescriptionTable, testing::ValuesIn(CURRENT_WINDOWS),
                         [](const auto& info) { return std::string(info.param.name); });

// The edition numbers the table above does not use. Build 1 is a filler, so that the edition words
// are what sets the rows apart. The core installations have numbers of their own: 12 and 14 here
// and 13 above.
const DescriptionCase EDITION_WORDS[] = {
    {"HomeBasic", WithProductInfo(Nt(6, 0, 1, WS), 2), u"Windows Vista Home Basic (Build 1)\r\n"},
    {"Business", WithProductInfo(Nt(6, 0, 1, WS), 6), u"Windows Vista Business (Build 1)\r\n"},
    {"SmallBusiness", WithProductInfo(Nt(6, 0, 1, SRV), 9),
     u"Windows Server 2008 Small Business Server (Build 1)\r\n"},
    {"Starter", WithProductInfo(Nt(6, 1, 1, WS), 11), u"Windows 7 Starter (Build 1)\r\n"},
    {"DatacenterCore", WithProductInfo(Nt(6, 1, 1, SRV), 12),
     u"Windows Server 2008 R2 Datacenter (core installation) (Build 1)\r\n"},
    {"EnterpriseCore", WithProductInfo(Nt(6, 1, 1, SRV), 14),
     u"Windows Server 2008 R2 Enterprise (core installation) (Build 1)\r\n"},
    {"Hpc", WithProductInfo(Nt(6, 1, 1, SRV), 18),
     u"Windows Server 2008 R2 HPC Edition (Build 1)\r\n"},
    {"SmallBusinessPremium", WithProductInfo(Nt(6, 0, 1, SRV), 25),
     u"Windows Server 2008 Small Business Server Premium (Build 1)\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Editions, OSDescriptionTable, testing::ValuesIn(EDITION_WORDS),
                         [](const auto& info) { return std::string(info.param.name); });

// NT systems before version 6.0, named from the suite mask and the architecture instead of product
// info. When several suite bits are set, Datacenter wins over Enterprise, and both win over Blade:
// SUITE_DATACENTER | SUITE_ENTERPRISE on a 5.0 domain controller gives Datacenter Server. The
// Personal bit counts for a workstation but not for a server. The NT 4.0 names need X86; on AMD64
// just "Microsoft Windows NT" is left. The Service Pack 6 match ignores case, and a hit is written
// out as "Service Pack 6a" whatever the input's case was.
const DescriptionCase BEFORE_VISTA[] = {
    {"XpHome", WithSuite(Nt(5, 1, 2600, WS, u"Service Pack 2"), SUITE_PERSONAL, X86),
     u"Microsoft Windows XP Home Edition Service Pack 2 (Build 2600)\r\n"},
    {"XpProfessional", WithSuite(Nt(5, 1, 2600, WS, u"Service Pack 3"), 0, X86),
     u"Microsoft Windows XP Professional Service Pack 3 (Build 2600)\r\n"},
    {"XpProfessionalX64", WithSuite(Nt(5, 2, 3790, WS, u"Service Pack 2"), 0, ARCHITECTURE_AMD64),
     u"Microsoft Windows XP Professional x64 Edition Service Pack 2 (Build 3790)\r\n"},
    {"XpFor64BitItanium", WithSuite(Nt(5, 2, 3790, WS), 0, ARCHITECTURE_IA64),
     u"Microsoft Windows Server 2003, (Build 3790)\r\n"},
    {"Windows2000Professional", WithSuite(Nt(5, 0, 2195, WS, u"Service Pack 4"), 0, X86),
     u"Microsoft Windows 2000 Professional Service Pack 4 (Build 2195)\r\n"},
    {"Windows2000Server", WithSuite(Nt(5, 0, 2195, SRV, u"Service Pack 4"), 0, X86),
     u"Microsoft Windows 2000 Server Service Pack 4 (Build 2195)\r\n"},
    {"Windows2000AdvancedServer", WithSuite(Nt(5, 0, 2195, SRV), SUITE_ENTERPRISE, X86),
     u"Microsoft Windows 2000 Advanced Server (Build 2195)\r\n"},
    {"Windows2000DatacenterServer",
     WithSuite(Nt(5, 0, 2195, DC), SUITE_DATACENTER | SUITE_ENTERPRISE, X86),
     u"Microsoft Windows 2000 Datacenter Server (Build 2195)\r\n"},
    {"Windows2000ServerPersonalBitIgnored", WithSuite(Nt(5, 0, 2195, SRV), SUITE_PERSONAL, X86),
     u"Microsoft Windows 2000 Server (Build 2195)\r\n"},
    {"Server2003ItaniumDatacenter",
     WithSuite(Nt(5, 2, 3790, SRV), SUITE_DATACENTER | SUITE_ENTERPRISE, ARCHITECTURE_IA64),
     u"Microsoft Windows Server 2003, Datacenter Edition for Itanium-based Systems"
     u"(Build 3790)\r\n"},
    {"Server2003ItaniumEnterprise",
     WithSuite(Nt(5, 2, 3790, SRV), SUITE_ENTERPRISE, ARCHITECTURE_IA64),
     u"Microsoft Windows Server 2003, Enterprise Edition for Itanium-based Systems"
     u"(Build 3790)\r\n"},
    {"Server2003ItaniumPlain", WithSuite(Nt(5, 2, 3790, SRV), SUITE_BLADE, ARCHITECTURE_IA64),
     u"Microsoft Windows Server 2003, (Build 3790)\r\n"},
    {"Server2003Amd64Datacenter",
     WithSuite(Nt(5, 2, 3790, SRV, u"Service Pack 2"), SUITE_DATACENTER, ARCHITECTURE_AMD64),
     u"Microsoft Windows Server 2003, Datacenter x64 Edition Service Pack 2 (Build 3790)\r\n"},
    {"Server2003Amd64Enterprise",
     WithSuite(Nt(5, 2, 3790, SRV), SUITE_ENTERPRISE, ARCHITECTURE_AMD64),
     u"Microsoft Windows Server 2003, Enterprise x64 Edition (Build 3790)\r\n"},
    {"Server2003Amd64Standard", WithSuite(Nt(5, 2, 3790, DC), SUITE_BLADE, ARCHITECTURE_AMD64),
     u"Microsoft Windows Server 2003, Standard x64 Edition (Build 3790)\r\n"},
    {"Server2003X86Datacenter", WithSuite(Nt(5, 2, 3790, SRV), SUITE_DATACENTER | SUITE_BLADE, X86),
     u"Microsoft Windows Server 2003, Datacenter Edition (Build 3790)\r\n"},
    {"Server2003X86Enterprise", WithSuite(Nt(5, 2, 3790, SRV), SUITE_ENTERPRISE | SUITE_BLADE, X86),
     u"Microsoft Windows Server 2003, Enterprise Edition (Build 3790)\r\n"},
    {"Server2003X86Web", WithSuite(Nt(5, 2, 3790, SRV), SUITE_BLADE, X86),
     u"Microsoft Windows Server 2003, Web Edition (Build 3790)\r\n"},
    {"Server2003X86Standard", WithSuite(Nt(5, 2, 3790, SRV, u"Service Pack 1"), 0, X86),
     u"Microsoft Windows Server 2003, Standard Edition Service Pack 1 (Build 3790)\r\n"},
    {"Version53", Nt(5, 3, 1, WS), u"(Build 1)\r\n"},
    {"Nt4Workstation", WithSuite(Nt(4, 0, 1381, WS, u"Service Pack 5"), 0, X86),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 5 (Build 1381)\r\n"},
    {"Nt4WorkstationOnAmd64", Nt(4, 0, 1381, WS), u"Microsoft Windows NT (Build 1381)\r\n"},
    {"Nt4Server", WithSuite(Nt(4, 0, 1381, SRV), 0, X86),
     u"Microsoft Windows NT Server 4.0 (Build 1381)\r\n"},
    {"Nt4EnterpriseServer", WithSuite(Nt(4, 0, 1381, SRV), SUITE_ENTERPRISE, X86),
     u"Microsoft Windows NT Server 4.0, Enterprise Edition (Build 1381)\r\n"},
    {"Nt4Sp6aWithHotfix", Nt4WithHotfix(WithSuite(Nt(4, 0, 1381, WS, u"service pack 6"), 0, X86)),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 6a (Build 1381)\r\n"},
    {"Nt4Sp6WithoutHotfix", WithSuite(Nt(4, 0, 1381, WS, u"Service Pack 6"), 0, X86),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 6 (Build 1381)\r\n"},
    {"HotfixIgnoredForOtherServicePacks",
     Nt4WithHotfix(WithSuite(Nt(4, 0, 1381, WS, u"Service Pack 5"), 0, X86)),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 5 (Build 1381)\r\n"},
    {"NtBelow4", WithSuite(Nt(3, 51, 1057, WS), 0, X86), u"Microsoft Windows NT (Build 1057)\r\n"},
};
INSTANTIATE_TEST_SUITE_P(BeforeVista, OSDescriptionTable, testing::ValuesIn(BEFORE_VISTA),
                         [](const auto& info) { return std::string(info.param.name); });

// Records without the extended fields, where the product options string decides between
// workstation and server. Its case does not matter: "LanmanNT" gives Server and "servernt" gives
// Advanced Server. A string that merely begins like a known one, such as "WINNTX", leaves the kind
// out and keeps the version. If the type could not be read, the result is empty even on Vista with
// product info present. Without the hotfix the service pack text is passed on as it came, capitals
// included.
const DescriptionCase BASIC_RECORD[] = {
    {"UnreadableProductType", BasicNt(4, 0, 1381, u"Service Pack 3", std::nullopt), u""},
    {"UnreadableProductTypeOnVista", WithProductInfo(BasicNt(6, 0, 6000, u"", std::nullopt), 1),
     u""},
    {"Winnt", BasicNt(4, 0, 1381, u"Service Pack 3", u"WINNT"),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 3 (Build 1381)\r\n"},
    {"LanmanntMixedCase", BasicNt(4, 0, 1381, u"", u"LanmanNT"),
     u"Microsoft Windows NT Server 4.0 (Build 1381)\r\n"},
    {"ServerntLowerCase", BasicNt(4, 0, 1381, u"", u"servernt"),
     u"Microsoft Windows NT Advanced Server 4.0 (Build 1381)\r\n"},
    {"UnknownProductType", BasicNt(3, 51, 1057, u"", u"WINNTX"),
     u"Microsoft Windows NT 3.51 (Build 1057)\r\n"},
    {"EmptyProductType", BasicNt(4, 0, 1381, u"", u""),
     u"Microsoft Windows NT 4.0 (Build 1381)\r\n"},
    {"Sp6aWithHotfix", Nt4WithHotfix(BasicNt(4, 0, 1381, u"Service Pack 6", u"WinNT")),
     u"Microsoft Windows NT Workstation 4.0 Service Pack 6a (Build 1381)\r\n"},
    {"Sp6WithoutHotfix", BasicNt(4, 0, 1381, u"SERVICE PACK 6", u"WinNT"),
     u"Microsoft Windows NT Workstation 4.0 SERVICE PACK 6 (Build 1381)\r\n"},
};
INSTANTIATE_TEST_SUITE_P(BasicRecord, OSDescriptionTable, testing::ValuesIn(BASIC_RECORD),
                         [](const auto& info) { return std::string(info.param.name); });

// Platforms other than NT. The release letter follows a blank and is matched in upper case only: B
// and C make Windows 95 an OSR2, while A and B make Windows 98 an SE, so " C" adds nothing there.
// The Windows 95 and 98 texts end in a blank without a line end or build number; Millennium and
// Win32s do end their line. Minor number 20 and platform id 3 give no text.
const DescriptionCase OLD_PLATFORMS[] = {
    {"Win32s", Platform(0), u"Microsoft Win32s\r\n"},
    {"UnknownPlatform", Platform(3), u""},
    {"Windows95", Windows9x(0, u""), u"Microsoft Windows 95 "},
    {"Windows95A", Windows9x(0, u" A"), u"Microsoft Windows 95 "},
    {"Windows95Osr2B", Windows9x(0, u" B"), u"Microsoft Windows 95 OSR2 "},
    {"Windows95Osr2C", Windows9x(0, u" C"), u"Microsoft Windows 95 OSR2 "},
    {"Windows95LowerCaseIsNotOsr2", Windows9x(0, u" b"), u"Microsoft Windows 95 "},
    {"Windows98", Windows9x(10, u" "), u"Microsoft Windows 98 "},
    {"Windows98SeA", Windows9x(10, u" A "), u"Microsoft Windows 98 SE "},
    {"Windows98SeB", Windows9x(10, u" B"), u"Microsoft Windows 98 SE "},
    {"Windows98C", Windows9x(10, u" C"), u"Microsoft Windows 98 "},
    {"Millennium", Windows9x(90, u""), u"Microsoft Windows Millennium Edition\r\n"},
    {"Windows9xOtherMinor", Windows9x(20, u" B"), u""},
};
INSTANTIATE_TEST_SUITE_P(OldPlatforms, OSDescriptionTable, testing::ValuesIn(OLD_PLATFORMS),
                         [](const auto& info) { return std::string(info.param.name); });

// Stands outside the table because Windows9x fixes the major version at 4. The other facts would
// give Windows 95 OSR2, so an empty result shows that the major version is checked too.
TEST(OSDescription, Windows9xOfAnotherMajorVersionIsNotDescribed) {
    OSFacts facts = Windows9x(0, u" B");
    facts.majorVersion = 5;
    EXPECT_EQ(BuildOSDescription(facts), u"");
}

} // namespace
