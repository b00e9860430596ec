// The ledger of saved project files: what an engineer must find again after a save and a reopen, printed
// one fact a line so that two files (or one file before and after a walk) compare with diff. Per structure:
// its name and kind, every node with its coordinates and supports, every bar with its nodes, section,
// hinges, member, material and buckling lengths, the loads of every load group (count and values), the load
// groups with their names, factors, kinds, masses and signals, the combinations with their factors (and the
// time functions of the dynamic ones, the parameters of the spectrum ones), and whether results and check
// results came with it (check results a file opens with count as checks, as the program shows them).
//
//   veltrik-ledger FILE...      exit 1 when a file cannot be read

#include <filesystem>
#include <iostream>
#include <string>

#include "LedgerText.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "files/FileCommandSettings.h"
#include "files/ImportExportCommands.h"
#include "files/OpenCommands.h"
#include "files/PreferenceDefaults.h"
#include "library/LibraryFiles.h"
#include "model/FileState.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/LoadGroupUserInput.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

// The kinds, masses and links of the load groups of a new project, against which a file's are told.
TLoadGroupUserInput NewProjectInput;

bool PrintLedger(const std::string& FileName, std::ostream& os)
{
    FreeProjectStructures();
    ResetStructureModel();
    ResetFileState();
    ResetFileCommandSettings();
    ResetImportExportCommands();
    MemberChecksDone = false;
    ResultsAvailable = false;
    InitProjectStructures();
    ResetLoadGroupDefaults();
    NewProjectInput = TakeLoadGroupUserInput();
    if (!LoadProjectFile(FileName))
        return false;
    os << "project " << std::filesystem::path(FileName).filename().string() << "\n";
    TGeometryCollection& project = GetGeometryCollection();
    const int32_t active = project.ActiveIndex();
    os << "structures " << project.Count() << ", active " << active << "\n";
    for (int32_t i = 1; i <= project.Count(); ++i) {
        project.SwitchTo(i, false);
        os << "structure " << i << " \"" << project.ActiveGeometry()->GetName() << "\" kind "
           << project.ActiveGeometry()->StructureKind << "\n";
        ledger::PrintStructureLedger(os, NewProjectInput);
    }
    return true;
}

} // namespace
} // namespace veltrik

int main(int argc, char** argv)
{
    using namespace veltrik;
    if (argc < 2) {
        std::cerr << "usage: veltrik-ledger FILE...\n";
        return 2;
    }
    const std::string home = MakeTempFolder("ledger-");
    setenv("XDG_CONFIG_HOME", (home + "config").c_str(), 1);
    SetProgramFolder(VELTRIK_DATA);
    std::filesystem::create_directories(home + "pref");
    PreferenceFolder = home + "pref/";
    LanguageTableFileName = DefaultLanguageTableFileName();
    LoadLanguageTable();
    CurrentLanguage = lngEnglish;
    ResetLibraryFiles();
    InitializeStructureModel();
    int status = 0;
    for (int i = 1; i < argc; ++i)
        if (!PrintLedger(argv[i], std::cout)) {
            std::cerr << argv[i] << ": cannot be read\n";
            status = 1;
        }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return status;
}
