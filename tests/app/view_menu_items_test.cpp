/*
 * Checks which view menu items are enabled for a given selection, run state and set of records.
 * Each row gives the inputs and the three expected flags, and the loop compares them one by one
 * under the row's name.
 */
#include "app/ViewMenuItems.h"

#include <gtest/gtest.h>

namespace {

// Only the state is set, as the rows differ in nothing else about a record.
FileHashResult Record(ResultState state) {
    FileHashResult record;
    record.state = state;
    return record;
}

struct Case {
    const char* name;
    bool hasSelection;
    bool mayStartRun;
    bool runActive;
    std::list<FileHashResult> records;
    bool copy, check, save;
};

TEST(ViewMenuItems, SaveNeedsAHashedFileAndNoRunCheckNeedsAStart) {
    const auto hashed = Record(ResultState::Hashed);
    const auto failed = Record(ResultState::OpenFailed);
    // In these rows copy follows the selection alone and check follows mayStartRun alone. Save
    // needs at least one hashed record, failed ones beside it do no harm, and no active run. The
    // last row is why the two run flags are separate: an open box blocks a start, so check is off,
    // but no run is adding records, so save stays on.
    for (const Case& c : {
             Case{"idle with a hashed file",
                  false,
                  true,
                  false,
                  {failed, hashed},
                  false,
                  true,
                  true},
             Case{"a selection", true, true, false, {hashed}, true, true, true},
             Case{"no record", true, true, false, {}, true, true, false},
             Case{"only failed records", false, true, false, {failed}, false, true, false},
             Case{"during a run", false, false, true, {hashed}, false, false, false},
             Case{"a box is open", false, false, false, {hashed}, false, false, true},
         }) {
        const ViewMenuItems items =
            ViewMenuItemsFor(c.hasSelection, c.mayStartRun, c.runActive, c.records);
        EXPECT_EQ(items.copy, c.copy) << c.name;
        EXPECT_EQ(items.check, c.check) << c.name;
        EXPECT_EQ(items.save, c.save) << c.name;
    }
}

} // namespace
