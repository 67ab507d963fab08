#include "shell/EntryScope.h"
#include "shell/FolderRights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char16_t ADMINISTRATORS[] = u"S-1-5-32-544";
constexpr char16_t SYSTEM[] = u"S-1-5-18";
constexpr char16_t TRUSTED_INSTALLER[] =
    u"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464";
constexpr char16_t USERS[] = u"S-1-5-32-545";
constexpr char16_t AUTHENTICATED_USERS[] = u"S-1-5-11";
constexpr char16_t A_USER[] = u"S-1-5-21-1004336348-1177238915-682003330-1001";
constexpr char16_t OWNER_RIGHTS[] = u"S-1-3-4";
constexpr char16_t CREATOR_OWNER[] = u"S-1-3-0";

// Access masks as Windows writes them (winnt.h).
constexpr uint32_t FULL_CONTROL = 0x1F01FF;
// Shares no bit with the single rights from ADD_FILE to WRITE_OWNER below, so the standing USERS
// entry grants nothing that counts as a change.
constexpr uint32_t READ_AND_EXECUTE = 0x1200A9;
// Contains ADD_FILE, ADD_SUBDIRECTORY, DELETE and WRITE_ATTRIBUTES, but not DELETE_CHILD,
// WRITE_DAC or WRITE_OWNER.
constexpr uint32_t MODIFY = 0x1301BF;
constexpr uint32_t ADD_FILE = 0x2;
constexpr uint32_t ADD_SUBDIRECTORY = 0x4;
constexpr uint32_t DELETE_CHILD = 0x40;
constexpr uint32_t DELETE = 0x10000;
constexpr uint32_t WRITE_DAC = 0x40000;
constexpr uint32_t WRITE_OWNER = 0x80000;
constexpr uint32_t GENERIC_ALL = 0x10000000;
constexpr uint32_t GENERIC_WRITE = 0x40000000;
constexpr uint32_t WRITE_ATTRIBUTES = 0x100;

AccessEntry Allow(const char16_t* sid, uint32_t mask) {
    return {.allows = true, .inheritOnly = false, .mask = mask, .sid = sid};
}

// What Program Files gives its folders.
ObjectSecurity AdministratorsOnly(std::vector<AccessEntry> more = {},
                                  const char16_t* owner = ADMINISTRATORS) {
    ObjectSecurity object{.read = true, .owner = owner, .hasAccessList = true, .entries = {}};
    object.entries = {Allow(SYSTEM, FULL_CONTROL), Allow(ADMINISTRATORS, FULL_CONTROL),
                      Allow(TRUSTED_INSTALLER, FULL_CONTROL), Allow(USERS, READ_AND_EXECUTE)};
    // The extra entries follow the four standing ones and replace none of them, so USERS can
    // appear twice: once with READ_AND_EXECUTE and once with the right under test.
    object.entries.insert(object.entries.end(), more.begin(), more.end());
    return object;
}

struct RightsCase {
    const char* name;
    ObjectSecurity object;
    bool othersCanChange;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RightsCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const RightsCase& c, std::ostream* os) {
    *os << c.name;
}

class FolderChange : public testing::TestWithParam<RightsCase> {};

TEST_P(FolderChange, IsOpenToOthersWhenAnotherAccountHoldsAChangingRight) {
    EXPECT_EQ(OthersHoldRights(GetParam().object, CHANGE_RIGHTS), GetParam().othersCanChange);
}

// Doubt counts as true: an object that could not be read is taken as changeable, and so is one
// without an access list, which Windows treats as open to everyone. Among single rights, USERS
// with ADD_FILE (0x2) gives true and with WRITE_ATTRIBUTES (0x100) false. Deny and inherit-only
// entries grant nothing on the object itself, hence false. An OWNER_RIGHTS entry follows the
// owner: false under ADMINISTRATORS, true under A_USER.
const RightsCase FOLDERS[] = {
    {"ProgramFilesRights", AdministratorsOnly(), false},
    {"OwnedBySystem", AdministratorsOnly({}, SYSTEM), false},
    {"OwnedByTrustedInstaller", AdministratorsOnly({}, TRUSTED_INSTALLER), false},
    {"OwnedByAUser", AdministratorsOnly({}, A_USER), true},
    {"Unreadable", ObjectSecurity{}, true},
    {"WithoutAccessList",
     ObjectSecurity{.read = true, .owner = ADMINISTRATORS, .hasAccessList = false, .entries = {}},
     true},
    {"UserFullControl", AdministratorsOnly({Allow(A_USER, FULL_CONTROL)}), true},
    {"AuthenticatedUsersModify", AdministratorsOnly({Allow(AUTHENTICATED_USERS, MODIFY)}), true},
    {"UsersAddFile", AdministratorsOnly({Allow(USERS, ADD_FILE)}), true},
    {"UsersAddSubfolder", AdministratorsOnly({Allow(USERS, ADD_SUBDIRECTORY)}), true},
    {"UsersDeleteChild", AdministratorsOnly({Allow(USERS, DELETE_CHILD)}), true},
    {"UsersDelete", AdministratorsOnly({Allow(USERS, DELETE)}), true},
    {"UsersWriteDac", AdministratorsOnly({Allow(USERS, WRITE_DAC)}), true},
    {"UsersWriteOwner", AdministratorsOnly({Allow(USERS, WRITE_OWNER)}), true},
    {"UsersGenericAll", AdministratorsOnly({Allow(USERS, GENERIC_ALL)}), true},
    {"UsersGenericWrite", AdministratorsOnly({Allow(USERS, GENERIC_WRITE)}), true},
    {"UsersWriteAttributesOnly", AdministratorsOnly({Allow(USERS, WRITE_ATTRIBUTES)}), false},
    {"DeniedToUsers",
     AdministratorsOnly(
         {{.allows = false, .inheritOnly = false, .mask = FULL_CONTROL, .sid = USERS}}),
     false},
    // Inherited by what is created below only, as Program Files' CREATOR OWNER entry.
    {"InheritOnlyForCreatorOwner",
     AdministratorsOnly(
         {{.allows = true, .inheritOnly = true, .mask = GENERIC_ALL, .sid = CREATOR_OWNER}}),
     false},
    {"InheritOnlyForUsers",
     AdministratorsOnly({{.allows = true, .inheritOnly = true, .mask = MODIFY, .sid = USERS}}),
     false},
    {"UnreadableAccount", AdministratorsOnly({Allow(u"", WRITE_DAC)}), true},
    {"OwnerRightsOfAnAdministrativeOwner", AdministratorsOnly({Allow(OWNER_RIGHTS, FULL_CONTROL)}),
     false},
    {"OwnerRightsOfAUser", AdministratorsOnly({Allow(OWNER_RIGHTS, FULL_CONTROL)}, A_USER), true},
};
// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rights, FolderChange, testing::ValuesIn(FOLDERS),
                         [](const auto& info) { return std::string(info.param.name); });

// Judges the folder above: ADD_FILE and ADD_SUBDIRECTORY count under CHANGE_RIGHTS but not here,
// since creating something beside a folder does not let anyone rename that folder.
TEST(ParentRights, OnlyThoseThatRenameAChildCount) {
    EXPECT_FALSE(OthersHoldRights(AdministratorsOnly({Allow(USERS, ADD_SUBDIRECTORY)}),
                                  RENAME_CHILD_RIGHTS));
    EXPECT_FALSE(
        OthersHoldRights(AdministratorsOnly({Allow(USERS, ADD_FILE)}), RENAME_CHILD_RIGHTS));
    // The mask is printed in decimal, so a failure showing 64 means DELETE_CHILD.
    for (uint32_t mask : {DELETE_CHILD, WRITE_DAC, WRITE_OWNER, GENERIC_ALL, FULL_CONTROL}) {
        EXPECT_TRUE(OthersHoldRights(AdministratorsOnly({Allow(USERS, mask)}), RENAME_CHILD_RIGHTS))
            << mask;
    }
}

struct ScopeCase {
    const char* name;
    ObjectSecurity folder;
    ObjectSecurity parent;
    std::vector<ObjectSecurity> files;
    EntryScope scope;
    // The folders above the parent, and whether a link leads there.
    std::vector<ObjectSecurity> aboveParent = {};
    bool throughLink = false;
};

void PrintTo(const ScopeCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryScopeChoice : public testing::TestWithParam<ScopeCase> {};

TEST_P(EntryScopeChoice, IsMachineWideOnlyWhereOnlyAdministratorsCanChangeTheFiles) {
    const ScopeCase& c = GetParam();
    ProgramFolderSecurity folder{
        .folder = c.folder, .parents = {c.parent}, .throughLink = c.throughLink};
    folder.parents.insert(folder.parents.end(), c.aboveParent.begin(), c.aboveParent.end());
    EXPECT_EQ(ChooseEntryScope(folder, c.files), c.scope);
}

const ScopeCase SCOPES[] = {
    {"InProgramFiles",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly(), AdministratorsOnly()},
     EntryScope::Machine},
    // A copy unpacked in Downloads.
    {"InAUsersFolder",
     AdministratorsOnly({Allow(A_USER, FULL_CONTROL)}, A_USER),
     AdministratorsOnly({Allow(A_USER, FULL_CONTROL)}, A_USER),
     {},
     EntryScope::User},
    // A folder on a second drive, which inherits "Authenticated Users: Modify".
    {"InheritedModify",
     AdministratorsOnly({Allow(AUTHENTICATED_USERS, MODIFY)}),
     AdministratorsOnly(),
     {},
     EntryScope::User},
    {"ParentLetsUsersRenameIt",
     AdministratorsOnly(),
     AdministratorsOnly({Allow(USERS, DELETE_CHILD)}),
     {},
     EntryScope::User},
    {"ParentLetsUsersOnlyAddFolders",
     AdministratorsOnly(),
     AdministratorsOnly({Allow(AUTHENTICATED_USERS, ADD_SUBDIRECTORY)}),
     {},
     EntryScope::Machine},
    {"ALibraryAUserCanReplace",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly(), AdministratorsOnly({Allow(A_USER, MODIFY)})},
     EntryScope::User},
    {"ALibraryOwnedByAUser",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly({}, A_USER)},
     EntryScope::User},
    {"AnUnreadableParent", AdministratorsOnly(), ObjectSecurity{}, {}, EntryScope::User},
    {"EveryFolderAboveClosed",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly()},
     EntryScope::Machine,
     {AdministratorsOnly(), AdministratorsOnly()}},
    // Whoever can rename a folder higher up can put a folder of their own in
    // its place, with their own program and library.
    {"AGrandparentUsersCanRename",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly()},
     EntryScope::User,
     {AdministratorsOnly({Allow(USERS, DELETE_CHILD)}), AdministratorsOnly()}},
    {"TheRootUsersHoldFullControlOf",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly()},
     EntryScope::User,
     {AdministratorsOnly(), AdministratorsOnly({Allow(AUTHENTICATED_USERS, FULL_CONTROL)})}},
    {"AnUnreadableGrandparent",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {},
     EntryScope::User,
     {ObjectSecurity{}}},
    {"APathThroughALink",
     AdministratorsOnly(),
     AdministratorsOnly(),
     {AdministratorsOnly()},
     EntryScope::User,
     {AdministratorsOnly()},
     true},
};
INSTANTIATE_TEST_SUITE_P(Folders, EntryScopeChoice, testing::ValuesIn(SCOPES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
