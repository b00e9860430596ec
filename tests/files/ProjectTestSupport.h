#pragma once
// Projects for the tests of the project file and the file commands: a fixture that starts every test from
// an empty one-structure project with a private preference folder, structures of a recognisable shape, and
// a description of every structure of the project to compare before and after.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileTestHelpers.h"
#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "files/FileCommandSettings.h"
#include "files/ImportExportCommands.h"
#include "files/ModelBlock.h"
#include "model/ModelBlockSettings.h"
#include "files/PreferenceDefaults.h"
#include "files/ProjectFile.h"
#include "files/ReportSettings.h"
#include "library/LibraryFiles.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik::test {

// What tells one structure of a project from another.
struct TStructureShape {
    std::string Name;
    int32_t Nodes = 0;
    int32_t Bars = 0;
    int32_t Kind = 0;
    int32_t RepeatCount = 0;
    double LastX = 0;
    bool operator==(const TStructureShape&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TStructureShape& s)
{
    return os << s.Name << " nodes " << s.Nodes << " bars " << s.Bars << " kind " << s.Kind << " repeat "
              << s.RepeatCount << " last x " << s.LastX;
}

// Adds Nodes nodes in a row along x (at spacing 1.5 m, starting at Start) joined by bars.
inline void AddRowToLiveModel(int32_t nodes, double start)
{
    const int32_t first = NodeCount + 1;
    for (int32_t i = 0; i < nodes; ++i)
        AddModelNode(start + 1.5 * i, 0.0, 0.0);
    for (int32_t i = first; i < NodeCount; ++i)
        AppendBarRecord(i, i + 1);
}

class TProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(Dir.File("pref"));
        PreferenceFolder = Dir.File("pref/");
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        // No library named by an earlier test of the same program: a material library some code made in
        // the working folder would otherwise take part in what this test reads and saves.
        ResetLibraryFiles();
        ResetAll();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        ResetStructureModel();
        FinalizeStructureModel();
        ResetLanguageTable();
        ClearPreferenceFolder();
    }
    static void ResetAll()
    {
        FreeProjectStructures();
        ResetStructureModel();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ResetReportSettings();
        ResetFileState();
        ResetFileCommandSettings();
        ResetImportExportCommands();
        CurrentLoadGroup = 1;
        MemberChecksDone = false;
        ModelJustRead = false;
        ResultsAvailable = false;
        InitProjectStructures();
        // The load-group tables a program start gives: reading a project ends with them.
        ResetLoadGroupDefaults();
    }

    // Structures 1..Count: structure k has k + 1 nodes and k bars, name "Structure k", kind 1 + (k - 1) % 3
    // and repeat count k + 1; structure Active is live at the end.
    static void BuildProject(int32_t count, int32_t active)
    {
        TGeometryCollection& project = GetGeometryCollection();
        for (int32_t k = 1; k <= count; ++k) {
            if (k > 1)
                project.AddStructure("Structure " + std::to_string(k));
            AddRowToLiveModel(k + 1, 10.0 * k);
            project.ActiveGeometry()->SetName("Structure " + std::to_string(k));
            project.ActiveGeometry()->StructureKind = 1 + (k - 1) % 3;
            project.ActiveGeometry()->RepeatCount = k + 1;
        }
        project.SwitchTo(active, false);
    }

    // Every structure of the project, each made live in turn; the active one is live again at the end.
    static std::vector<TStructureShape> Shapes()
    {
        TGeometryCollection& project = GetGeometryCollection();
        const int32_t active = project.ActiveIndex();
        std::vector<TStructureShape> shapes;
        for (int32_t i = 1; i <= project.Count(); ++i) {
            project.SwitchTo(i, false);
            TStructureShape s;
            s.Name = project.ActiveGeometry()->GetName();
            s.Nodes = NodeCount;
            s.Bars = BarCount;
            s.Kind = project.ActiveGeometry()->StructureKind;
            s.RepeatCount = project.ActiveGeometry()->RepeatCount;
            s.LastX = NodeCount > 0 ? NodeTable[NodeCount]->X : 0.0;
            shapes.push_back(s);
        }
        if (active >= 1)
            project.SwitchTo(active, false);
        return shapes;
    }

    // Report settings that differ from the defaults in every field the project print block holds.
    static void SetReportSettings()
    {
        for (int k = 0; k < PlotSelectionCount; ++k)
            PlotSelections[k].assign(static_cast<size_t>(k % 4), static_cast<uint8_t>(k % 2));
        GeneralReportOptions.PrintGeometry = 1;
        GeneralReportOptions.Value26 = 77;
        ProjectReportOptions.PrintQuantities = 1;
        ProjectReportOptions.PrintReinforcementSketch = 1;
        ProjectReportOptions.StructureSelection = {1, 0, 1};
        PrintDisplayOptions[3] = 9;
        PageMargins = {20, 15, 25, 10};
        PageHeader.Fields[1].Used = 1;
        PageHeader.Fields[1].Kind = 2;
        PageFooter.Fields[2].Kind = 3;
        PageFooter.Fields[2].FirstPage = 4;
        AdvancedHeaderLines = {"Line one", "Line two"};
        UseAdvancedHeader = true;
        AdvancedFooterLines = {"Footer"};
        UseAdvancedFooter = true;
        ReportFontIndex = 3;
        ReportFontSize = 11;
    }

    // Writes the project with WriteProjectContainer into Name and returns the path.
    std::string WriteProject(const std::string& name, bool withResults = false)
    {
        BlockFile F;
        F.OpenWrite(Dir.File(name));
        WriteProjectContainer(F, withResults);
        F.Close();
        return Dir.File(name);
    }

    TTempFolder Dir;
    TRecordingMessageUi Ui;
};

// The project fixture for tests that drive the commands through the program windows: none is left from an
// earlier test, and none is left behind.
class TProjectWindowsFixture : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ResetProgramWindows();
    }
    void TearDown() override
    {
        ResetProgramWindows();
        TProjectFixture::TearDown();
    }
};

} // namespace veltrik::test
