#include "files/ProjectFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ProjectTestSupport.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "files/ProjectReadProgress.h"
#include "base/LanguageTable.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadGroupUserInput.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "report/TScreensettings.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultaten.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/StationDesign.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::TStructureShape;
using test::WriteAll;

class ProjectFile : public test::TProjectFixture {
protected:
    // The project reduced to one empty structure, as the open commands leave it before reading; the
    // report settings stay.
    static void EmptyProject()
    {
        FreeProjectStructures();
        ResetStructureModel();
        InitProjectStructures();
    }
    static TProjectReadResult ReadProject(const std::string& path, bool noRecalculation = false, bool preview = false)
    {
        BlockFile F;
        F.OpenRead(path);
        return ReadProjectContainer(F, noRecalculation, preview);
    }

    // The print block field by field in the order of the format, without the project options' last byte
    // for containers older than 105.
    static void WriteHandBuiltPrintBlock(BlockFile& F, int32_t V, const std::string& scratch)
    {
        for (const auto& a : PlotSelections)
            WriteIntegerToFile(F, static_cast<int32_t>(a.size()));
        for (const auto& a : PlotSelections)
            for (uint8_t b : a)
                WriteByteToFile(F, b);
        WriteGeneralReportOptions(F, GeneralReportOptions, false);
        {
            BlockFile s;
            s.OpenWrite(scratch);
            WriteProjectReportOptions(s, ProjectReportOptions);
            s.Close();
            std::string bytes = ReadAll(scratch);
            if (V < 105)
                bytes.pop_back();
            F.WriteExact(bytes.data(), static_cast<int64_t>(bytes.size()));
        }
        F.WriteExact(PrintDisplayOptions.data(), DisplayOptionBytes);
        for (int32_t m : PageMargins)
            WriteIntegerToFile(F, m);
        F.WriteExact(&PageHeader, 804);
        F.WriteExact(&PageFooter, 804);
        WriteIntegerToFile(F, static_cast<int32_t>(AdvancedHeaderLines.size()));
        for (const auto& l : AdvancedHeaderLines)
            WriteStringToFile(F, l);
        WriteBooleanToFile(F, UseAdvancedHeader);
        WriteIntegerToFile(F, static_cast<int32_t>(AdvancedFooterLines.size()));
        for (const auto& l : AdvancedFooterLines)
            WriteStringToFile(F, l);
        WriteBooleanToFile(F, UseAdvancedFooter);
        WriteIntegerToFile(F, ReportFontIndex);
        WriteIntegerToFile(F, ReportFontSize);
    }

    // A container of version V holding Count one-structure records (structure k: k nodes starting at x =
    // k, named "S k", kind block with repeat count k) and, from version 102, the print block of the
    // report settings in force.
    std::string WriteHandBuilt(const std::string& name, int32_t V, int32_t count, int32_t active,
                               bool withMassBlock = false, bool withPeaksBlock = false)
    {
        BlockFile F;
        F.OpenWrite(Dir.File(name));
        WriteIntegerToFile(F, V);
        WriteIntegerToFile(F, count);
        WriteIntegerToFile(F, active);
        for (int32_t k = 1; k <= count; ++k) {
            FreeModelTables();
            test::AddRowToLiveModel(k, k);
            WriteModelBlock(F, false, true);
            WriteStringToFile(F, "S " + std::to_string(k));
            if (V > 100) {
                TScreensettings settings;
                settings.SetLineCount(1);
                settings.SetLine(1, "mark-up " + std::to_string(k));
                settings.WriteToFile(F);
                TGeometry kind(true);
                kind.StructureKind = RepeatingStructure;
                kind.RepeatCount = k;
                kind.WriteDesignSettings(F);
            }
        }
        FreeModelTables();
        if (V >= 102)
            WriteHandBuiltPrintBlock(F, V, Dir.File("scratch"));
        if (withMassBlock) {
            // "LGMS", 51 groups, the factors of a new model (1.0 = 00 00 00 00 00 00 F0 3F), nothing left out.
            F.WriteExact("LGMS", 4);
            WriteIntegerToFile(F, 51);
            const std::string one("\0\0\0\0\0\0\xF0\x3F", 8);
            for (int g = 0; g < 51; ++g)
                F.WriteExact(one.data(), 8);
            const std::string none(51, '\0');
            F.WriteExact(none.data(), 51);
        }
        if (withPeaksBlock) {
            // "ENPK", the structures, and per structure no series in the load cases, the combinations and
            // the limit states (a structure without results keeps no envelope peaks).
            F.WriteExact("ENPK", 4);
            WriteIntegerToFile(F, count);
            for (int32_t k = 1; k <= count; ++k)
                for (int collection = 0; collection < 3; ++collection)
                    WriteIntegerToFile(F, 0);
        }
        F.Close();
        return Dir.File(name);
    }
};

TEST_F(ProjectFile, ThreeStructuresRoundTripWithTheirNamesKindsActiveStructureAndReportSettings)
{
    BuildProject(3, 2);
    SetReportSettings();
    const std::vector<TStructureShape> before = Shapes();
    ASSERT_EQ(before.size(), 3u);
    const std::string path = WriteProject("p.hqx");
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);

    const auto plots = PlotSelections;
    const auto general = GeneralReportOptions;
    const auto projectOptions = ProjectReportOptions;
    const auto headerLines = AdvancedHeaderLines;
    ResetReportSettings();
    ReportFontIndex = 1;
    ReportFontSize = 8;
    EmptyProject();

    EXPECT_EQ(ReadProject(path), TProjectReadResult::Read);
    EXPECT_TRUE(ModelJustRead);
    EXPECT_EQ(GetGeometryCollection().Count(), 3);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    EXPECT_EQ(NodeCount, 3); // structure 2 is live
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(PlotSelections, plots);
    EXPECT_EQ(GeneralReportOptions, general);
    EXPECT_EQ(ProjectReportOptions, projectOptions);
    EXPECT_EQ(PageMargins, (std::array<int32_t, 4>{20, 15, 25, 10}));
    EXPECT_EQ(PageFooter.Fields[2].FirstPage, 4);
    EXPECT_EQ(AdvancedHeaderLines, headerLines);
    EXPECT_TRUE(UseAdvancedFooter);
    // The report font in force stays, whatever the file holds.
    EXPECT_EQ(ReportFontIndex, 1);
    EXPECT_EQ(ReportFontSize, 8);

    // Read and written again, the project gives the same bytes (a first read brings the settings that a
    // program start installs; the report font is the one in force).
    ReportFontIndex = 3;
    ReportFontSize = 11;
    const std::string once = ReadAll(WriteProject("once.hqx"));
    EmptyProject();
    ReadProject(Dir.File("once.hqx"));
    const std::string twice = ReadAll(WriteProject("twice.hqx"));
    EXPECT_EQ(twice.size(), once.size());
    EXPECT_EQ(std::mismatch(twice.begin(), twice.end(), once.begin(), once.end()).first - twice.begin(),
              static_cast<std::ptrdiff_t>(twice.size()));
}

TEST_F(ProjectFile, TheWriterFollowsTheFormatFieldByField)
{
    SetReportSettings();
    ResetMassSettings();
    const std::string handBuilt = WriteHandBuilt("hand.hqx", 107, 1, 1, true, true);
    // The same single structure built live and written by the writer.
    test::AddRowToLiveModel(1, 1);
    GetGeometryCollection().ActiveGeometry()->SetName("S 1");
    GetGeometryCollection().ActiveGeometry()->StructureKind = RepeatingStructure;
    GetGeometryCollection().ActiveGeometry()->RepeatCount = 1;
    GetGeometryCollection().ActiveWindow()->GetScreensettings().SetLineCount(1);
    GetGeometryCollection().ActiveWindow()->GetScreensettings().SetLine(1, "mark-up 1");
    const std::string written = ReadAll(WriteProject("written.hqx"));
    EXPECT_EQ(written, ReadAll(handBuilt));
    EXPECT_EQ(written.substr(0, 12), std::string("\x6B\0\0\0\x01\0\0\0\x01\0\0\0", 12));
}

TEST_F(ProjectFile, OlderContainersReadAsTheirVersionGives)
{
    struct TCase {
        int32_t Version;
        bool HasStructureBlocks;
        bool HasPrintBlock;
        bool HasSketchByte;
    };
    const TCase cases[] = {
        {100, false, false, false}, {101, true, false, false}, {102, true, true, false}, {104, true, true, false},
        {105, true, true, true},    {107, true, true, true},
        // A newer version is refused (ANewerContainerIsRefusedByItsVersion).
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Version);
        ResetAll();
        SetReportSettings();
        const std::string path = WriteHandBuilt("v.hqx", c.Version, 2, 2);
        ResetReportSettings();
        ProjectReportOptions.PrintReinforcementSketch = 7;
        EmptyProject();
        EXPECT_EQ(ReadProject(path), TProjectReadResult::Read);
        const auto shapes = Shapes();
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[1].Name, "S 2");
        EXPECT_EQ(shapes[1].Nodes, 2);
        EXPECT_EQ(shapes[1].Kind, c.HasStructureBlocks ? RepeatingStructure : SingleStructure);
        EXPECT_EQ(GetGeometryCollection().GetWindow(2)->GetScreensettings().LineCount(), c.HasStructureBlocks ? 1 : 0);
        EXPECT_EQ(PageMargins[0], c.HasPrintBlock ? 20 : 0);
        EXPECT_EQ(ProjectReportOptions.PrintReinforcementSketch, c.HasSketchByte ? 1 : 7);
    }
}

TEST_F(ProjectFile, MoreThanTwentyStructuresReadTheFirstTwentyAndNotThePrintBlock)
{
    SetReportSettings();
    const std::string path = WriteHandBuilt("many.hqx", 107, 25, 23);
    ResetReportSettings();
    EmptyProject();
    EXPECT_EQ(ReadProject(path), TProjectReadResult::Read);
    EXPECT_EQ(GetGeometryCollection().Count(), MaxStructures);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), MaxStructures);
    EXPECT_EQ(NodeCount, 20);
    EXPECT_EQ(PageMargins[0], 0); // the report settings in force stay
}

TEST_F(ProjectFile, AnActiveNumberOutsideTheStructuresLeavesTheLastReadOneLive)
{
    for (int32_t active : {0, -3, 4}) {
        SCOPED_TRACE(active);
        ResetAll();
        const std::string path = WriteHandBuilt("a.hqx", 107, 3, active);
        EmptyProject();
        ReadProject(path);
        EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 3);
        EXPECT_EQ(NodeCount, 3);
    }
}

TEST_F(ProjectFile, PreviewReadsTheFirstStructureOnlyWithoutNameOrBlocks)
{
    SetReportSettings();
    const std::string path = WriteHandBuilt("p.hqx", 107, 3, 3);
    ResetReportSettings();
    EmptyProject();
    const std::string defaultName = GetGeometryCollection().ActiveGeometry()->GetName();
    EXPECT_EQ(ReadProject(path, true, true), TProjectReadResult::Read);
    EXPECT_EQ(GetGeometryCollection().Count(), 1);
    EXPECT_EQ(NodeCount, 1);
    EXPECT_EQ(GetGeometryCollection().ActiveGeometry()->GetName(), defaultName);
    EXPECT_EQ(GetGeometryCollection().ActiveGeometry()->StructureKind, SingleStructure);
    EXPECT_EQ(PageMargins[0], 0);
}

TEST_F(ProjectFile, CountsTheFileCannotHoldAreRefusedBeforeAnythingIsRead)
{
    const std::string good = WriteHandBuilt("g.hqx", 107, 2, 1);
    const std::string bytes = ReadAll(good);
    for (int32_t count : {-1, 1000000, INT32_MAX}) {
        SCOPED_TRACE(count);
        std::string bad = bytes;
        std::memcpy(bad.data() + 4, &count, 4);
        WriteAll(Dir.File("bad.hqx"), bad);
        EmptyProject();
        // Said as damage at the byte behind the count.
        try {
            ReadProject(Dir.File("bad.hqx"));
            ADD_FAILURE() << "the count was taken";
        } catch (const EModelBlockError& e) {
            EXPECT_EQ(std::string(e.what()), MessageText(mtxProjectCountBeyondFile, {Dir.File("bad.hqx"), "12"}));
        }
        EXPECT_EQ(GetGeometryCollection().Count(), 1);
        EXPECT_EQ(NodeCount, 0);
    }
}

TEST_F(ProjectFile, ATruncatedOrRefusedStructureEndsTheReadWithAnError)
{
    const std::string bytes = ReadAll(WriteHandBuilt("g.hqx", 107, 3, 1));
    // Cut inside the second structure's model block, inside its name, and behind all structures.
    for (size_t keep : {bytes.size() / 2, size_t{12 + 300}, size_t{40}}) {
        SCOPED_TRACE(keep);
        WriteAll(Dir.File("cut.hqx"), bytes.substr(0, keep));
        EmptyProject();
        Ui.Clear();
        EXPECT_ANY_THROW(ReadProject(Dir.File("cut.hqx")));
    }
    // A model block of a newer program is refused with its own message.
    std::string newer = bytes;
    const int16_t version = FileVersion + 1;
    std::memcpy(newer.data() + 12 + 256, &version, 2);
    WriteAll(Dir.File("newer.hqx"), newer);
    EmptyProject();
    Ui.Clear();
    // The open commands show the text in their one message about the failed read.
    try {
        ReadProject(Dir.File("newer.hqx"));
        ADD_FAILURE() << "the newer block was read";
    } catch (const EModelBlockError& e) {
        EXPECT_EQ(std::string(e.what()), ReaderText(rtNewerVersion, {Dir.File("newer.hqx"), std::to_string(version)}));
    }
    EXPECT_TRUE(Ui.Shown.empty());
}

TEST_F(ProjectFile, APrintBlockCutShortIsShownAndLeavesTheReportSettingsAsTheyWere)
{
    SetReportSettings();
    const std::string bytes = ReadAll(WriteHandBuilt("g.hqx", 107, 2, 2));
    ResetReportSettings();
    PageMargins = {1, 2, 3, 4};
    WriteAll(Dir.File("cut.hqx"), bytes.substr(0, bytes.size() - 6));
    EmptyProject();
    Ui.Clear();
    EXPECT_EQ(ReadProject(Dir.File("cut.hqx")), TProjectReadResult::Read);
    EXPECT_EQ(GetGeometryCollection().Count(), 2);
    EXPECT_EQ(PageMargins, (std::array<int32_t, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(PlotSelections[1].empty());
    EXPECT_FALSE(Ui.Shown.empty());

    // A plot-selection length beyond the file fails the block before anything is allocated.
    BlockFile F;
    F.OpenWrite(Dir.File("lengths"));
    WriteIntegerToFile(F, 0x7FFFFFF0);
    F.Close();
    F.OpenRead(Dir.File("lengths"));
    EXPECT_FALSE(ReadProjectPrintBlock(F, 107));
}

// Structures saved without results have none to discard: the factor test says nothing of them.
TEST_F(ProjectFile, FirstLoadGroupWithoutFactorsSaysNothingOfResultsNeverSaved)
{
    for (int f = 0; f < LoadGroupDefaultTableCount; ++f)
        FillLoadGroupRecord(LoadGroupDefaultTables[f][0], "G", 0, 0, 0, 0, 0, 0, 0);
    // The live table follows from the family tables read.
    const std::string zero = WriteHandBuilt("z.hqx", 107, 3, 1);
    EmptyProject();
    Ui.Clear();
    ReadProject(zero);
    EXPECT_FALSE(Ui.WasShown(994));
    EXPECT_FALSE(ResultsAvailable);

    // Without recalculation (the preview) nothing is said.
    EmptyProject();
    Ui.Clear();
    ReadProject(zero, true, false);
    EXPECT_FALSE(Ui.WasShown(994));
}

TEST(ProjectReadProgress, CaptionLabelAndBarsFollowTheSteps)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = lngDutch;
    TProjectReadProgress p;
    p.Start(3);
    EXPECT_EQ(p.Caption, "Inlezen bestand");
    EXPECT_EQ(p.Label, "Inlezen structuur 0 van 3");
    EXPECT_EQ(p.Bar1Max, 3);
    p.Step(2);
    EXPECT_EQ(p.Label, "Inlezen structuur 2 van 3");
    EXPECT_EQ(p.Bar1Position, 1);
    p.SetSubProgress(40, "ignored");
    p.SetSubProgress(-1, "ignored");
    EXPECT_EQ(p.Bar2Position, 40);
    EXPECT_EQ(p.Repaints, 3);
    EXPECT_EQ(FormatStructureCount("%d of %s, 100%", 4, 9), "4 of 9, 100%");
    ResetLanguageTable();
}

} // namespace
} // namespace veltrik

#include "ModelBlockTestSupport.h"

namespace veltrik {
namespace {

// Each structure keeps its own sections, loads and design types through a save and an open: the sections
// travel in the analysis model of each structure's window, the loads and design types in its snapshot.
TEST_F(ProjectFile, EachStructureKeepsItsSectionsLoadsAndDesignTypes)
{
    TGeometryCollection* project = &GetGeometryCollection();
    test::BuildSampleModel();
    project->ActiveGeometry()->SetName("Hall");
    project->AddStructure("Canopy");
    test::AddRowToLiveModel(3, 0.0);
    for (int32_t b = 1; b <= BarCount; ++b) {
        test::SetSteelSection(*BarTable[b], 4, 200);
        AnalyseModel->BarSection(b, true, false);
    }
    AppendToChain(BarTable[2]->LoadChain[1], test::BarItem('z', -7.5, 0));
    TDesignTypeRecord rafters{};
    rafters.Name[0] = 7;
    std::memcpy(rafters.Name + 1, "Rafters", 7);
    rafters.TypeNumber = 3;
    MemberDesignSettings.DesignTypes = {rafters};
    project->SwitchTo(1, false);

    const std::string path = WriteProject("two.hqx");
    EmptyProject(); // a new collection
    ASSERT_EQ(ReadProject(path), TProjectReadResult::Read);
    project = &GetGeometryCollection();
    ASSERT_EQ(project->Count(), 2);

    project->SwitchTo(1, false);
    EXPECT_EQ(project->ActiveGeometry()->GetName(), "Hall");
    ASSERT_EQ(BarCount, 3);
    ASSERT_NE(BarTable[1]->SectionObject, nullptr);
    EXPECT_EQ(BarTable[1]->SectionObject->GetName(), "IPE 300");
    EXPECT_EQ(BarTable[2]->SectionObject->GetName(), "IPE 200");
    EXPECT_EQ(ChainLength(BarTable[1]->LoadChain[0]), 3);
    EXPECT_EQ(ChainLength(BarTable[3]->LoadChain[44]), 1);
    EXPECT_EQ(ChainLength(NodeTable[2]->LoadChain[0]), 2);
    ASSERT_EQ(MemberDesignSettings.DesignTypes.size(), 2u);
    EXPECT_EQ(MemberDesignSettings.DesignTypes[1].TypeNumber, 2);

    project->SwitchTo(2, false);
    EXPECT_EQ(project->ActiveGeometry()->GetName(), "Canopy");
    ASSERT_EQ(BarCount, 2);
    for (int32_t b = 1; b <= BarCount; ++b) {
        ASSERT_NE(BarTable[b]->SectionObject, nullptr);
        EXPECT_EQ(BarTable[b]->SectionObject->GetName(), "IPE 200");
    }
    EXPECT_EQ(ChainLength(BarTable[1]->LoadChain[1]), 0);
    ASSERT_EQ(ChainLength(BarTable[2]->LoadChain[1]), 1);
    EXPECT_EQ(Real48ToDouble(BarTable[2]->LoadChain[1]->Value1), -7.5);
    ASSERT_EQ(MemberDesignSettings.DesignTypes.size(), 1u);
    EXPECT_EQ(MemberDesignSettings.DesignTypes[0].TypeNumber, 3);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// One combination series for the live structure, every value Value.
void GiveLiveStructureResults(double Value)
{
    auto series = std::make_unique<TResultatenReeks>("Combination " + std::to_string(Value), false);
    series->SetBarCount(BarCount);
    series->SetNodeCount(NodeCount);
    for (int32_t b = 1; b <= BarCount; ++b) {
        auto bar = std::make_unique<TResultatenStaaf>();
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            bar->SetN(s, Value);
        series->SetBar(b, std::move(bar));
    }
    TResultaten& results = InitializeModelResults();
    results.CombinationResults().SetCount(1, true);
    results.CombinationResults().SetSeries(1, std::move(series));
    results.SetHasResults();
    ResultsAvailable = true;
}

TEST_F(ProjectFile, EachStructureKeepsItsOwnResultsThroughSwitchesASaveAndAnOpen)
{
    TGeometryCollection& project = GetGeometryCollection();
    test::AddRowToLiveModel(2, 0.0);
    GiveLiveStructureResults(-3.5);
    project.AddStructure("Structure 2");
    test::AddRowToLiveModel(4, 10.0);
    GiveLiveStructureResults(12.25);
    const auto normalForce = [] {
        const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(1, false);
        return series ? series->GetBar(BarCount)->GetN(6) : 0.0;
    };
    project.SwitchTo(1, false);
    EXPECT_EQ(normalForce(), -3.5);
    EXPECT_EQ(CurrentResultSeries, ModelResults->CombinationResults().GetSeries(1, false));
    ASSERT_NE(BarResultBlock(BarCount), nullptr);
    EXPECT_EQ(BarResultBlock(BarCount)[-1 + 6], -3.5);
    project.SwitchTo(2, false);
    EXPECT_EQ(normalForce(), 12.25);

    const std::string path = WriteProject("results.hqx", true);
    EmptyProject();
    FinalizeModelResults();
    ResultsAvailable = false;
    ASSERT_EQ(ReadProject(path, true), TProjectReadResult::Read);
    // Emptying the project made a new list of structures: the reference taken above is gone.
    TGeometryCollection& read = GetGeometryCollection();
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.ActiveIndex(), 2);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(normalForce(), 12.25);
    read.SwitchTo(1, false);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(BarCount, 1);
    EXPECT_EQ(normalForce(), -3.5);
    EXPECT_EQ(BarResultBlock(1)[-1 + 6], -3.5);

    FreeProjectStructures();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ResultsAvailable = false;
}

// Saved results that fail the factor test are discarded on opening, and the message says so once for
// every structure that had them.
TEST_F(ProjectFile, FirstLoadGroupWithoutFactorsDiscardsSavedResultsAndSaysSoOnce)
{
    TGeometryCollection& project = GetGeometryCollection();
    test::AddRowToLiveModel(2, 0.0);
    GiveLiveStructureResults(-3.5);
    project.AddStructure("Structure 2");
    test::AddRowToLiveModel(4, 10.0);
    GiveLiveStructureResults(12.25);
    for (int f = 0; f < LoadGroupDefaultTableCount; ++f)
        FillLoadGroupRecord(LoadGroupDefaultTables[f][0], "G", 0, 0, 0, 0, 0, 0, 0);
    const std::string path = WriteProject("zero-with-results.hqx", true);
    EmptyProject();
    FinalizeModelResults();
    ResultsAvailable = false;
    Ui.Clear();
    ASSERT_EQ(ReadProject(path), TProjectReadResult::Read);
    int shown = 0;
    for (const auto& m : Ui.Shown)
        shown += m.Number == 994;
    EXPECT_EQ(shown, 1);
    TGeometryCollection& read = GetGeometryCollection();
    for (int32_t i = 1; i <= read.Count(); ++i) {
        read.SwitchTo(i, false);
        EXPECT_FALSE(ResultsAvailable) << "structure " << i;
    }

    FreeProjectStructures();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ResultsAvailable = false;
}

// Results whose values no six-byte real holds are damaged: the structure opens without them (and says
// so, naming the file), and the structures behind it are read in step.
TEST_F(ProjectFile, DamagedResultsAreDroppedAndTheStructureOpensWithoutThem)
{
    TGeometryCollection& project = GetGeometryCollection();
    test::AddRowToLiveModel(2, 0.0);
    GiveLiveStructureResults(1e39);
    project.AddStructure("Structure 2");
    test::AddRowToLiveModel(4, 10.0);
    GiveLiveStructureResults(12.25);
    const std::string path = WriteProject("damaged.hqx", true);
    EmptyProject();
    FinalizeModelResults();
    ResultsAvailable = false;
    Ui.Clear();
    ASSERT_EQ(ReadProject(path, true), TProjectReadResult::Read);
    TGeometryCollection& read = GetGeometryCollection();
    ASSERT_EQ(read.Count(), 2);
    EXPECT_TRUE(Ui.TextWasShown(path));
    EXPECT_EQ(Ui.Shown.size(), 1u);
    read.SwitchTo(1, false);
    EXPECT_EQ(BarCount, 1);
    EXPECT_FALSE(ResultsAvailable);
    read.SwitchTo(2, false);
    EXPECT_EQ(BarCount, 3);
    EXPECT_TRUE(ResultsAvailable);
    ASSERT_NE(ModelResults->CombinationResults().GetSeries(1, false), nullptr);
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(1, false)->GetBar(3)->GetN(6), 12.25);

    FreeProjectStructures();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ResultsAvailable = false;
}

// A container of a newer program is refused before anything is read, with its version and the file.
TEST_F(ProjectFile, ANewerContainerIsRefusedByItsVersion)
{
    const std::string good = WriteHandBuilt("g.hqx", 107, 2, 1);
    std::string bytes = ReadAll(good);
    const int32_t newer = 500;
    std::memcpy(bytes.data(), &newer, 4);
    WriteAll(Dir.File("newer.hqx"), bytes);
    EmptyProject();
    try {
        ReadProject(Dir.File("newer.hqx"));
        ADD_FAILURE() << "a newer container was read";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("500"), std::string::npos) << text;
        EXPECT_NE(text.find("newer.hqx"), std::string::npos) << text;
    }
    EXPECT_EQ(GetGeometryCollection().Count(), 1);
    EXPECT_EQ(NodeCount, 0);
    // A "version" no layout has had or could soon have is other bytes (random bytes, a text file): no
    // project, not one of a newer program.
    for (const int32_t other : {100000, 1635761302, -3, 0}) {
        SCOPED_TRACE(other);
        std::memcpy(bytes.data(), &other, 4);
        WriteAll(Dir.File("other.hqx"), bytes);
        EmptyProject();
        try {
            ReadProject(Dir.File("other.hqx"));
            ADD_FAILURE() << "other bytes were read";
        } catch (const EModelBlockError& e) {
            EXPECT_EQ(std::string(e.what()), MessageText(mtxNoProjectFile, {Dir.File("other.hqx")}));
        }
        EXPECT_EQ(NodeCount, 0);
    }
}

// A container that declares no structure is no project: refused before anything is read, with the file
// named, rather than read as an empty project. A packed project file read without unpacking starts so.
TEST_F(ProjectFile, AContainerWithoutAStructureIsRefused)
{
    std::string none = ReadAll(WriteHandBuilt("g.hqx", 107, 1, 1));
    const int32_t zero = 0;
    std::memcpy(none.data() + 4, &zero, 4);
    const std::string packed = ReadAll(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx");
    // The packed file starts with zeros, no version at all: it does not begin as a project does.
    for (const auto& [name, bytes] : {std::pair{"none.hqx", none}, std::pair{"packed.hqx", packed}}) {
        SCOPED_TRACE(name);
        WriteAll(Dir.File(name), bytes);
        EmptyProject();
        try {
            ReadProject(Dir.File(name));
            ADD_FAILURE() << "a container without a structure was read";
        } catch (const EModelBlockError& e) {
            EXPECT_EQ(std::string(e.what()), std::string(name) == "none.hqx"
                                                 ? ReaderText(rtWrongDocument, {Dir.File(name)})
                                                 : MessageText(mtxNoProjectFile, {Dir.File(name)}));
        }
        EXPECT_EQ(GetGeometryCollection().Count(), 1);
        EXPECT_EQ(NodeCount, 0);
    }
}

// The concrete settings typed in and the reinforcement a design run required come back from the file
// after saves with structure switches between them; a reopened project writes the same bytes again.
TEST_F(ProjectFile, ConcreteSettingsAndReinforcementSurviveSwitchesSavesAndAnOpen)
{
    TGeometryCollection& project = GetGeometryCollection();
    test::AddRowToLiveModel(3, 0.0);
    // Two concrete bars (material kind 2, rectangle), both designed.
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        byteimage::Put(bar.Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
        byteimage::Put(bar.Section.Bytes, TFixedSectionRecord::kShape, int16_t{1});
        bar.RebarState = static_cast<uint8_t>(1u << (rebarstate::kDesigned - 1));
    }
    GiveLiveStructureResults(-3.5);
    ModelResults->AllocateWorkArrays(true);
    ReinforcementDesignDone = true;
    const auto steel = [](int32_t b, int row, int s) { return 100.0 * b + 10.0 * (row - 60) + s; };
    const int rows[] = {60, 63, 66, 69, 72, 73};
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int row : rows)
            for (int s = 1; s <= 11; ++s)
                BarResultBlock(b)[11 * row + s - 1] = steel(b, row, s);
    TConcreteSettingValues set = CurrentConcreteSettings();
    set.PartialFactor = 1.2;
    set.Creep = 2.2;
    set.Modulus = 31000;
    set.ShearContribution = 50;
    set.Crack = 1;
    set.LimitRare = false;
    PutConcreteSettings(set);
    project.AddStructure("Structure 2");
    test::AddRowToLiveModel(2, 10.0);

    const std::string first = WriteProject("first.hqx", true);
    project.SwitchTo(1, false);
    project.SwitchTo(2, false);
    const std::string second = WriteProject("second.hqx", true);
    EXPECT_TRUE(ReadAll(first) == ReadAll(second));

    EmptyProject();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ResultsAvailable = ReinforcementDesignDone = false;
    ResetConcreteDesignSettings();
    ASSERT_EQ(ReadProject(second, true), TProjectReadResult::Read);
    TGeometryCollection& read = GetGeometryCollection();
    ASSERT_EQ(read.Count(), 2);
    EXPECT_DOUBLE_EQ(ConcretePartialFactor, 1.5); // structure 2 keeps the defaults
    read.SwitchTo(1, false);
    const TConcreteSettingValues back = CurrentConcreteSettings();
    EXPECT_DOUBLE_EQ(back.PartialFactor, 1.2);
    EXPECT_DOUBLE_EQ(back.Creep, 2.2);
    EXPECT_DOUBLE_EQ(back.Modulus, 31000);
    EXPECT_DOUBLE_EQ(back.ShearContribution, 50);
    EXPECT_EQ(back.Crack, 1);
    EXPECT_FALSE(back.LimitRare);
    EXPECT_DOUBLE_EQ(ConcreteFcd, set.Fck / 1.2);
    EXPECT_TRUE(ReinforcementDesignDone);
    ASSERT_EQ(BarCount, 2);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int row : rows)
            for (int s = 1; s <= 11; ++s)
                ASSERT_EQ(BarResultBlock(b)[11 * row + s - 1], steel(b, row, s)) << b << " " << row << " " << s;
    read.SwitchTo(2, false);
    // Read and written again, the project gives the same bytes (a first read brings the settings that a
    // program start installs).
    const std::string third = WriteProject("third.hqx", true);
    EmptyProject();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ASSERT_EQ(ReadProject(third, true), TProjectReadResult::Read);
    const std::string again = ReadAll(WriteProject("fourth.hqx", true)), before = ReadAll(third);
    EXPECT_EQ(again.size(), before.size());
    const auto differs = std::mismatch(again.begin(), again.end(), before.begin(), before.end());
    EXPECT_EQ(differs.first - again.begin(), static_cast<std::ptrdiff_t>(again.size())) << "first differing byte";

    FreeProjectStructures();
    FinalizeModelResults();
    FreeResultWorkArrays();
    ResultsAvailable = ReinforcementDesignDone = false;
    ResetConcreteDesignSettings();
}

// What the engineer set in the load-group dialog comes back from the file: the names and kinds through
// the family's stored tables, the mass settings through the element behind the print block.
TEST_F(ProjectFile, LoadGroupNamesKindsFlagsAndMassSettingsSurviveASaveAndAnOpen)
{
    BuildProject(1, 1);
    ResetMassSettings();
    const int32_t family = SteelCodeId == 14 ? 5 : SteelCodeId;
    for (LastCC* t : {LoadGroupTable, LoadGroupDefaultTables[family]})
        t[3].SetName("Sneeuw dak");
    LoadGroupKinds[5] = DefaultLoadGroupTypes[family][5] = 5;
    LoadGroupKinds[7] = DefaultLoadGroupTypes[family][7] = 9;
    LoadGroupExcluded[8] = 1;
    MassFactors[5] = 0.3;
    MassExcluded[6] = 1;
    const std::string path = WriteProject("lg.hqx");

    EmptyProject();
    ResetMassSettings();
    LoadGroupKinds[5] = LoadGroupKinds[7] = 1;
    ASSERT_EQ(ReadProject(path), TProjectReadResult::Read);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(LoadGroupKinds[5], 5);
    EXPECT_EQ(LoadGroupKinds[7], 9);
    EXPECT_EQ(LoadGroupExcluded[8], 1);
    EXPECT_EQ(MassFactors[5], 0.3);
    EXPECT_EQ(MassExcluded[6], 1);
    EXPECT_EQ(MassFactors[4], 1.0);
    // Written again, the mass element is the same to the byte; the envelope peaks' element of the one
    // structure without results follows it.
    constexpr size_t kMassBlock = 4 + 4 + 51 * 8 + 51, kPeaksBlock = 4 + 4 + 3 * 4;
    const std::string first = ReadAll(path), again = ReadAll(WriteProject("lg2.hqx"));
    ASSERT_GT(first.size(), kMassBlock + kPeaksBlock);
    EXPECT_EQ(again.substr(again.size() - kMassBlock - kPeaksBlock), first.substr(first.size() - kMassBlock - kPeaksBlock));
    EXPECT_EQ(first.substr(first.size() - kMassBlock - kPeaksBlock, 4), "LGMS");
    EXPECT_EQ(first.substr(first.size() - kPeaksBlock, 4), "ENPK");
    ResetMassSettings();
}

TEST_F(ProjectFile, AFileWithoutMassSettingsReadsWithTheDefaultsAndADamagedOneSaysSo)
{
    const std::string older = WriteHandBuilt("old.hqx", 107, 1, 1);
    MassFactors[5] = 0.3;
    MassExcluded[6] = 1;
    ASSERT_EQ(ReadProject(older), TProjectReadResult::Read);
    EXPECT_EQ(MassFactors[5], 1.0) << "a file of an earlier build: the defaults";
    EXPECT_EQ(MassExcluded[6], 0);
    EXPECT_TRUE(Ui.Shown.empty());

    // A count the element cannot hold.
    std::string bytes = ReadAll(WriteHandBuilt("m.hqx", 107, 1, 1, true));
    const size_t count = bytes.size() - 51 - 51 * 8 - 4;
    bytes[count] = '\x7F';
    WriteAll(Dir.File("bad.hqx"), bytes);
    MassFactors[5] = 0.3;
    EXPECT_EQ(ReadProject(Dir.File("bad.hqx")), TProjectReadResult::Read);
    EXPECT_EQ(MassFactors[5], 1.0);
    EXPECT_TRUE(Ui.TextWasShown("mass factors"));
    ResetMassSettings();
}

// A project saved under EN 1990 and opened again, then the code family switched: the snow and wind groups
// keep their names in every family ("Snow 1" .. "Wind 4", as a new project has them). The defaults that the
// reading installs named them by texts the language file does not hold, and the table of the family
// switched to then gave " 1" .. " 4" to the load palette, the report's load pages and the combination table.
TEST_F(ProjectFile, TheSnowAndWindGroupsKeepTheirNamesWhenTheCodeFamilyChangesAfterAnOpen)
{
    const int savedLanguage = CurrentLanguage;
    CurrentLanguage = lngEnglish;
    LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
    ASSERT_TRUE(LoadLanguageTable());
    ResetNationalCodeDefaults();
    ApplyNationalCodeMode(true, NationalModeEN, -1);
    BuildProject(1, 1);
    const std::string path = WriteProject("en.hqx");
    EmptyProject();
    ASSERT_EQ(ReadProject(path), TProjectReadResult::Read);
    struct TCase {
        const char* Family;
        uint8_t Mode;
    };
    for (const TCase c : {TCase{"ENV", NationalModeENV}, TCase{"NEN", NationalModeNEN}, TCase{"EN", NationalModeEN}}) {
        SCOPED_TRACE(c.Family);
        ApplyNationalCodeMode(true, c.Mode, -1);
        for (const auto& [group, name] : {std::pair{3, "Snow 1"}, std::pair{4, "Snow 2"}, std::pair{5, "Wind 1"},
                                          std::pair{8, "Wind 4"}})
            EXPECT_EQ(LoadGroupTable[group].GetName(), name) << group;
    }
    ResetNationalCodeDefaults();
    CurrentLanguage = savedLanguage;
}

// Whether any static envelope of the live results knows its peaks between stations.
bool LiveEnvelopesKnowPeaks()
{
    if (!ModelResults)
        return false;
    for (const TResultatenLastenReeksen* collection :
         {static_cast<const TResultatenLastenReeksen*>(&ModelResults->LimitStateResults()),
          static_cast<const TResultatenLastenReeksen*>(&ModelResults->CombinationResults())})
        for (int32_t i = 1; i <= collection->Count(); ++i)
            if (const TResultatenReeks* series = collection->GetSeries(i, false); series && series->HasKeptPeaks())
                return true;
    return false;
}

// The envelopes' peaks follow the load-group masses as a tagged element. The analysed portal of the fixture
// opens with them; an element cut short, one for another number of structures and one whose first count
// runs past the file open the project with its results all the same, the envelopes with their stations
// alone (nothing half taken). The fixture's combinations take its imposed load whole, as made while the group
// was of another kind: the copy read gives the group that kind, so that the file's results stand.
TEST_F(ProjectFile, TheEnvelopePeaksElementIsTakenWholeOrNotAtAll)
{
    const std::string fixture = Dir.File("portal-reanalysed.hqx");
    int kindArrays = 0;
    WriteAll(fixture, test::WithImposedLoadAlwaysTogether(
                          ReadAll(std::string(VELTRIK_FIXTURES) + "/portal-reanalysed.hqx"), &kindArrays));
    ASSERT_GT(kindArrays, 0);
    ASSERT_EQ(ReadProject(fixture), TProjectReadResult::Read);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_TRUE(LiveEnvelopesKnowPeaks());
    const std::string bytes = ReadAll(fixture);
    const size_t element = bytes.rfind("ENPK");
    ASSERT_NE(element, std::string::npos);
    const auto withInteger = [&bytes](size_t at, int32_t value) {
        std::string b = bytes;
        std::memcpy(b.data() + at, &value, sizeof value);
        return b;
    };
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const TCase cases[] = {
        {"cut short", bytes.substr(0, element + 8 + (bytes.size() - element - 8) / 2)},
        {"two structures", withInteger(element + 4, 2)},
        {"a count past the end", withInteger(element + 8, 0x7FFFFFFF)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(Dir.File("damaged.hqx"), c.Bytes);
        EmptyProject();
        EXPECT_EQ(ReadProject(Dir.File("damaged.hqx")), TProjectReadResult::Read);
        EXPECT_TRUE(ResultsAvailable);
        EXPECT_FALSE(LiveEnvelopesKnowPeaks());
    }
}

} // namespace
} // namespace veltrik
