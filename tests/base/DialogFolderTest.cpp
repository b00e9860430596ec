#include "base/DialogFolder.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

TEST(DialogFolder, KeyRules)
{
    struct Case {
        const char* key;
        const char* owner;
        const char* dialog;
        const char* expected;
    } cases[] = {
        {"AllFiles", "Mainform", "OpenDialog1", "AllFiles"},
        {"", "CombForm", "OpenDialog1", "CombForm/Dialog1"},
        {"", "CombForm", "SaveDialog1", "CombForm/Dialog1"},
        {"", "CombForm", "Open", "CombForm/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DialogFolderKey(c.key, c.owner, c.dialog), c.expected);
    }
}

TEST(DialogFolder, OpenAndSaveDialogsOfOneFormShareTheirFolder)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    EXPECT_EQ(LoadDialogFolder(ini, "Open dialogs", "", "CombForm", "OpenDialog1", "/current/"), "/current/");
    SaveDialogFolder(ini, "Open dialogs", "", "CombForm", "SaveDialog1", "/home/eng/projects/hall.cmb");
    EXPECT_EQ(LoadDialogFolder(ini, "Open dialogs", "", "CombForm", "OpenDialog1", "/current/"), "/home/eng/projects/");
    // The shared key of the file commands is a folder of its own.
    EXPECT_EQ(LoadDialogFolder(ini, "Open dialogs", "AllFiles", "CombForm", "OpenDialog1", "/current/"), "/current/");
}

} // namespace
} // namespace veltrik
