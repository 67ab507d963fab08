// This program is built beside a library of the extension's name, as anyone
// may put one in a folder they can write to, beside a portable copy.
#include "ScratchClassesRoot.h"

#include "shell/ContextMenu.h"
#include "shell/ContextMenuLayout.h"
#include "shell/ProgramPath.h"
#include "shell/ShellExtLibrary.h"

#include <gtest/gtest.h>

namespace {

const std::u16string SERVER = u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}\\InprocServer32";

// A removal runs elevated when it takes the machine's entry: it deletes keys,
// the library's class too, and loads nothing from the program's folder.
TEST(ContextMenuRemoval, DeletesTheKeysAndLoadsNoLibraryBesideTheProgram) {
    ASSERT_TRUE(FindShellExtLibrary(GetProgramPath())) << "no library beside the test";
    const ScratchClassesRoot classes;
    for (const EntryScope scope : {EntryScope::Machine, EntryScope::User}) {
        classes.CreateKey(SERVER, scope);
        classes.CreateKey(ShellExtHandlerKey(), scope);
        EXPECT_TRUE(RemoveContextMenu(scope));
        EXPECT_EQ(GetModuleHandleW(L"KelvoShellExt64.dll"), nullptr);
        EXPECT_FALSE(classes.KeyExists(u"CLSID\\{2B1ADB34-87ED-40E4-84E2-012D298F5370}", scope));
        EXPECT_FALSE(classes.KeyExists(ShellExtHandlerKey(), scope));
    }
}

} // namespace
