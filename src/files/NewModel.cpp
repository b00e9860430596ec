#include "files/NewModel.h"

#include <algorithm>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "files/PreferenceDefaults.h"
#include "files/ProjectFileGuard.h"
#include "files/ReportSettings.h"
#include "files/StructureCaptions.h"
#include "library/UsedNames.h"
#include "model/AsciiText.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TDataLastengroepen.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

// Indexed text 300/1: the name of a new project.
constexpr int kNewProjectList = 300;
constexpr int kNewProjectIndex = 1;

// Every two snow groups (4, 5) and every two wind groups (6..9) exclude each other; each pair once,
// under its smaller number.
constexpr int32_t kDefaultIncompatiblePairs[][2] = {{4, 5}, {6, 7}, {6, 8}, {6, 9}, {7, 8}, {7, 9}, {8, 9}};

void ReduceToFirstStructure()
{
    TGeometryCollection& project = GetGeometryCollection();
    if (project.Count() < 1)
        return;
    project.SwitchTo(1, false);
    // From the last down to the second: the live structure 1 is never deleted.
    for (int32_t i = project.Count(); i >= 2; --i)
        project.DeleteStructure(i);
    StructureWindowFactory().Cascade();
    if (TGeometry* first = project.GetGeometry(1)) {
        first->SetName(DefaultStructureName(1));
        first->StructureKind = SingleStructure;
    }
}

void FreeLiveRecords()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeModelNodeLoadChain(n, g);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeModelBarLoadChain(b, g);
    for (int32_t n = 1; n <= UndoNodeCount; ++n)
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeUndoNodeLoadChain(n, g);
    for (int32_t b = 1; b <= UndoBarCount; ++b)
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeUndoBarLoadChain(b, g);
    // The records themselves (live and undo); all four counts become 0.
    FreeModelTables();
}

// The load groups of a new project: the defaults of the code family in force, whatever the project
// before held, as the command that makes the combinations anew sets them (the family's tables and kinds,
// then the names of the language and the factors of the building type). So the project at start-up,
// after New and a new project saved and opened again have the same load groups. The load-group pairs
// are left to the caller.
void ResetNewProjectLoadGroups()
{
    TDataLastengroepen pairs;
    if (AnalyseModel)
        pairs.Assign(AnalyseModel->LoadGroupPairs());
    ResetLoadGroupDefaults();
    InitLoadGroupDefaults(Instellingen ? Instellingen->BuildingType : 1, nullptr);
    MassFactors.fill(1.0);
    MassExcluded.fill(0);
    RefreshLoadGroupDisplayFlags();
    if (AnalyseModel)
        AnalyseModel->LoadGroupPairs().Assign(pairs);
}

} // namespace

void FreeModelNodeLoadChain(int32_t Node, int32_t Group)
{
    if (Node >= 1 && Node <= NodeCount && NodeTable[Node])
        NodeTable[Node]->ClearChain(Group);
}

void FreeModelBarLoadChain(int32_t Bar, int32_t Group)
{
    MainWindowLink().RemoveCraneRunwayPath(Bar, Group);
    if (Bar >= 1 && Bar <= BarCount && BarTable[Bar])
        BarTable[Bar]->ClearChain(Group);
}

void FreeUndoNodeLoadChain(int32_t Node, int32_t Group)
{
    if (Node >= 1 && Node <= UndoNodeCount && UndoNodeTable[Node])
        UndoNodeTable[Node]->ClearChain(Group);
}

void FreeUndoBarLoadChain(int32_t Bar, int32_t Group)
{
    if (Bar >= 1 && Bar <= UndoBarCount && UndoBarTable[Bar])
        UndoBarTable[Bar]->ClearChain(Group);
}

void AddToRecentFiles(const std::string& FileName)
{
    const auto known = std::find_if(RecentFiles.begin(), RecentFiles.end(),
                                    [&](const std::string& name) { return SameTextAscii(name, FileName); });
    if (known != RecentFiles.end())
        std::rotate(RecentFiles.begin(), known, known + 1);
    else if (FileExists(FileName))
        RecentFiles.insert(RecentFiles.begin(), FileName);
    FileMenuLink().RebuildRecentFileMenu();
}

void FreeModelTables(bool SkipRecentFile)
{
    ReduceToFirstStructure();
    ProjectReportOptions.StructureSelection.clear();
    if (!SkipRecentFile)
        AddToRecentFiles(CurrentFileName);
    DiscardResults(-1, -1);
    FreeLiveRecords();
    MemberDesignSettings.MemberGroupCount = 0;
    // The remaining structure's stored copy still holds the old model; the structure check reads the
    // stored copies, so it must see the empty one.
    if (TGeometry* live = GetGeometryCollection().ActiveGeometry())
        live->StoreFromModel();
    MainWindowLink().RebuildUsedSectionsMenu();
    MainWindowLink().RebuildUsedMaterialsMenu();
}

void ResetModelState()
{
    IFileMenuLink& menu = FileMenuLink();
    IMainWindowLink& window = MainWindowLink();

    ModelChanged = false;
    ViewChangedSinceSave = false;
    menu.SetSaveItemEnabled(false);
    HasFileName = false;
    CurrentFileName = GetIndexedText(kNewProjectList, kNewProjectIndex);

    UndoAvailable = 0;
    UndoStepTaken = 0;
    // Normally FreeModelTables(bool) has emptied the tables already; records left over are freed here
    // rather than forgotten with their counts.
    FreeModelTables();
    MemberDesignSettings.MemberGroupCount = 0;
    std::fill(std::begin(SelectedNodeCounts), std::end(SelectedNodeCounts), 0);
    std::fill(std::begin(SelectedBarCounts), std::end(SelectedBarCounts), 0);
    UndoActionCode = 0;
    SaveUndoSnapshot(); // with action 0: only resets the undo menu item and buttons

    window.RebuildUsedMaterialsMenu();
    window.RebuildUsedSectionsMenu();
    ClearUsedNames();

    menu.ShowFirstStep();
    menu.RefreshMenuCheckMarks();
    menu.UpdateMainFormControls();
    UpdateStructureCaptions();
    menu.RefreshDataWindow();
    menu.RefreshResultsTable();

    ResultsAvailable = false;
    ResultsSecondOrder = false;
    // The new project starts with nothing of the one before: no results of any kind, no modal damping and
    // no combinations. The remaining structure shares the live list, so it is emptied with it.
    if (ModelResults)
        ModelResults->Clear(ClearResults | ClearCombinations, false, true, true);

    ResetNewProjectLoadGroups();
    if (AnalyseModel) {
        const bool keepPairs = Instellingen && Instellingen->KeepLoadGroupPairs != 0;
        AnalyseModel->Clear(keepPairs);
        for (const auto& pair : kDefaultIncompatiblePairs)
            AnalyseModel->LoadGroupPairs().AddPair(pair[0], pair[1]);
    }

    StructureWindowFactory().Cascade();
    ProjectReportOptions.StructureSelection.clear();
}

void LeaveProjectForNew()
{
    FreeModelTables(false);
    ResetModelState();
    // The file is no longer open here: a second copy may open it without being told it is in use.
    ForgetProjectFile();
}

} // namespace veltrik
