#include "files/StructureCaptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "analysis/TResultatenReeks.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "files/RecordingLinks.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

class Captions : public test::TProjectTest {
protected:
    void SetUp() override
    {
        TProjectTest::SetUp();
        FSavedUnits = UnitTable;
        const std::pair<QuantityCode, const char*> labels[] = {
            {10001, "m"},   {10002, "mm"},    {10011, "kN"},     {10012, "kN/m"},
            {10013, "kNm"}, {10041, "N/mm²"}, {10042, "cm²"}, {10043, "cm²/m"},
        };
        for (const auto& [code, label] : labels)
            UnitTable[code - kFirstQuantityCode].Label = label;
        Instellingen->GlobalAxes.SetXName("x");
        Instellingen->GlobalAxes.SetYName("y");
        Instellingen->GlobalAxes.SetZName("z");
        Instellingen->LocalAxes.Defaults();
        PlotOptions = TPlotOptions{};
        FSavedCode = SteelCheckCode;
        FSavedCountry = SteelCheckCountry;
        ResultsAvailable = true; // the results step names what it draws while there are results
    }
    void TearDown() override
    {
        SteelCheckCode = FSavedCode;
        SteelCheckCountry = FSavedCountry;
        UnitTable = FSavedUnits;
        PlotOptions = TPlotOptions{};
        ShownCombination = 0;
        ShownResultKind = 0;
        ResultsSecondOrder = false;
        ResultsAvailable = false;
        TProjectTest::TearDown();
    }

    decltype(UnitTable) FSavedUnits;
    uint8_t FSavedCode = 0;
    int32_t FSavedCountry = 0;
};

TEST_F(Captions, ResultTitlesWithTheirUnits)
{
    TGeometryCollection& project = GetGeometryCollection();
    project.AddStructure("slab");
    project.GetGeometry(2)->StructureKind = ConcreteSlab;
    // Value e = 3 of kinds 16 and 18 shows reinforcement as a percentage.
    PlotOptions.SetW(396 + 8, 3);
    PlotOptions.SetW(460 + 8, 3);

    struct Case {
        int32_t kind;
        int32_t structure;
        bool withUnit;
        bool forceMain;
        std::string expected;
    };
    const Case cases[] = {
        {0, 1, true, false, ""},
        {24, 2, true, false, ""},
        {1, 1, true, false, "Displacement X (mm)"},
        {3, 2, true, false, "Displacement Z (mm)"},
        {4, 1, true, false, "Axial force N (kN)"},
        {4, 2, true, false, "Axial force N (kN/m)"},
        {5, 2, true, false, "Shear force Vz (kN/m)"},
        {6, 2, true, false, "Shear force Vy (kN)"},
        {7, 1, true, false, "Bending moment My (kNm)"},
        {7, 2, true, false, "Bending moment My (kNm/m)"},
        {8, 2, true, false, "Bending moment Mz (kNm)"},
        {9, 1, true, false, "Torsional moment Mx (kNm)"},
        {10, 1, true, false, "Extreme-fibre stress +y (N/mm²)"},
        {13, 2, true, false, "Extreme-fibre stress -z (N/mm²)"},
        {16, 2, true, false, "Longitudinal reinforcement Ay (%/m)"},
        {17, 2, true, false, "Longitudinal reinforcement Az (cm²/m)"},
        {18, 1, true, false, "Transverse reinforcement Awy (%)"},
        {18, 2, true, false, "Transverse reinforcement Awy (%)"},
        {19, 2, true, false, "Transverse reinforcement Awz (cm²/m/m)"},
        {7, 2, false, false, "Bending moment My"},
        {20, 2, true, false, "message 178 (mm)"},
        {21, 1, true, false, "message 649 (kN, kNm)"},
        {21, 1, true, true, "message 253 (kN, kNm)"},
        {21, 2, true, false, "message 649 (kN/m, kNm/m)"},
        {22, 2, true, false, "message 254 (kN/m, kNm/m)"},
        {23, 2, true, false, "message 567"},
        {7, 3, true, false, "Bending moment My (kNm)"}, // no structure 3: no "/m"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " in structure " + std::to_string(c.structure));
        EXPECT_EQ(FormatResultTitle(c.kind, PlotOptions, c.withUnit, c.forceMain, c.structure), c.expected);
    }
    FWindow.MainTitleButton = true;
    EXPECT_EQ(FormatResultTitle(21, PlotOptions, true, false, 1), "message 253 (kN, kNm)");
}

TEST_F(Captions, PlotEntriesSitAtTheirOffsetsAndKind20SharesKind2)
{
    TPlotOptions options;
    for (size_t i = 0; i < TPlotOptions::kSize; ++i)
        options.Bytes[i] = static_cast<uint8_t>(i % 251);
    const std::pair<int32_t, int> offsets[] = {{1, 0},     {2, 36},   {3, 72},   {4, 108},  {5, 156},
                                               {6, 132},   {7, 180},  {8, 204},  {9, 228},  {10, 252},
                                               {11, 276},  {12, 300}, {13, 324}, {14, 348}, {15, 372},
                                               {16, 396},  {17, 428}, {18, 460}, {19, 492}, {20, 36}};
    for (const auto& [kind, offset] : offsets) {
        SCOPED_TRACE(kind);
        TPlotQuantityStyle entry;
        GetResultPlotEntry(kind, options, entry);
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(entry.Bytes[i], options.Bytes[offset + i]);
    }
    for (const int32_t kind : {0, 21, 22, 23, 24, -1}) {
        TPlotQuantityStyle entry;
        entry.Bytes[2] = 9;
        GetResultPlotEntry(kind, options, entry);
        EXPECT_EQ(entry.W(2), 0) << kind;
    }
}

// Puts one bar whose section has the given material kind (1 steel, 3 timber) in the live structure.
void AddBarOfMaterial(int16_t materialKind)
{
    TSectie section;
    section.SetName("R 100x200");
    section.SetShape(shape::kRectangle);
    section.SetDimension(1, 100);
    section.SetDimension(2, 200);
    section.GetMaterial().SetKind(materialKind);
    const int32_t start = AddModelNode(0, 0, 0);
    const int32_t end = AddModelNode(1, 0, 0);
    BarTable[test::AppendBarRecord(start, end)]->Section = section.ToFixedRecord();
}

TEST_F(Captions, MemberCheckTitlesFollowTheCheckCode)
{
    struct Case {
        uint8_t code;
        int32_t country;
        std::string strength, stability;
    };
    const Case cases[] = {
        {0, 0, "Strength check ENV 1993-1-1", "Stability check ENV 1993-1-1"},
        {1, 0, "Strength check NEN 6770 - NEN 6771", "Stability check NEN 6770 - NEN 6771"},
        {5, 0, "Strength check AISC (1993) LRFD", "Stability check AISC (1993) LRFD"},
        {7, 0, "Strength check CM66", "Stability check CM66"},
        {8, 0, "Strength check NBN EN 40-3-3", "Stability check NBN EN 40-3-3"},
        {9, 0, "Strength check EN 1993-1-1", "Stability check EN 1993-1-1"},
        {9, 1, "Strength check NBN EN 1993-1-1", "Stability check NBN EN 1993-1-1"},
        {9, 2, "Strength check EN 1993-1-1", "Stability check EN 1993-1-1"},
        {9, 3, "Strength check EN 1993-1-1 Annex A", "Stability check EN 1993-1-1 Annex A"},
        {9, 4, "Strength check EN 1993-1-1 Annex B", "Stability check EN 1993-1-1 Annex B"},
        {9, 5, "Strength check NEN EN 1993-1-1", "Stability check NEN EN 1993-1-1"},
        {11, 2, "Strength check EAE", "Stability check EAE"},
        {12, 2, "Strength check ANSI/AISC 360-10", "Stability check ANSI/AISC 360-10"},
        {13, 2, "Strength check NSR-10", "Stability check NSR-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.country));
        SteelCheckCode = c.code;
        SteelCheckCountry = c.country;
        // No unit, never "/m", not even on a slab.
        EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), c.strength);
        EXPECT_EQ(FormatResultTitle(15, PlotOptions, true, false, 1), c.stability);
    }
}

TEST_F(Captions, MemberCheckTitlesNameTheCodesOfTheMaterialsInTheProject)
{
    TGeometryCollection& project = GetGeometryCollection();
    SteelCheckCode = 9;
    SteelCheckCountry = 5;
    // Structures count by the bars they last stored: structure 1 is stored when structure 2 is added.
    AddBarOfMaterial(3);
    project.AddStructure("steel");
    EXPECT_TRUE(NoStructureHasSteel());
    EXPECT_FALSE(NoStructureHasTimber());
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check EN 1995-1-1");

    AddBarOfMaterial(1);
    project.AddStructure("empty");
    EXPECT_FALSE(NoStructureHasSteel());
    // Steel and timber: both codes are named, then the national choice widens the steel code.
    EXPECT_EQ(FormatResultTitle(15, PlotOptions, true, false, 1), "Stability check NEN EN 1993-1-1 / EN 1995-1-1");
    SteelCheckCountry = 0;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check EN 1993-1-1 / EN 1995-1-1");

    project.DeleteStructure(1);
    EXPECT_TRUE(NoStructureHasTimber());
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check EN 1993-1-1");
}

// Timber is checked by EN 1995-1-1 under every steel code: a timber-only structure is never titled by the
// steel code (the ENV title has no "EN 1993-1-1" to replace), a mixed one names both.
TEST_F(Captions, TimberCheckTitlesNameEurocode5UnderEverySteelCode)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddBarOfMaterial(3);
    project.AddStructure("other");
    ASSERT_TRUE(NoStructureHasSteel());
    for (const uint8_t code : {0, 2, 9}) {
        SCOPED_TRACE(int(code));
        SteelCheckCode = code;
        EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check EN 1995-1-1");
        EXPECT_EQ(FormatResultTitle(15, PlotOptions, true, false, 1), "Stability check EN 1995-1-1");
    }
    AddBarOfMaterial(1);
    project.AddStructure("third");
    ASSERT_FALSE(NoStructureHasSteel());
    SteelCheckCode = 0;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check ENV 1993-1-1 / EN 1995-1-1");
    SteelCheckCode = 2;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "Strength check DIN 18800 / EN 1995-1-1");
}

TEST_F(Captions, CodeNamesAreReplacedWithoutRegardToCase)
{
    test::TTempFolder folder;
    const std::string table = folder.File("strings.txt");
    std::ofstream(table) << "0\t13042\t\t\t\tcheck aisc lrfd and Aisc Lrfd\n"
                            "0\t13043\t\t\t\tAISC stability\n";
    LanguageTableFileName = table;
    ASSERT_TRUE(LoadLanguageTable());

    SteelCheckCode = 12;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "check ANSI/AISC 360-10 and ANSI/AISC 360-10");
    SteelCheckCode = 13;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "check NSR-10 and NSR-10");
    // Code 5 widens every "AISC", also the one inside a longer name.
    SteelCheckCode = 5;
    EXPECT_EQ(FormatResultTitle(14, PlotOptions, true, false, 1), "check AISC (1993) lrfd and AISC (1993) Lrfd");
    EXPECT_EQ(FormatResultTitle(15, PlotOptions, true, false, 1), "AISC (1993) stability");
}

TEST_F(Captions, CaptionsPerWorkflowStep)
{
    TGeometryCollection& project = GetGeometryCollection();
    project.GetGeometry(1)->SetName("Frame");
    project.AddStructure("Floor"); // the frame keeps its results
    project.GetGeometry(2)->StructureKind = RepeatingStructure;
    CurrentFileName = "/p/Hall.hqx";
    CurrentLoadGroup = 2;
    LoadGroupTable[2].SetName("Imposed");
    LoadGroupTable[7].SetName(""); // other tests of this program leave default names behind
    // The loads view may show the factored loads of a combination: its caption names it from the list.
    ASSERT_TRUE(CurrentCombinaties);
    CurrentCombinaties->StaticCombinations.clear();
    for (const char* name : {"ULS 1", "ULS 2", "ULS 3"}) {
        auto c = std::make_unique<TCombinatie>();
        c->Name = name;
        CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    }
    FWindow.SeriesText = "LC 1";

    struct Case {
        const char* name;
        int step;
        int32_t combination;
        int32_t group;
        int32_t resultKind;
        bool markSeries;
        bool secondOrder;
        std::string first, second;
        bool liveResults = true; // the floor, the live structure, has results
    };
    const std::string f1 = "/p/Hall.hqx : Frame : ", f2 = "/p/Hall.hqx : Floor : ";
    const std::vector<Case> cases = {
        {"geometry", 1, 0, 2, 0, false, false, f1 + "Geometry (m)", f2 + "Geometry (m)"},
        {"loads of a group", 2, 0, 2, 0, false, false, f1 + "Loads - Imposed (kN, kNm, kN/m)",
         f2 + "Loads per metre - Imposed (kN/m, kNm/m, kN/m/m)"},
        {"loads of a group without a name", 2, 0, 7, 0, false, false, f1 + "Loads - 7 (kN, kNm, kN/m)",
         f2 + "Loads per metre - 7 (kN/m, kNm/m, kN/m/m)"},
        {"loads of combination 3", 2, 3, 2, 0, false, false, f1 + "Loads ULS 3 (kN, kNm, kN/m)",
         f2 + "Loads per metre ULS 3 (kN/m, kNm/m, kN/m/m)"},
        {"analysis", 3, 0, 2, 0, false, false, f1 + "Analysis", f2 + "Analysis"},
        {"results of a moment", 4, 0, 2, 7, false, false, f1 + "Results - Bending moment My (kNm) - LC 1",
         f2 + "Results - Bending moment My (kNm) - LC 1"},
        {"results with a marked series", 4, 0, 2, 7, true, false,
         f1 + "Results - Bending moment My (kNm) - LC 1 - second order",
         f2 + "Results - Bending moment My (kNm) - LC 1 - second order"},
        {"second-order results", 4, 0, 2, 1, false, true, f1 + "Results - Displacement X (mm) - LC 1 - second order",
         f2 + "Results - Displacement X (mm) - LC 1 - second order"},
        {"member check shows no series", 4, 0, 2, 14, false, false, f1 + "Results - Strength check ENV 1993-1-1",
         f2 + "Results - Strength check ENV 1993-1-1"},
        // An edit or an undo discarded the floor's results: its caption says they are to be computed, the
        // frame's still names what it draws.
        {"the live structure's results discarded", 4, 0, 2, 7, false, false,
         f1 + "Results - Bending moment My (kNm) - LC 1", f2 + "Results - to be computed (F9)", false},
        {"nothing shown", 4, 0, 2, 0, false, false, f1 + "Results", f2 + "Results"},
    };
    SteelCheckCode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FWindow.Step = c.step;
        ShownCombination = c.combination;
        CurrentLoadGroup = c.group;
        ShownResultKind = c.resultKind;
        PlotOptions.SetW(180 + 2, c.markSeries ? 2 : 0);
        ResultsSecondOrder = c.secondOrder;
        ResultsAvailable = c.liveResults;
        UpdateStructureCaptions();
        EXPECT_EQ(project.GetWindow(1)->GetCaption(), c.first);
        EXPECT_EQ(project.GetWindow(2)->GetCaption(), c.second);
    }

    // Another step leaves the captions alone.
    const int fills = FWindow.StructureListFills;
    FWindow.Step = 5;
    UpdateStructureCaptions();
    EXPECT_EQ(project.GetWindow(1)->GetCaption(), f1 + "Results");
    EXPECT_EQ(FWindow.StructureListFills, fills + 1);
    EXPECT_EQ(FWindow.ViewButtonUpdates, fills + 1);
}

// A mode shape's values are scaled to unit modal mass: its title says they are normalised where a load
// case's names the unit of the quantity (a length in mm, a moment in kNm), and the caption names what the
// masses of the modes are made of, on which the period depends. A title without a unit stays. A beam
// under its self weight and an imposed load, its masses by EN 1998-1: G + 0.8 x 0.3 Q.
TEST_F(Captions, AModeShapeIsTitledNormalisedAndNamesItsMasses)
{
    const LastCC selfWeight = LoadGroupTable[0], imposed = LoadGroupTable[2];
    const int32_t rule = MassRuleMode;
    GetGeometryCollection().GetGeometry(1)->SetName("Beam");
    CurrentFileName = "/p/Timber.hqx";
    const int32_t bar = test::AppendBarRecord(AddModelNode(0, 0, 0), AddModelNode(5, 0, 0));
    byteimage::PutReal48(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kA, DoubleToReal48(20000));
    byteimage::PutReal48(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kG, DoubleToReal48(8.24));
    TBarLoadItemData load{};
    load.Kind = 'Y';
    load.Value3 = load.Value4 = DoubleToReal48(3.0);
    AppendToChain(BarTable[bar]->LoadChain[1], load);
    LoadGroupTable[0].SetName("Self weight");
    LoadGroupTable[2].SetName("Imposed");
    LoadGroupTable[0].Psi2 = 1.0;
    LoadGroupTable[2].Psi2 = 0.3;
    ResetMassSettings();
    MassRuleMode = scEN1998;
    MassFactors[2] = 0.8;

    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    dynamic.SetModeCount(1);
    dynamic.SetModeSeries(1, std::make_unique<TResultatenReeks>("Eigenvector 1", false));
    dynamic.SetFrequency(1, 5.945);
    TResultatenReeks loadCase("LC 1", false);
    FWindow.Step = 4;
    SteelCheckCode = 0;
    const std::string head = "/p/Timber.hqx : Beam : Results - ";
    const std::string mode = "Eigenvector 1 : T = 0.168 s, 5.945 Hz";
    const std::string masses = " - Masses: Self weight + 0.24 x Imposed";
    struct TCase {
        const char* Name;
        bool Mode;
        int32_t Kind;
        std::string Caption;
    } cases[] = {
        {"a mode's displacements", true, 2, head + "Displacement Y (normalised) - " + mode + masses},
        {"a mode's moments", true, 7, head + "Bending moment My (normalised) - " + mode + masses},
        {"a load case's displacements", false, 2, head + "Displacement Y (mm) - LC 1"},
        {"a load case's moments", false, 7, head + "Bending moment My (kNm) - LC 1"},
        {"a check shown after a mode has no unit either way", true, 14, head + "Strength check ENV 1993-1-1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CurrentResultSeries = c.Mode ? dynamic.GetModeSeries(1) : &loadCase;
        FWindow.SeriesText = c.Mode ? mode : "LC 1";
        ShownResultKind = c.Kind;
        UpdateStructureCaptions();
        EXPECT_EQ(GetGeometryCollection().GetWindow(1)->GetCaption(), c.Caption);
    }
    CurrentResultSeries = nullptr;
    dynamic.SetModeCount(0);
    ResetMassSettings();
    MassRuleMode = rule;
    LoadGroupTable[0] = selfWeight;
    LoadGroupTable[2] = imposed;
}

// The reactions and the deflected shape are titled by the program's messages: in English the caption names
// the quantity with its unit (it read "Results -  (kN) - ..." while the messages were missing), the
// deflected shape of a mode says its values are normalised, and a Dutch caption speaks Dutch.
TEST_F(Captions, ReactionAndDeflectedShapeCaptionsNameTheirQuantity)
{
    FWindow.TableMessages = true;
    GetGeometryCollection().GetGeometry(1)->SetName("Frame");
    CurrentFileName = "/p/Hall.hqx";
    TResultatenDynamischeBerekening& dynamic = InitializeModelResults().DynamicResults();
    dynamic.SetModeCount(1);
    dynamic.SetModeSeries(1, std::make_unique<TResultatenReeks>("Eigenvector 1", false));
    dynamic.SetFrequency(1, 2.5);
    TResultatenReeks series("LC 1", false);
    FWindow.Step = 4;
    const std::string head = "/p/Hall.hqx : Frame : ";
    const std::string spectrum = "Multimodal combination: 1 (EN 1998-1, Type 2)";
    struct TCase {
        const char* Name;
        int Language;
        int32_t Kind;
        bool Mode, Envelope;
        std::string Series, Caption;
    } cases[] = {
        {"reactions of a load case", lngEnglish, 21, false, false, "LC 1",
         head + "Results - Reactions (kN, kNm) - LC 1"},
        {"reactions of a spectrum combination", lngEnglish, 21, false, false, spectrum,
         head + "Results - Reactions (kN, kNm) - " + spectrum},
        {"lower reactions of an envelope", lngEnglish, 21, false, true, "ULS",
         head + "Results - Minimum reactions (kN, kNm) - ULS"},
        {"upper reactions of an envelope", lngEnglish, 22, false, true, "ULS",
         head + "Results - Maximum reactions (kN, kNm) - ULS"},
        {"deflected shape of a load case", lngEnglish, 20, false, false, "LC 1",
         head + "Results - Deflected shape (mm) - LC 1"},
        {"deflected shape of a mode", lngEnglish, 20, true, false, "Eigenvector 1",
         head + "Results - Deflected shape (normalised) - Eigenvector 1"},
        {"reactions in Dutch", lngDutch, 21, false, false, "BC 1", head + "Resultaten - Reacties (kN, kNm) - BC 1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CurrentLanguage = c.Language;
        CurrentResultSeries = c.Mode ? dynamic.GetModeSeries(1) : &series;
        FWindow.SeriesText = c.Series;
        FWindow.MainTitleButton = c.Envelope;
        ShownResultKind = c.Kind;
        UpdateStructureCaptions();
        EXPECT_EQ(GetGeometryCollection().GetWindow(1)->GetCaption(), c.Caption);
    }
    CurrentLanguage = lngEnglish;
    CurrentResultSeries = nullptr;
    dynamic.SetModeCount(0);
}

} // namespace
} // namespace veltrik
