#include "report/MaterialEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../model/ModelFixture.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/BarReinforcement.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/SelectionCounts.h"
#include "model/TimberClasses.h"

namespace veltrik {
namespace {

// One structure whose model is the test's live model.
class TOneStructure : public IReportProject {
public:
    TReportStructureInfo Structure{"Hal", 1, 1, 0, true};
    int Restores = 0, Stores = 0;
    int32_t Count() const override { return 1; }
    TReportStructureInfo Info(int32_t) const override { return Structure; }
    int32_t ActiveIndex() const override { return 1; }
    void Restore(int32_t) override { ++Restores; }
    void Store(int32_t) override { ++Stores; }
};

class MaterialEstimate : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = 4; // English
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        ResultsAvailable = true;
        VisibilityMode = 1;
        // The design verdict is not what these tests look at: every design counts as complete.
        SetDesignIncompleteTest([] { return false; });
    }
    void TearDown() override
    {
        ResultsAvailable = false;
        SetDesignIncompleteTest(nullptr);
        SetBarSurfaceSource(nullptr);
        CurrentLanguage = FLanguage;
        ModelFixture::TearDown();
    }
    // A bar of L metres along x with section S of material Kind.
    int32_t Bar(double L, TSectie* S, int16_t Kind)
    {
        const int32_t a = AddNode(x), b = AddNode(x + L);
        x += L + 1;
        S->GetMaterial().SetKind(Kind);
        const int32_t bar = AddBar(a, b, S);
        BarTable[bar]->Visible = 1;
        return bar;
    }
    std::unique_ptr<TSectie> Steel(const std::string& name, double Gdan)
    {
        auto s = test::MakeRectangle(name, 100, 200);
        s->SetSteelGrade(1);
        s->SetG(Gdan);
        return s;
    }
    static void SetG(int32_t bar, double Gdan)
    {
        byteimage::PutReal48(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kG, DoubleToReal48(Gdan));
    }
    double x = 0;
    TOneStructure project;
    int FLanguage = 0;
};

TEST_F(MaterialEstimate, HandValuesOfTheReinforcementRules)
{
    // pi 12² / 4 · 1e-6 m² · 7850 kg/m³ · 9.80665e-3 kN/kg
    EXPECT_NEAR(RebarWeightPerMetre(12), 0.008706, 5e-7);
    EXPECT_EQ(StirrupsAlong(5, 150), 34); // 33 intervals of 150 mm and one more
    EXPECT_EQ(StirrupsAlong(3, 150), 21);
    // b 300, h 500, axis 35, Ø16, Ø8: a = 35 - 8 - 8 = 19
    EXPECT_NEAR(StirrupLength(300, 500, 35, 16, 8, 1), (262 + 462 + 80) * 2 / 1000.0, 1e-12); // 1.608
    EXPECT_NEAR(StirrupLength(300, 500, 35, 16, 8, 2), 2.8667, 5e-5);
    // EN 1992-1-1 Table 3.1 classes; any other strength names fck + 5.
    const std::pair<double, double> classes[] = {{30.4, 37}, {40, 50}, {22.5, 27.5}, {20, 25}, {12, 15},
                                                 {16, 20}, {90, 105}, {55, 67}, {35, 45}, {65, 70}};
    for (const auto& [fck, cube] : classes)
        EXPECT_EQ(ConcreteCubeStrength(fck), cube) << fck;
}

TEST_F(MaterialEstimate, SteelRowsSumPerSectionAndTotalPerGrade)
{
    auto a = Steel("A", 0), b = Steel("B", 0);
    const int32_t b1 = Bar(2, a.get(), 1), b2 = Bar(3, a.get(), 1), b3 = Bar(4, b.get(), 1);
    SetG(b1, 50); // 0.50 kN/m
    SetG(b2, 50);
    SetG(b3, 20);
    SetBarSurfaceSource([](int32_t bar) { return 1.0e6 * bar; }); // bar b: b m²
    TEstimateGrid rows;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], GetLanguageText(0, 604, 4));
    EXPECT_EQ(rows[0][5], GetLanguageText(0, 609, 4) + "(m²)");
    EXPECT_EQ(rows[1][0], "Hal");
    EXPECT_EQ(rows[1][2], "RECTA");
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 5.0));
    EXPECT_EQ(rows[1][4], FormatQuantity(10026, 0.5 * 5)); // G · L
    EXPECT_EQ(rows[1][5], "3.00");                         // bars 1 and 2: 1 m² + 2 m²
    EXPECT_EQ(rows[2][4], FormatQuantity(10026, 0.2 * 4));
    EXPECT_EQ(project.Restores, 1);
    EXPECT_EQ(project.Stores, 1);

    AddEstimateTotals(rows, true);
    ASSERT_EQ(rows.size(), 4u); // one grade: one total row
    EXPECT_EQ(rows[3][0], "Total");
    EXPECT_EQ(rows[3][1], rows[1][1]);
    EXPECT_DOUBLE_EQ(std::stod(rows[3][4]), std::stod(rows[1][4]) + std::stod(rows[2][4]));
    EXPECT_TRUE(rows[3][3].empty()); // lengths are not totalled
}

TEST_F(MaterialEstimate, SteelSurfaceIsTheOutlineTimesTheLength)
{
    // Without a stand-in the column holds the bars' own outer surface: a 100 × 200 rectangle has an
    // outline of 2 (100 + 200) = 600 mm; 5 m and 2 m of it are 600 × 7000 = 4.2e6 mm².
    auto a = Steel("A", 10);
    Bar(5, a.get(), 1);
    Bar(2, a.get(), 1);
    TEstimateGrid rows;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][5], "4.20"); // m²
}

// The paint surface reads in square metres whatever unit the section areas are shown in, in square feet for a
// user who works in inches or feet: a hall of 224.70 m² (2 247 004.39 cm²) is not a seven-digit number.
TEST_F(MaterialEstimate, PaintSurfaceIsInSquareMetresOrSquareFeet)
{
    struct TCase {
        int AreaChoice; // mm², cm², m², in.², ft²
        const char* Label;
        const char* Cell;
    };
    // 224.7004 m² / 0.09290304 m²/ft² = 2418.66 ft².
    const TCase cases[] = {
        {1, "m²", "224.70"}, {2, "m²", "224.70"}, {3, "m²", "224.70"}, {4, "ft²", "2418.66"}, {5, "ft²", "2418.66"}};
    auto a = Steel("A", 10);
    Bar(5, a.get(), 1);
    SetBarSurfaceSource([](int32_t) { return 224.7004439e6; });
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.AreaChoice);
        UnitTable[10021 - kFirstQuantityCode].Choice = c.AreaChoice;
        LoadUnitLabels();
        TEstimateGrid rows;
        CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0][5], GetLanguageText(0, 609, 4) + "(" + c.Label + ")");
        EXPECT_EQ(rows[1][5], c.Cell);
    }
    // A small surface keeps its value rather than reading 0.00: 0.003 m² over a short cleat.
    SetBarSurfaceSource([](int32_t) { return 3000.0; });
    UnitTable[10021 - kFirstQuantityCode].Choice = 2;
    LoadUnitLabels();
    TEstimateGrid rows;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    EXPECT_EQ(rows[1][5], "0.003");
}

// A light member keeps its weight in the table: 4.9 daN/m over 1 m is 0.049 kN, which the weight unit's own
// decimals would show as nothing at all; every cell is within 1 % of its value, and the total adds the cells.
// A section made with the section tool or drawn by hand is named by its own name, not its internal group mark.
TEST_F(MaterialEstimate, SmallQuantitiesStayVisibleAndToolSectionsGoByTheirName)
{
    auto a = Steel("P8", 0), b = Steel("HEA 200", 0);
    const int32_t light = Bar(1, a.get(), 1), heavy = Bar(6, b.get(), 1);
    SetG(light, 4.9);
    SetG(heavy, 42.3);
    byteimage::PutShortString(BarTable[light]->Section.Bytes, TFixedSectionRecord::kGroupName,
                              TFixedSectionRecord::kGroupNameLength, "@S@");
    byteimage::PutShortString(BarTable[heavy]->Section.Bytes, TFixedSectionRecord::kGroupName,
                              TFixedSectionRecord::kGroupNameLength, "HEA");
    TEstimateGrid rows;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][2], "P8");
    EXPECT_EQ(rows[2][2], "HEA 200");
    const double lightKn = 4.9 * 1 * 0.01, heavyKn = 42.3 * 6 * 0.01; // 0.049 and 2.538 kN
    for (const auto& [row, value] : {std::pair{1, lightKn}, {2, heavyKn}}) {
        const double shown = TextToQuantity(10026, rows[static_cast<size_t>(row)][4]);
        EXPECT_NEAR(shown, value, 0.01 * value) << rows[static_cast<size_t>(row)][4];
    }
    AddEstimateTotals(rows, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(TextToQuantity(10026, rows[3][4]), lightKn + heavyKn, 0.01 * (lightKn + heavyKn));
}

TEST_F(MaterialEstimate, RepeatingStructureIsTripledAndLabelled)
{
    auto a = Steel("A", 0);
    SetG(Bar(2, a.get(), 1), 10);
    project.Structure = {"Spant", 2, 3, 0, true};
    TEstimateGrid rows;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "Spant (3x)");
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 6.0));
    EXPECT_EQ(rows[1][4], FormatQuantity(10026, 0.1 * 2 * 3));
}

TEST_F(MaterialEstimate, ConcreteSlabIsKeyedByThicknessAndKeepsItsLength)
{
    auto s = test::MakeRectangle("R", 1000, 200);
    Bar(4, s.get(), 2);
    ConcreteFck = 30;
    project.Structure = {"Vloer", 3, 1, 2.5, true};
    TEstimateGrid rows;
    CollectMaterialEstimate(3, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], "C30/37");
    EXPECT_EQ(rows[1][2], "d = 200");
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 4.0)); // not times the width
    EXPECT_EQ(rows[1][4], FormatQuantity(10025, 1000 * 200 * 4 * 1e-6 * 2.5));
}

// Each bar is counted in the class of its own material: a timber of class C24 and a concrete C30/37 while
// the settings hold C14 and C25/30, which stand only for a material that names no class.
TEST_F(MaterialEstimate, BarsAreCountedInTheClassOfTheirOwnMaterial)
{
    LoadTimberClass(0); // C14 in the timber settings
    ConcreteFck = 25;
    std::vector<std::unique_ptr<TSectie>> sections;
    const auto bar = [&](const char* Material, int16_t Kind, double L) {
        sections.push_back(test::MakeRectangle("R", 300, 300));
        sections.back()->GetMaterial().SetName(Material);
        Bar(L, sections.back().get(), Kind);
    };
    bar("C24", 3, 4);
    bar("Hout", 3, 5);
    bar("C30/37", 2, 6);
    bar("Beton", 2, 7);
    const struct {
        int32_t Table; // 2 timber, 3 concrete
        double Length;
        const char* Class;
    } cases[] = {{2, 4, "C24"}, {2, 5, "C14"}, {3, 6, "C30/37"}, {3, 7, "C25/30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Class);
        TEstimateGrid rows;
        CollectMaterialEstimate(c.Table, rows, 1, {}, false, false, project);
        bool found = false;
        for (const auto& row : rows)
            found = found || (row.size() > 3 && row[1] == c.Class && row[3] == FormatQuantity(10001, c.Length));
        EXPECT_TRUE(found);
    }
}

TEST_F(MaterialEstimate, ReinforcementCountsSideBarsTwiceAndAddsStirrups)
{
    auto s = test::MakeRectangle("R", 300, 500);
    const int32_t bar = Bar(5, s.get(), 2);
    ReinforcementFyk = 500;
    ConcreteCover = 35;
    AnalyseModel->SetReinforcementRecordCount(BarCount);
    TReinforcementRecord r{};
    using namespace rebarfield;
    r.SetField(TopDiam1, 16);
    r.SetField(TopCount1, 3);
    r.SetField(SideDiam, 12);
    r.SetField(SideCount, 1);
    r.SetField(StirrupDiam, 8);
    r.SetField(StirrupCount, 1);
    r.SetStirrupSpacing(150);
    AnalyseModel->SetReinforcementRecord(bar, r);
    TEstimateGrid rows;
    CollectMaterialEstimate(4, rows, 1, {}, false, false, project);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][1], "S500");
    EXPECT_EQ(rows[1][2], "16");
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 15.0));
    EXPECT_EQ(rows[2][2], "12");
    EXPECT_EQ(rows[2][3], FormatQuantity(10001, 10.0)); // one bar each side
    EXPECT_EQ(rows[2][4], FormatQuantityWithin(10026, RebarWeightPerMetre(12) * 10, 0.01));
    EXPECT_EQ(rows[3][2], "8");
    EXPECT_EQ(rows[3][3], FormatQuantity(10001, 34 * 1.608)); // 34 stirrups of 1.608 m
}

TEST_F(MaterialEstimate, TheCalculationReportsRulesForStirrupsAndSideBars)
{
    auto s = test::MakeRectangle("R", 300, 500);
    const int32_t bar = Bar(5, s.get(), 2);
    ReinforcementFyk = 500;
    ConcreteCover = 35;
    AnalyseModel->SetReinforcementRecordCount(BarCount);
    TReinforcementRecord r{};
    using namespace rebarfield;
    r.SetField(TopDiam1, 12);
    r.SetField(TopCount1, 4);
    r.SetField(SideDiam, 10);
    r.SetField(SideCount, 1);
    r.SetField(StirrupDiam, 8);
    r.SetField(StirrupCount, 1);
    r.SetStirrupSpacing(150);
    AnalyseModel->SetReinforcementRecord(bar, r);
    TEstimateGrid rows;
    CollectQuantityEstimate(4, rows, {true}, project);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 20.0)); // 4 × 5 m
    // π 12² / 4 · 1e-6 m² · 7850 kg/m³ · 9.80665e-3 kN/kg = 0.0087065 kN/m; a cell shows its weight to 1 %.
    EXPECT_EQ(rows[1][4], FormatQuantityWithin(10026, 20 * 0.0087065, 0.01));
    EXPECT_EQ(rows[2][3], FormatQuantity(10001, 5.0)); // the side group once
    // round(5000 / 150) = 33 stirrups, each the outline 2 (300 + 500) = 1.6 m long
    EXPECT_EQ(rows[3][2], "8");
    EXPECT_EQ(rows[3][3], FormatQuantity(10001, 33 * 1.6));
    EXPECT_EQ(rows[3][4],
              FormatQuantityWithin(10026, 33 * 1.6 * 3.14159265358979 * 64 / 4 * 1e-6 * 7850 * 9.80665e-3, 0.01));
    // 300 × 500 mm over 5 m: 0.75 m³
    CollectQuantityEstimate(3, rows, {true}, project);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][4], FormatQuantity(10025, 0.75));
    // A structure that is not chosen adds nothing.
    CollectQuantityEstimate(3, rows, {false}, project);
    EXPECT_TRUE(rows.empty());
}

TEST_F(MaterialEstimate, StructuresThatDoNotQualifyAddNothing)
{
    auto a = Steel("A", 0);
    Bar(2, a.get(), 1);
    TEstimateGrid rows;
    project.Structure.HasResults = false;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(project.Restores, 0);

    project.Structure.HasResults = true;
    SetDesignIncompleteTest([] { return true; });
    CollectMaterialEstimate(1, rows, 1, {}, true, true, project);
    ASSERT_EQ(rows.size(), 2u); // header and one empty row
    EXPECT_TRUE(rows[1][0].empty());
    AddEstimateTotals(rows, true);
    EXPECT_EQ(rows.size(), 2u); // no total row for an empty table

    SetDesignIncompleteTest([] { return false; });
    CollectMaterialEstimate(1, rows, 2, {false}, false, true, project);
    EXPECT_EQ(rows.size(), 1u); // not chosen: the header alone
}

TEST_F(MaterialEstimate, HiddenBarsAreLeftOutUnlessEveryBarCounts)
{
    auto a = Steel("A", 0);
    Bar(2, a.get(), 1);
    BarTable[Bar(3, a.get(), 1)]->Visible = 0;
    TEstimateGrid rows;
    VisibilityMode = 2;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 2.0));
    VisibilityMode = 1;
    CollectMaterialEstimate(1, rows, 1, {}, false, false, project);
    EXPECT_EQ(rows[1][3], FormatQuantity(10001, 5.0));
}

TEST_F(MaterialEstimate, TotalsPerGradeAcrossRows)
{
    TEstimateGrid rows{{"h1", "h2", "h3", "h4", "h5"},
                       {"S1", "C20/25", "A", "1", "0.1"},
                       {"S1", "C30/37", "B", "1", "0.2"},
                       {"S2", "C20/25", "A", "1", "0.3"}};
    AddEstimateTotals(rows, false);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[4][0], "Total");
    EXPECT_EQ(rows[4][1], "C20/25");
    EXPECT_EQ(rows[4][4], "0.4");
    EXPECT_TRUE(rows[5][0].empty());
    EXPECT_EQ(rows[5][4], "0.2"); // a single row keeps its text
}

} // namespace
} // namespace veltrik
