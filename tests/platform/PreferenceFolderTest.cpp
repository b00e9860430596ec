#include "platform/PreferenceFolder.h"

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "platform/Folders.h"

namespace veltrik {
namespace {

// Points the program folder at a private folder and puts it back afterwards.
class PreferenceFolderTest : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(FProgram.Path); }
    void TearDown() override
    {
        SetProgramFolder(VELTRIK_DATA);
        ClearPreferenceFolder();
    }
    void WriteProgramIni(const std::string& text) { test::WriteAll(FProgram.File(ProgramIniName), text); }

    test::TTempFolder FProgram;
    test::TTempFolder FOther;
};

TEST_F(PreferenceFolderTest, TheIniBesideTheProgramNamesTheFolder)
{
    struct Case {
        const char* name;
        std::string ini;
        std::string expected;
    } cases[] = {
        {"no ini file", "", DefaultPreferenceFolder()},
        {"empty value", "[Path pref]\nDir=\n", DefaultPreferenceFolder()},
        {"Windows folder", "[Path pref]\nDir=%WINDIR%\n", DefaultPreferenceFolder()},
        {"below the Windows folder", "[path PREF]\r\ndir=%windir%\\Halbek\\\r\n",
         DefaultPreferenceFolder() + "Halbek/"},
        {"a folder of its own", "[Path pref]\nDir=" + FOther.Path + "prefs\n", FOther.Path + "prefs/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.ini.empty())
            WriteProgramIni(c.ini);
        EXPECT_TRUE(InitPreferenceFolder());
        EXPECT_EQ(PreferenceFolder, c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)); // made when it was missing
    }
    ClearPreferenceFolder();
    EXPECT_EQ(PreferenceFolder, "");
}

TEST_F(PreferenceFolderTest, AFolderThatCannotBeMadeIsReported)
{
    test::WriteAll(FOther.File("file"), "");
    WriteProgramIni("[Path pref]\nDir=" + FOther.File("file") + "/below\n");
    EXPECT_FALSE(InitPreferenceFolder());
}

} // namespace
} // namespace veltrik
