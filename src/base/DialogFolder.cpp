#include "base/DialogFolder.h"

#include "platform/TIniFile.h"

namespace veltrik {

namespace {
// "OpenDialog1" and "SaveDialog1" both become "Dialog1".
constexpr size_t kDialogPrefixLength = 4;
} // namespace

std::string DialogFolderKey(const std::string& Key, const std::string& OwnerName, const std::string& DialogName)
{
    if (!Key.empty())
        return Key;
    return OwnerName + "/" + (DialogName.size() > kDialogPrefixLength ? DialogName.substr(kDialogPrefixLength) : "");
}

void SaveDialogFolder(const std::string& IniFileName, const std::string& Section, const std::string& Key,
                      const std::string& OwnerName, const std::string& DialogName, const std::string& ChosenFile)
{
    const size_t slash = ChosenFile.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : ChosenFile.substr(0, slash + 1);
    TIniFile(IniFileName).WriteString(Section, DialogFolderKey(Key, OwnerName, DialogName), folder);
}

std::string LoadDialogFolder(const std::string& IniFileName, const std::string& Section, const std::string& Key,
                             const std::string& OwnerName, const std::string& DialogName,
                             const std::string& CurrentFolder)
{
    return TIniFile(IniFileName).ReadString(Section, DialogFolderKey(Key, OwnerName, DialogName), CurrentFolder);
}

} // namespace veltrik
