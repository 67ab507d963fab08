#include "app/ContextMenuButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A press on the button: {entry present before, what the registry answers,
// calls made, status key, caption key after}.
struct PressCase {
    const char* name;
    bool present;
    bool addSucceeds;
    bool removeSucceeds;
    std::string calls;
    std::u16string status;
    std::u16string captionAfter;
};

class ContextMenuButtonPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(ContextMenuButtonPress, AddsOrRemovesAndSwitchesTheCaptionOnSuccess) {
    const PressCase& c = GetParam();
    ContextMenuButton button(c.present, false);
    std::string calls;
    const ContextMenuButton::Entry entry{
        .add =
            [&] {
                calls += "add;";
                return c.addSucceeds;
            },
        .remove =
            [&] {
                calls += "remove;";
                return c.removeSucceeds;
            },
    };
    EXPECT_EQ(std::u16string(button.Press(entry)), c.status);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(std::u16string(button.CaptionKey()), c.captionAfter);
}

const PressCase PRESSES[] = {
    {"Add", false, true, true, "remove;add;", u"MAINDLG_ADD_SUCCEEDED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    // What a partial earlier entry left is removed first, however that goes.
    {"AddOverALeftoverThatWillNotGo", false, true, false, "remove;add;", u"MAINDLG_ADD_SUCCEEDED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
    {"AddRefused", false, false, true, "remove;add;", u"MAINDLG_ADD_FAILED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"Remove", true, true, true, "remove;", u"MAINDLG_REMOVE_SUCCEEDED",
     u"MAINDLG_ADD_CONTEXT_MENU"},
    {"RemoveRefused", true, true, false, "remove;", u"MAINDLG_REMOVE_FAILED",
     u"MAINDLG_REMOVE_CONTEXT_MENU"},
};
INSTANTIATE_TEST_SUITE_P(Presses, ContextMenuButtonPress, ::testing::ValuesIn(PRESSES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContextMenuButton, TheCaptionNamesWhatAPressWouldDo) {
    EXPECT_EQ(std::u16string(ContextMenuButton(false, false).CaptionKey()),
              u"MAINDLG_ADD_CONTEXT_MENU");
    EXPECT_EQ(std::u16string(ContextMenuButton(true, false).CaptionKey()),
              u"MAINDLG_REMOVE_CONTEXT_MENU");
}

// {needs elevation, system can elevate, shield shown, press restarts elevated}
struct ElevationCase {
    bool needsElevation;
    bool systemCanElevate;
    bool shield;
    bool restarts;
};

TEST(ContextMenuButton, WithoutRightsShowsTheShieldAndRestartsElevatedWhereItCan) {
    const ElevationCase cases[] = {
        {true, true, true, true},
        {true, false, true, false},
        {false, true, false, false},
        {false, false, false, false},
    };
    for (const ElevationCase& c : cases) {
        const ContextMenuButton button(false, c.needsElevation);
        EXPECT_EQ(button.ShowsShield(), c.shield) << c.needsElevation << c.systemCanElevate;
        EXPECT_EQ(button.RestartsElevated(c.systemCanElevate), c.restarts)
            << c.needsElevation << c.systemCanElevate;
    }
}

} // namespace
