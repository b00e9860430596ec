#include "input/AssistantPlugins.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

// A program folder with the stub plug-ins under plug-in names, and a few files that are none.
class AssistantPluginsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FFolder = fs::temp_directory_path() / ("veltrik_wiz_" + std::to_string(::getpid()));
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
        const fs::path stubs = VELTRIK_STUB_ASSISTANTS;
        fs::copy_file(stubs / "stub_beta.so", FFolder / "bbeamwiz.so");
        fs::copy_file(stubs / "stub_alpha.so", FFolder / "aframewiz.so");
        fs::copy_file(stubs / "stub_nopicture.so", FFolder / "cnopicturewiz.so");
        fs::copy_file(stubs / "stub_throws.so", FFolder / "dthrowswiz.so");
        fs::copy_file(stubs / "stub_alpha.so", FFolder / "alpha.so"); // not a plug-in name
        std::ofstream(FFolder / "ebrokenwiz.so") << "not a library";
        FPrevious = ProgramFolder();
        SetProgramFolder(FFolder.string() + "/");
    }
    void TearDown() override
    {
        SetProgramFolder(FPrevious);
        fs::remove_all(FFolder);
    }

    fs::path FFolder;
    std::string FPrevious;
    TRecordingMessageUi Messages;
};

TEST_F(AssistantPluginsTest, ListsLoadablePluginsInFileOrder)
{
    const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].FileName, "aframewiz.so");
    EXPECT_EQ(list[0].Name, "Alpha");
    ASSERT_EQ(list[0].Picture.size(), 9u);
    EXPECT_EQ(list[0].Picture.back(), 1);
    EXPECT_EQ(list[1].FileName, "bbeamwiz.so");
    EXPECT_EQ(list[1].Name, "Beta");
    EXPECT_EQ(list[1].Picture.back(), 2);
    // Without GetAssPicture a plug-in is left out; a throwing name query is shown and listed unnamed.
    EXPECT_EQ(list[2].FileName, "dthrowswiz.so");
    EXPECT_EQ(list[2].Name, "");
    EXPECT_TRUE(Messages.TextWasShown("name query failed"));
}

TEST_F(AssistantPluginsTest, AnEmptyFolderListsNothing)
{
    SetProgramFolder((FFolder / "none").string() + "/");
    EXPECT_TRUE(FindAssistantPlugins().empty());
}

} // namespace
} // namespace veltrik
