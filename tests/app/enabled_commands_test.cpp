#include "app/EnabledCommands.h"

#include <gtest/gtest.h>

namespace {

FileHashResult Record(ResultState state) {
    FileHashResult record;
    record.state = state;
    return record;
}

struct Case {
    const char* name;
    bool runActive;
    bool mayStartRun;
    bool listsRead;
    std::list<FileHashResult> records;
    // By the rows below, the first flag is off during a run, the second follows mayStartRun, and
    // the third needs a hashed record and no active run.
    EnabledCommands enabled;
};

TEST(EnabledCommands, IdleNeedsNoRunIntakeNeedsAStartSaveNeedsAHashedFile) {
    const auto hashed = Record(ResultState::Hashed);
    const auto failed = Record(ResultState::OpenFailed);
    for (const Case& c : {
             Case{"idle with a hashed file",
                  false,
                  true,
                  false,
                  {failed, hashed},
                  {true, true, true}},
             Case{"no record", false, true, false, {}, {true, true, false}},
             Case{"only failed records", false, true, false, {failed}, {true, true, false}},
             Case{"during a run", true, false, false, {hashed}, {false, false, false}},
             Case{"a box is open", false, false, false, {hashed}, {true, false, true}},
             Case{"lists are read", false, false, true, {hashed}, {true, false, false}},
         }) {
        EXPECT_EQ(EnabledCommandsFor(c.runActive, c.mayStartRun, c.listsRead, c.records), c.enabled)
            << c.name;
    }
}

} // namespace
