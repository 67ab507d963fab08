/*
 * Drives the context menu button through presses and compares the status key, the caption key and
 * the add and remove calls it makes, with two lambdas standing in for the registry. A table of
 * press cases feeds one parameterized test; each row fixes where an entry exists, where an add
 * would go and what each call answers. Two plain tests cover the caption before a press and the
 * rules for the shield and the elevated restart, which rest on the same presence and scope.
 */
#include "app/ContextMenuButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Presence = ContextMenuPresence;
constexpr EntryScope MACHINE = EntryScope::Machine;
constexpr EntryScope USER = EntryScope::User;

// A press on the button: {where the entry is before, where an add writes it,
// what the registry answers, calls made, status key, caption key after}.
struct PressCase {
    const char* name;
    // With neither flag set a press adds; with either set it removes, and addScope then has no say
    // in which place is cleared.
    Presence present;
    EntryScope addScope;
    bool addSucceeds;
    // The two removal answers decide the status only when the press removes. Before an add they
    // are ignored: both are false in AddOverALeftoverThatWillNotGo, which still succeeds.
    bool machineRemoveSucceeds;
    bool userRemoveSucceeds;
    // Verb, scope and a semicolon for each call, so that one comparison checks the number of
    // calls, their scopes and their order.
    std::string calls;
    std::u16string status;
    std::u16string captionAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PressCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

const char* Name(EntryScope scope) {
    return scope == MACHINE ? "machine" : "user";
}

class ContextMenuButtonPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ContextMenuButtonPress, AddsOrRemovesWhereTheEntryBelongsAndSwitchesTheCaptionOnSuccess) {
    const PressCase& c = GetParam();
    // The second argument is the need for elevation; it is off here, so the table covers presses
    // made with sufficient rights.
    ContextMenuButton button(c.present, false, c.addScope);
    std::string calls;
    const ContextMenuButton::Entry entry{
        .add =
            [&](EntryScope scope) {
                // Recorded before the answer is given, so a refused call shows up in the string as
                // well.
                calls += std::string("add ") + Name(scope) + ";";
                return c.addSucceeds;
            },
        .remove =
            [&](EntryScope scope) {
                calls += std::string("remove ") + Name(scope) + ";";
                return scope == MACHINE ? c.machineRemoveSucceeds : c.userRemoveSucceeds;
            },
    };
    // The press has to come before the two checks below: it fills the call string and may switch
    // the caption.
    EXPECT_EQ(std::u16string(button.Press(entry)), c.status);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(std::u16string(button.CaptionKey()), c.captionAfter);
}

// A removal from both places succeeds only if both calls do, and a refusal of the first does not
// hold back the second: RemoveBothOneRefused still expects "remove user;" after the machine's
// refusal, then the failed status and the unchanged caption.
const PressCase PRESSES[] = {
    {"Add",
     {},
     MACHINE,
     true,
     true,
     true,
     "remove machine;add machine;",
     u"MAINDLG_ADD_SUCCEEDED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    // What a partial earlier entry left is removed first, however that goes.
    {"AddOverALeftoverThatWillNotGo",
     {},
     MACHINE,
     true,
     false,
     false,
     "remove machine;add machine;",
     u"MAINDLG_ADD_SUCCEEDED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    {"AddRefused",
     {},
     MACHINE,
     false,
     true,
     true,
     "remove machine;add machine;",
     u"MAINDLG_ADD_FAILED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    // From a folder other users can change: for this user only, and said so.
    {"AddForTheUser",
     {},
     USER,
     true,
     true,
     true,
     "remove user;add user;",
     u"MAINDLG_ADD_SUCCEEDED_FOR_USER",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    {"AddForTheUserRefused",
     {},
     USER,
     false,
     true,
     true,
     "remove user;add user;",
     u"MAINDLG_ADD_FAILED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"Remove",
     {.machine = true},
     MACHINE,
     true,
     true,
     true,
     "remove machine;",
     u"MAINDLG_REMOVE_SUCCEEDED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"RemoveRefused",
     {.machine = true},
     MACHINE,
     true,
     false,
     true,
     "remove machine;",
     u"MAINDLG_REMOVE_FAILED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    // Removed where it was added, whatever an add would choose now.
    {"RemoveTheUsersEntry",
     {.user = true},
     MACHINE,
     true,
     true,
     true,
     "remove user;",
     u"MAINDLG_REMOVE_SUCCEEDED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"RemoveTheMachinesEntryFromAUserFolder",
     {.machine = true},
     USER,
     true,
     true,
     true,
     "remove machine;",
     u"MAINDLG_REMOVE_SUCCEEDED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"RemoveBoth",
     {.machine = true, .user = true},
     USER,
     true,
     true,
     true,
     "remove machine;remove user;",
     u"MAINDLG_REMOVE_SUCCEEDED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"RemoveBothOneRefused",
     {.machine = true, .user = true},
     USER,
     true,
     false,
     true,
     "remove machine;remove user;",
     u"MAINDLG_REMOVE_FAILED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
};
// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Presses, ContextMenuButtonPress, ::testing::ValuesIn(PRESSES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContextMenuButton, TheCaptionNamesWhatAPressWouldDo) {
    EXPECT_EQ(std::u16string(ContextMenuButton().CaptionKey()), u"MAINDLG_ADD_CONTEXT_MENU");
    EXPECT_EQ(std::u16string(ContextMenuButton({.machine = true}).CaptionKey()),
              u"MAINDLG_REMOVE_CONTEXT_MENU");
    EXPECT_EQ(std::u16string(ContextMenuButton({.user = true}).CaptionKey()),
              u"MAINDLG_REMOVE_CONTEXT_MENU");
}

// {where the entry is, where an add writes it, needs elevation, system can
// elevate, shield shown, press restarts elevated}
struct ElevationCase {
    Presence present;
    EntryScope addScope;
    bool needsElevation;
    bool systemCanElevate;
    // The shield does not depend on whether the system can elevate: the second row shows it
    // although the press cannot restart. A restart needs both the shield's conditions and a system
    // able to elevate.
    bool shield;
    bool restarts;
};

TEST(ContextMenuButton, WithoutRightsShowsTheShieldAndRestartsElevatedForTheMachineOnly) {
    const ElevationCase cases[] = {
        {{}, MACHINE, true, true, true, true},
        {{}, MACHINE, true, false, true, false},
        {{}, MACHINE, false, true, false, false},
        {{}, MACHINE, false, false, false, false},
        // The user's own entry needs no administrator.
        {{}, USER, true, true, false, false},
        {{.user = true}, MACHINE, true, true, false, false},
        // The machine's entry does, to be removed, wherever an add would go.
        {{.machine = true}, USER, true, true, true, true},
        {{.machine = true, .user = true}, USER, true, true, true, true},
    };
    for (const ElevationCase& c : cases) {
        const ContextMenuButton button(c.present, c.needsElevation, c.addScope);
        // Labels a failing row by its inputs. The last scope is the one an add would use, so the
        // final row reads "machine user user needs can".
        const std::string where = std::string(c.present.machine ? "machine " : "") +
                                  (c.present.user ? "user " : "") + Name(c.addScope) +
                                  (c.needsElevation ? " needs" : "") +
                                  (c.systemCanElevate ? " can" : "");
        EXPECT_EQ(button.ShowsShield(), c.shield) << where;
        EXPECT_EQ(button.RestartsElevated(c.systemCanElevate), c.restarts) << where;
    }
}

} // namespace
