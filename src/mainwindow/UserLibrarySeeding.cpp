#include "mainwindow/UserLibrarySeeding.h"

#include <filesystem>
#include <string>

#include "base/GeneralHelpers.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/Folders.h"

namespace veltrik {

void SeedUserLibraries()
{
    namespace fs = std::filesystem;
    std::string folder;
    GetConnectionDataFolder(folder);
    if (folder.empty())
        return;
    if (folder.back() != '/')
        folder += '/';
    struct TSeed {
        const char* Shipped;
        const char* User;
    };
    for (const TSeed& seed : {TSeed{"Material_Library.mvm", "User_Material_Library.mvm"},
                              TSeed{"Section_Library.mvl", "User_Section_Library.mvl"}}) {
        std::error_code ec;
        const std::string user = folder + seed.User, shipped = ProgramFolder() + seed.Shipped;
        if (!fs::exists(user, ec) && fs::is_regular_file(shipped, ec))
            CopyFileContents(shipped, user);
    }
}

} // namespace veltrik
