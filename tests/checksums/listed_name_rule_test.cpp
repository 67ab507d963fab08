// Which names a checksum list carries are never opened: network and device
// names on Windows, /dev on POSIX; local names, absolute or with "..", stay.
#include "checksums/ListedNameRule.h"

#include <gtest/gtest.h>

namespace {

// One expected verdict for one name; refused is true when the rule must keep the name from being
// opened.
struct NameCase {
    std::u16string_view name;
    bool refused;
};

std::string Printable(std::u16string_view name) {
    return {name.begin(), name.end()};
}

#ifdef _WIN32
constexpr NameCase CASES[] = {
    {u"a.iso", false},
    {u"sub\\dir/a.iso", false},
    {u"..\\..\\backup\\a.iso", false},
    {u"C:\\backup\\a.iso", false},
    {u"c:/backup/a.iso", false},
    {u"\\backup\\a.iso", false},
    {u"console.txt", false},
    {u"COM10", false},
    {u"LPT0.txt", false},
    {u"nul-and-void", false},
    {u"\\\\evil-host.invalid\\share\\a.iso", true},
    {u"//evil-host.invalid/share/a.iso", true},
    {u"\\/evil-host.invalid/share/a.iso", true},
    {u"\\\\?\\UNC\\evil-host.invalid\\share\\a.iso", true},
    {u"\\\\?\\C:\\a.iso", true},
    {u"\\\\.\\PhysicalDrive0", true},
    {u"\\\\?\\GLOBALROOT\\Device\\Mup\\host\\a", true},
    {u"\\??\\UNC\\evil-host.invalid\\share\\a.iso", true},
    {u"/?"
     u"?/C:/a.iso",
     true},
    {u"CON", true},
    {u"prn", true},
    {u"Aux.txt", true},
    {u"NUL", true},
    {u"sub\\nul.iso", true},
    {u"C:\\dl\\com1", true},
    {u"COM9.log", true},
    {u"lpt1", true},
    {u"LPT\u00b9", true},
    {u"CONIN$", true},
    {u"conout$.txt", true},
    {u"con .txt", true},
    {u"a.iso:Zone.Identifier", true},
    {u"C:\\dl\\a.iso::$DATA", true},
    {u"C:a.iso", true},
    {u"C:", true},
};
#else
// Backslashes, colons and CON mean nothing special here. What counts is where the path leads once
// doubled slashes, "." and ".." are resolved: /../dev/zero is /dev/zero, since ".." at the root
// stays there.
constexpr NameCase CASES[] = {
    {u"a.iso", false},
    {u"../backup/a.iso", false},
    {u"/home/me/backup/a.iso", false},
    {u"/home/dev/a.iso", false},
    {u"/device", false},
    {u"dev/zero", false},
    {u"CON", false},
    {u"\\\\evil-host.invalid\\share\\a.iso", false},
    {u"a.iso:stream", false},
    {u"/dev/zero", true},
    {u"/dev", true},
    {u"//dev/tty", true},
    {u"/./dev/random", true},
    {u"/tmp/../dev/zero", true},
    {u"/../dev/zero", true},
};
#endif

TEST(ListedNameRule, RefusesNetworkAndDeviceNamesOnly) {
    for (const NameCase& c : CASES) {
        EXPECT_EQ(IsRefusedListedName(c.name), c.refused) << Printable(c.name);
    }
}

} // namespace
