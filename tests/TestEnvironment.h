#pragma once
// Every test program starts from the same place: a private preference folder and a private working folder
// under the temporary folder, the program folder pointing at the shipped data files, and no leftover
// message layer. The test programs run in parallel, one test each: a file some code writes beside it (a
// library made when missing, a picture of the report) must not be read half-written by another test, and a
// project file that two of them open is not open in two copies of the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/FileInUse.h"
#include "platform/Folders.h"

namespace veltrik::test {

class TVeltrikTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        FHome = MakeTempFolder("test-home-");
        setenv("XDG_CONFIG_HOME", (FHome + "config").c_str(), 1);
        SetProgramFolder(VELTRIK_DATA);
        std::filesystem::create_directories(FHome + "work");
        std::filesystem::current_path(FHome + "work");
        std::filesystem::create_directories(FHome + "marks");
        SetFileInUseFolder(FHome + "marks/");
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(FHome, ec);
    }

private:
    std::string FHome;
};

// A fresh private folder for one test, removed with the object.
class TTempFolder {
public:
    TTempFolder() : Path(MakeTempFolder("test-")) {}
    ~TTempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    std::string File(const std::string& name) const { return Path + name; }
    std::string Path;  // with a trailing '/'
};

}  // namespace veltrik::test
