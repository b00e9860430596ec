#include "library/ShippedLibraries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestEnvironment.h"
#include "base/LanguageTable.h"
#include "library/SectionCatalogue.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

class ShippedLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = lngEnglish;
        for (const char* name : {CatalogueSectionLibrary, CatalogueSteelLibrary, CatalogueMaterialLibrary})
            fs::copy_file(std::string(VELTRIK_DATA) + "/" + name, Folder.File(name));
    }
    void TearDown() override { CurrentLanguage = FLanguage; }

    void Truncate(const std::string& name, size_t keep)
    {
        fs::resize_file(Folder.File(name), keep);
    }

    test::TTempFolder Folder;
    int FLanguage = 0;
};

TEST_F(ShippedLibraries, TheShippedFilesReadWithoutAWord)
{
    EXPECT_TRUE(CheckShippedLibraries(std::string(VELTRIK_DATA) + "/").empty());
    EXPECT_TRUE(CheckShippedLibraries(Folder.Path).empty());
}

TEST_F(ShippedLibraries, MissingAndDamagedLibrariesAreNamed)
{
    fs::remove(Folder.File(CatalogueMaterialLibrary));
    Truncate(CatalogueSectionLibrary, 5000);
    {
        std::ofstream garbage(Folder.File(CatalogueSteelLibrary), std::ios::binary | std::ios::trunc);
        garbage << "not a library";
    }
    const std::vector<std::string> problems = CheckShippedLibraries(Folder.Path);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("\"Section_Library.mvl\" in the program folder is damaged"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("\"STEEL.TVS\" in the program folder is damaged"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("\"MatBib.tvm\" is missing from the program folder " + Folder.Path), std::string::npos)
        << problems[2];
}

TEST_F(ShippedLibraries, StartUpShowsOneWarningAndOnlyWhenSomethingIsWrong)
{
    const std::string previous = ProgramFolder();
    SetProgramFolder(Folder.Path);
    TRecordingMessageUi messages;
    ReportShippedLibraries();
    EXPECT_TRUE(messages.Shown.empty());

    // An empty library file is damaged too: it offers nothing.
    Truncate(CatalogueMaterialLibrary, 0);
    fs::remove(Folder.File(CatalogueSteelLibrary));
    ReportShippedLibraries();
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_TRUE(messages.TextWasShown("\"STEEL.TVS\" is missing"));
    EXPECT_TRUE(messages.TextWasShown("\"MatBib.tvm\" in the program folder is damaged"));
    SetProgramFolder(previous);
}

} // namespace
} // namespace veltrik
