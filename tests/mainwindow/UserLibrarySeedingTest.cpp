// Seeding the connection program's user libraries from the shipped ones: missing files are copied,
// existing user files are never touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "mainwindow/UserLibrarySeeding.h"
#include "platform/Folders.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;

void Write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
std::string Read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class UserLibrarySeeding : public ::testing::Test {
protected:
    void SetUp() override
    {
        Kept = ProgramFolder();
        fs::create_directories(Dir.File("program"));
        SetProgramFolder(Dir.File("program/"));
        Data = Dir.File("data/");
        // The connection program's data folder as the installation names it.
        Write(Dir.File("program/FileLocalisation.txt"), Dir.File("data") + "\r\n");
        Write(Dir.File("program/Material_Library.mvm"), "materials");
        Write(Dir.File("program/Section_Library.mvl"), "sections");
    }
    void TearDown() override { SetProgramFolder(Kept); }
    TTempFolder Dir;
    std::string Kept, Data;
};

TEST_F(UserLibrarySeeding, MissingUserLibrariesAreCopied)
{
    SeedUserLibraries();
    EXPECT_EQ(Read(Data + "User_Material_Library.mvm"), "materials");
    EXPECT_EQ(Read(Data + "User_Section_Library.mvl"), "sections");
}

TEST_F(UserLibrarySeeding, ExistingUserFilesStayAndMissingShippedFilesAreSkipped)
{
    fs::create_directories(Data);
    Write(Data + "User_Section_Library.mvl", "my sections");
    SeedUserLibraries();
    EXPECT_EQ(Read(Data + "User_Section_Library.mvl"), "my sections");
    EXPECT_EQ(Read(Data + "User_Material_Library.mvm"), "materials");

    fs::remove(Data + "User_Material_Library.mvm");
    fs::remove(Dir.File("program/Material_Library.mvm"));
    SeedUserLibraries();
    EXPECT_FALSE(fs::exists(Data + "User_Material_Library.mvm"));
}

} // namespace
} // namespace veltrik::test
