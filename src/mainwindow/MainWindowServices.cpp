#include "mainwindow/MainWindowServices.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/Desktop.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

int32_t ReadCriticalTemperatureMethod()
{
    try {
        return TIniFile(PreferenceFolder + ProgramIniName).ReadInteger("Critical Temperature", "Method", 1);
    } catch (...) {
        return 1;
    }
}

std::string GetMyDocumentsFolder()
{
    const std::string folder = Desktop().DocumentsFolder();
    if (folder.empty())
        throw std::runtime_error("Could not find MyDocuments folder location.");
    return IncludeTrailingSlash(folder);
}

void GetFileVersionNumbers(const std::string& /*FileName*/, int16_t& /*Major*/, int16_t& /*Minor*/,
                           int16_t& /*Release*/, int16_t& /*Build*/)
{
    // ELF executables have no version resource.
}

void GetConnectionDataFolder(std::string& Folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string localisation = ProgramFolder() + "FileLocalisation.txt";
    if (fs::is_regular_file(localisation, ec)) {
        std::ifstream in(localisation);
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        Folder = line;
        if (!Folder.empty() && !fs::exists(Folder, ec))
            fs::create_directories(Folder, ec);
        return;
    }
    try {
        Folder = GetMyDocumentsFolder() + "Quenbol/";
        int16_t major = 0, minor = 0, release = 0, build = 0;
        GetFileVersionNumbers(ProgramFolder() + "Quenbol.exe", major, minor, release, build);
        Folder += "Version" + std::to_string(major) + "r" + std::to_string(minor) + "/";
        fs::create_directories(Folder);
    } catch (const std::exception& e) {
        ShowMessage(std::string("Problem in GetPreferencePath") + "\n\r" + e.what());
    }
}

} // namespace veltrik
