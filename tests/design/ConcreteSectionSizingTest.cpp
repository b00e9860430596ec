// Coarse concrete pre-sizing: the three size rules against hand calculations, the grid, the trial size,
// the design records, and whole sizing rounds on an analysed cantilever.

#include "mainwindow/AnalysisDriverFixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "concrete/ConcreteDesignSettings.h"
#include "design/ConcreteSectionSizing.h"
#include "design/SteelDesignSections.h"
#include "design/TimberDesignSections.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

double Dim(const TFixedSectionRecord& S, int I)
{
    return Real48ToDouble(byteimage::GetReal48(S.Bytes, R::kDimensions + 6 * static_cast<size_t>(I - 1)));
}
double Field(const TFixedSectionRecord& S, size_t Offset) { return Real48ToDouble(byteimage::GetReal48(S.Bytes, Offset)); }
std::string Name(const TFixedSectionRecord& S) { return byteimage::GetShortString(S.Bytes, R::kName, R::kNameLength); }

// A concrete material with unit weight 25 kN/m³ (value 3) and kind 2.
TFixedMaterialRecord Concrete(double UnitWeight = 25.0)
{
    TFixedMaterialRecord m;
    byteimage::PutShortString(m.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, "Beton");
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues, DoubleToReal48(3.0e7));
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues + 6, DoubleToReal48(0.2));
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues + 12, DoubleToReal48(UnitWeight));
    byteimage::Put(m.Bytes, TFixedMaterialRecord::kKind, int16_t{2});
    m.Bytes[50] = 7; // the last four bytes are cleared in a design record
    return m;
}

class ConcreteSectionSizingTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        FCode = DesignCodeNumber;
        FVariant = DesignCodeVariant;
        FMode = NationalCodeMode;
        DesignCodeNumber = 1;
        DesignCodeVariant = -1;
        // εcu 3.5 ‰, fck 25, γc 1.5, cover 30, fyk 500, γs 1.15.
        ConcreteFck = 25.0;
        ConcretePartialFactor = 1.5;
        ConcreteCover = 30.0;
        ReinforcementFyk = 500.0;
        ReinforcementPartialFactor = 1.15;
    }
    void TearDown() override
    {
        ResetConcreteDesignSettings();
        DesignCodeNumber = FCode;
        DesignCodeVariant = FVariant;
        NationalCodeMode = FMode;
        AnalysisDriverTest::TearDown();
    }

private:
    int16_t FCode = 0, FVariant = 0;
    decltype(NationalCodeMode) FMode{};
};

} // namespace

TEST_F(ConcreteSectionSizingTest, SizeRulesAgainstHandCalculations)
{
    // ξ = 3.5 / (3.5 + 10); k = 0.688 ξ (1 - 0.416 ξ) = 0.15913.
    const double xi = 3.5 / 13.5;
    const double k = 0.688 * xi * (1 - 0.416 * xi);
    EXPECT_NEAR(k, 0.15913, 1e-5);
    // d = 30 + √(100e6 / (300 × 25/1.5)) / √k
    EXPECT_NEAR(RequiredDepthForMoment(300, 100), 384.52, 0.005);
    EXPECT_NEAR(RequiredDepthForMoment(300, -100), 384.52, 0.005) << "the sign of the moment does not count";
    // b = 6.3001 × 100e6 / ((500 - 30)² × 16.667)
    EXPECT_NEAR(RequiredWidthForMoment(500, 100), 171.12, 0.005);
    // A = 1.2 × 1e6 / (0.843 × 16.667 + 0.008 × 434.78) = 68461 mm², over t = 300.
    EXPECT_NEAR(RequiredSizeForAxialForce(3, 300, 1000), 228.20, 0.005);
    // The slenderness minimum L / (50 / √12) = 207.85 governs a small force.
    EXPECT_NEAR(RequiredSizeForAxialForce(3, 300, 10), 207.85, 0.005);
    // Pure tension 1000 kN: A = 1e6 / (0.004 × 434.78) = 575000 mm² over t = 300 (above the minimum).
    EXPECT_NEAR(RequiredSizeForAxialForce(3, 300, -1000), 575000.0 / 300.0, 0.01);
    // Without a fixed dimension the section is square: √A; φ = 1.1.
    EXPECT_NEAR(RequiredSizeForAxialForce(0.1, 0, 1000), std::sqrt(1.1e6 / (0.843 * 25 / 1.5 + 0.008 * 500 / 1.15)), 1e-6);
}

TEST_F(ConcreteSectionSizingTest, DepthRuleFollowsTheCodeAndItsUltimateStrain)
{
    struct TCase {
        const char* name;
        int16_t code;
        double fck, epsCu, epsS, alpha;
    };
    // EN 1992-1-1 Table 3.1 at C50/60: εcu2 = 2.6 + 35 ((90 - 50)/100)^4 = 3.496 ‰.
    const std::vector<TCase> cases = {
        {"EN 1992-1-1 C50", 10, 50, 2.6 + 35 * std::pow(0.4, 4), 10, 0.81},
        {"EN 1992-1-1 C30", 10, 30, 3.5, 10, 0.81},
        {"DIN 1045 E", 3, 25, 3.5, 25, 0.688},
        {"DIN 1045", 7, 25, 3.5, 5, 0.688},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignCodeNumber = c.code;
        ConcreteFck = c.fck;
        const double xi = c.epsCu / (c.epsCu + c.epsS);
        const double k = c.alpha * xi * (1 - 0.416 * xi);
        const double expected = 30 + std::sqrt(100e6 / (300 * c.fck / 1.5)) / std::sqrt(k);
        EXPECT_NEAR(RequiredDepthForMoment(300, 100), expected, 1e-9);
    }
}

TEST_F(ConcreteSectionSizingTest, SnapToTheGrid)
{
    struct TCase {
        const char* name;
        bool up;
        double value, expected;
    };
    // Grid 200, 250, ..., 600.
    const std::vector<TCase> cases = {
        {"above the maximum", true, 700, 600},        {"below the minimum", false, 150, 200},
        {"between, up", true, 321, 350},              {"between, down", false, 321, 300},
        {"on the grid stays", true, 350, 350},        {"within 1e-5 of the grid", true, 350.000009, 350},
        {"just off the grid, up", true, 350.0001, 400}, {"on the maximum", true, 600, 600},
        {"requirement -1 gives the minimum", true, -1, 200},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SnapToStep(c.up, 50, 600, 200, c.value), c.expected, 1e-9);
    }
}

TEST_F(ConcreteSectionSizingTest, TrialSizeIsTheMiddleOfTheGrid)
{
    struct TCase {
        double minimum, maximum, step, expected;
    };
    const std::vector<TCase> cases = {
        {200, 400, 100, 300}, {200, 500, 100, 300}, {500, 200, 100, 300}, // reversed: swapped
        {200, 450, 100, 300}, // Round(2.5) = 2 (half to even)
        {200, 550, 100, 400}, // Round(3.5) = 4
        {300, 300, 50, 300},
    };
    for (const TCase& c : cases)
        EXPECT_DOUBLE_EQ(TrialSize(c.minimum, c.maximum, c.step), c.expected) << c.minimum << ".." << c.maximum;
}

TEST_F(ConcreteSectionSizingTest, ClassList)
{
    const std::vector<std::pair<double, int>> cases = {{20, 0}, {25, 1}, {30, 2}, {22.5, 0}, {27.5, 2}, {60, 8},
                                                       {65, 8}, {70, 9}, {75, 10}, {90, 11}, {120, 11}, {10, 0}};
    for (const auto& [fck, index] : cases)
        EXPECT_EQ(SelectConcreteClass(fck), index) << fck;
    EXPECT_EQ(ConcreteClassFck(0), 20);
    EXPECT_EQ(ConcreteClassFck(8), 60);
    EXPECT_EQ(ConcreteClassFck(9), 70);
    EXPECT_EQ(ConcreteClassFck(11), 90);
}

TEST_F(ConcreteSectionSizingTest, DesignRecords)
{
    ConcreteModulus = 31000; // N/mm²
    const TFixedSectionRecord round = MakeConcreteRound(300, Concrete());
    EXPECT_EQ(Name(round), "\xC3\xB8" "300");
    EXPECT_EQ(byteimage::GetShortString(round.Bytes, R::kGroupName, R::kGroupNameLength), "@P@");
    EXPECT_EQ(byteimage::Get<int16_t>(round.Bytes, R::kShape), 10);
    EXPECT_EQ(Dim(round, 1), 300);
    EXPECT_EQ(Dim(round, 2), 0);
    EXPECT_NEAR(Field(round, R::kA), 3.14159265358979 * 300 * 300 / 4, 0.01);

    const TFixedSectionRecord rect = MakeConcreteRectangle(300, 500, Concrete());
    EXPECT_EQ(Name(rect), "300x500");
    EXPECT_EQ(rect.Bytes[R::kCompute], 1);
    EXPECT_NEAR(Field(rect, R::kA), 150000, 1e-3);
    EXPECT_NEAR(Field(rect, R::kProperties), 300.0 * 500 * 500 * 500 / 12, 1e3); // I_y = b h³ / 12
    EXPECT_NEAR(Field(rect, R::kG), 150000 * 25.0 / 10000, 1e-6);                // area × unit weight / 10000
    EXPECT_NEAR(Field(rect, R::kMaterial + TFixedMaterialRecord::kValues), 31000 * 1000.0, 1e-3);
    EXPECT_EQ(rect.Bytes[R::kMaterial + 50], 0);
    EXPECT_EQ(Field(rect, R::kProperties + 60), 0.0);
}

TEST_F(ConcreteSectionSizingTest, ParametersAndTrialSectionReachTheBarsInScopeOnly)
{
    AddModelNode(0, 0, 0);
    AddModelNode(2, 0, 0);
    AddModelNode(4, 0, 0);
    AddBar(1, 2);
    AddBar(2, 3);
    BarTable[2]->Selected[0] = 1;
    BarTable[2]->Tapered = 1;
    BarTable[2]->RotationAngle = 0.5;
    BarTable[2]->Section = MakeDesignRectangle(300, 300, Concrete());
    NationalCodeMode = 2; // EN 1992-1-1
    SetConcreteDesignParameters(30, 500, 35);
    EXPECT_EQ(DesignCodeNumber, 10);
    EXPECT_NEAR(ConcreteModulus, 33000, 1e-9); // EN 1992-1-1 Table 3.1: 22 x 3.8^0.3 = 32.8, 33 kN/mm²
    EXPECT_NEAR(MinReinforcementRatio, 0.0015, 1e-12);               // max(0.0015, 0.6 / 500)
    EXPECT_EQ(SelectedBarCounts[1], 1);
    EXPECT_NEAR(Field(BarTable[2]->Section, R::kMaterial + TFixedMaterialRecord::kValues), ConcreteModulus * 1000, 1);
    EXPECT_EQ(Field(BarTable[1]->Section, R::kMaterial + TFixedMaterialRecord::kValues), 2.1e8) << "outside the scope";
    // Without a selection every bar is in scope: the steel bar keeps the modulus of steel.
    byteimage::Put(BarTable[1]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
    BarTable[2]->Selected[0] = 0;
    SetConcreteDesignParameters(30, 500, 35);
    EXPECT_EQ(Field(BarTable[1]->Section, R::kMaterial + TFixedMaterialRecord::kValues), 2.1e8) << "a steel bar";
    BarTable[2]->Selected[0] = 1;

    TConcreteSizingInput input;
    input.Mode = TConcreteSectionMode::VariedWidth;
    input.Fixed = 600;
    input.Minimum = 500;
    input.Maximum = 200;
    input.Step = 100;
    ApplyTrialSection(input, Concrete());
    EXPECT_EQ(Name(BarTable[2]->Section), "300x600");
    EXPECT_EQ(BarTable[2]->Tapered, 0);
    EXPECT_EQ(BarTable[2]->RotationAngle, 0.0);
    EXPECT_EQ(Name(BarTable[1]->Section), "HEA 200");
    input.Mode = TConcreteSectionMode::FixedRectangle;
    BarTable[2]->Selected[0] = 0; // no selection: every concrete bar (a steel bar keeps its section)
    ApplyTrialSection(input, Concrete());
    EXPECT_EQ(Name(BarTable[1]->Section), "HEA 200") << "a steel bar on a mixed frame";
    EXPECT_EQ(Name(BarTable[2]->Section), "500x200");
}

TEST_F(ConcreteSectionSizingTest, WithoutResultsEveryBarTakesTheMinimum)
{
    AddModelNode(0, 0, 0);
    AddModelNode(2, 0, 0);
    AddBar(1, 2);
    TConcreteSizingInput input;
    input.Fixed = 300;
    input.Minimum = 250;
    input.Maximum = 700;
    input.Step = 50;
    ApplyTrialSection(input, Concrete());
    double current = 0;
    EXPECT_EQ(RequiredBarDimension(1, false, current), -1.0);
    EXPECT_EQ(current, 450);
    EXPECT_TRUE(ResizeSections(input));
    EXPECT_EQ(Name(BarTable[1]->Section), "300x250");
    EXPECT_EQ(Dim(BarTable[1]->Section, 2), 250);
}

// A cantilever of two 2 m bars along x, fixed at x = 0, tip load 50 kN: the moment is 200 kNm at the
// support and 100 kNm at the middle node, and no normal force. Both bars get 300 x H, H in 200..1000 by 50.
TEST_F(ConcreteSectionSizingTest, SizingRoundsOnAnAnalysedCantilever)
{
    AddModelNode(0, 0, 0);
    AddModelNode(2, 0, 0);
    AddModelNode(4, 0, 0);
    Fix(1);
    AddBar(1, 2);
    AddBar(2, 3);
    AddNodeLoad(3, 1, 'p', 0, -50, 0);
    AddCombination("1.0 Q", {{1, 1.0}});
    ConcreteModulus = 30000;
    TConcreteSizingInput input;
    input.Mode = TConcreteSectionMode::VariedHeight;
    input.Fixed = 300;
    input.Minimum = 200;
    input.Maximum = 1000;
    input.Step = 50;
    ApplyTrialSection(input, Concrete(0.0)); // weightless: only the tip load acts
    ASSERT_EQ(Dim(BarTable[1]->Section, 2), 600);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);

    // The depth rule for 200 and 100 kNm on b = 300 (k = 0.15913): 531.37 and 384.52 mm.
    const double xi = 3.5 / 13.5;
    const double k = 0.688 * xi * (1 - 0.416 * xi);
    const double d1 = 30 + std::sqrt(200e6 / (300 * 25 / 1.5)) / std::sqrt(k);
    const double d2 = 30 + std::sqrt(100e6 / (300 * 25 / 1.5)) / std::sqrt(k);
    double current = 0;
    EXPECT_NEAR(RequiredBarDimension(1, false, current), d1, 1e-6);
    EXPECT_EQ(current, 600);
    EXPECT_NEAR(RequiredBarDimension(2, false, current), d2, 1e-6);

    struct TCase {
        const char* name;
        bool allSame;
        int32_t member1, member2;
        double h1, h2;
    };
    // 600 is above both requirements, so each rounds up to the grid: 531.37 -> 550, 384.52 -> 400.
    const std::vector<TCase> cases = {
        {"all bars one section", true, 0, 0, 550, 550},
        {"one member", false, 1, 1, 550, 550},
        {"each bar alone (group 0)", false, 0, 0, 550, 400},
        {"two members", false, 1, 2, 550, 400},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ApplyTrialSection(input, Concrete(0.0));
        BarTable[1]->MemberNumber = c.member1;
        BarTable[2]->MemberNumber = c.member2;
        input.AllSame = c.allSame;
        EXPECT_TRUE(ResizeSections(input));
        EXPECT_EQ(Dim(BarTable[1]->Section, 2), c.h1);
        EXPECT_EQ(Dim(BarTable[2]->Section, 2), c.h2);
        EXPECT_EQ(Name(BarTable[1]->Section), "300x" + std::to_string(static_cast<int>(c.h1)));
        EXPECT_NEAR(Field(BarTable[1]->Section, R::kA), 300 * c.h1, 1e-3);
        // The forces are those of the analysis, so a second round keeps what the first chose.
        EXPECT_FALSE(ResizeSections(input));
    }

    // A bar smaller than its requirement rounds down: 531.37 from 500 gives 500 (the settle rule).
    input.Mode = TConcreteSectionMode::FixedRectangle;
    input.Minimum = 300;
    input.Maximum = 500;
    ApplyTrialSection(input, Concrete(0.0));
    input.Mode = TConcreteSectionMode::VariedHeight;
    input.Minimum = 200;
    input.Maximum = 1000;
    input.AllSame = false;
    BarTable[1]->MemberNumber = BarTable[2]->MemberNumber = 0;
    EXPECT_TRUE(ResizeSections(input)); // bar 2: 384.52 below 500 rounds up to 400
    EXPECT_EQ(Dim(BarTable[1]->Section, 2), 500);
    EXPECT_EQ(Dim(BarTable[2]->Section, 2), 400);
}

} // namespace veltrik::test

namespace veltrik::test {

// The material of the strength class in force: the name the material library gives the class, and where
// the library does not list it, the values of the code in force on the values of the material it is made
// from. Hand values: EN 1992-1-1 Table 3.1 Ecm = 22 ((fck + 8) / 10)^0.3 kN/mm² in whole kN/mm² (C30/37: 33;
// C70/85: 41); other codes 9500 (fck + 8)^(1/3) (C30/37: 31939).
TEST_F(ConcreteSectionSizingTest, TheMaterialOfTheStrengthClassInForce)
{
    const struct {
        double Fck;
        const char* Name;
    } names[] = {{12, "C12/15"}, {20, "C20/25"}, {30, "C30/37"}, {55, "C55/67"}, {60, "C60/75"}, {90, "C90/105"}};
    for (const auto& c : names)
        EXPECT_EQ(ConcreteClassMaterialName(c.Fck), c.Name);

    const auto value = [](const TFixedMaterialRecord& M, int K) {
        return Real48ToDouble(byteimage::GetReal48(M.Bytes, TFixedMaterialRecord::kValues + 6 * static_cast<size_t>(K)));
    };
    const auto name = [](const TFixedMaterialRecord& M) {
        return byteimage::GetShortString(M.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
    };
    const struct {
        int Mode;
        double Fck;
        const char* Name;
        double Modulus; // N/mm²
    } codes[] = {{2, 30, "C30/37", 33000}, {2, 70, "C70/85", 41000}, {0, 30, "C30/37", 31938.8}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.Name);
        NationalCodeMode = c.Mode;
        SetConcreteDesignParameters(c.Fck, 500, 35);
        const TFixedMaterialRecord made = ConcreteMaterialOfCode(Concrete(24.0));
        EXPECT_EQ(name(made), c.Name);
        EXPECT_NEAR(value(made, 0) / 1000, c.Modulus, 0.5);
        EXPECT_NEAR(value(made, 1), 0.2, 1e-9);
        EXPECT_EQ(value(made, 2), 24.0) << "the unit weight of the material it was made from";
        EXPECT_EQ(byteimage::Get<int16_t>(made.Bytes, TFixedMaterialRecord::kKind), 2);
        EXPECT_EQ(made.Bytes[50], 0);
    }
    // Made from no concrete at all (a library without one): reinforced concrete of 25 kN/m³.
    const TFixedMaterialRecord fromNothing = ConcreteMaterialOfCode(TFixedMaterialRecord{});
    EXPECT_EQ(byteimage::Get<int16_t>(fromNothing.Bytes, TFixedMaterialRecord::kKind), 2);
    EXPECT_NEAR(value(fromNothing, 1), 0.2, 1e-9);
    EXPECT_EQ(value(fromNothing, 2), 25.0);
    EXPECT_NEAR(value(fromNothing, 3), 1e-5, 1e-12);
}

// Every concrete bar in scope takes the material of the class whole, its weight per length with it; steel
// bars, and bars outside the scope, keep theirs; the trial sections and a library section are of it.
TEST_F(ConcreteSectionSizingTest, TheBarsInScopeTakeTheMaterialOfTheClass)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    AddModelNode(4, 3, 0);
    AddModelNode(4, 0, 0);
    AddBar(1, 2);
    AddBar(2, 3); // steel
    AddBar(4, 3);
    for (int32_t post : {1, 3})
        BarTable[post]->Section = MakeDesignRectangle(300, 300, Concrete());
    NationalCodeMode = 2;
    SetConcreteDesignParameters(30, 500, 35);
    // The library's C30/37: Ecm 33 kN/mm², 25 kN/m³.
    TFixedMaterialRecord listed = Concrete();
    byteimage::PutShortString(listed.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, "C30/37");
    byteimage::PutReal48(listed.Bytes, TFixedMaterialRecord::kValues, DoubleToReal48(3.3e7));
    listed.Bytes[50] = 0;
    const TFixedSectionRecord steel = BarTable[2]->Section;
    const auto material = [](int32_t Bar) {
        TFixedMaterialRecord m;
        std::copy_n(BarTable[Bar]->Section.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, m.Bytes.begin());
        return m;
    };
    {
        SCOPED_TRACE("listed");
        GiveConcreteMaterialToBarsInScope(&listed);
        for (int32_t post : {1, 3}) {
            EXPECT_TRUE(material(post) == listed);
            EXPECT_NEAR(Field(BarTable[post]->Section, R::kG), 90000 * 25.0 / 10000, 1e-6); // 300 x 300 mm
        }
        EXPECT_TRUE(BarTable[2]->Section == steel);
    }
    {
        SCOPED_TRACE("not listed: the code's values on the bar's own");
        BarTable[1]->Section = MakeDesignRectangle(300, 300, Concrete(24.0));
        BarTable[3]->Selected[0] = 1;
        BarTable[1]->Selected[0] = 1;
        GiveConcreteMaterialToBarsInScope(nullptr);
        EXPECT_EQ(Name(BarTable[1]->Section), "300x300");
        EXPECT_EQ(byteimage::GetShortString(material(1).Bytes, TFixedMaterialRecord::kName, 20), "C30/37");
        EXPECT_NEAR(Field(BarTable[1]->Section, R::kMaterial + TFixedMaterialRecord::kValues), ConcreteModulus * 1000, 1e-3);
        EXPECT_NEAR(Field(BarTable[1]->Section, R::kG), 90000 * 24.0 / 10000, 1e-6);
        EXPECT_TRUE(BarTable[2]->Section == steel) << "outside the scope";
    }
    {
        SCOPED_TRACE("trial sections and a library section");
        TConcreteSizingInput input;
        input.Mode = TConcreteSectionMode::FixedRectangle;
        input.Minimum = 250;
        input.Maximum = 400;
        ApplyTrialSection(input, listed);
        EXPECT_TRUE(material(1) == listed);
        EXPECT_NEAR(Field(BarTable[1]->Section, R::kG), 100000 * 25.0 / 10000, 1e-6);
        input.Mode = TConcreteSectionMode::Round;
        input.Minimum = 300;
        ApplyTrialSection(input, listed);
        EXPECT_TRUE(material(3) == listed);
        TFixedSectionRecord library = MakeDesignRectangle(300, 500, Concrete(24.0));
        ApplyConcreteLibrarySection(library, listed);
        EXPECT_TRUE(material(1) == listed);
        EXPECT_NEAR(Field(BarTable[1]->Section, R::kG), 150000 * 25.0 / 10000, 1e-6);
        EXPECT_TRUE(BarTable[2]->Section == steel);
    }
}

// Every design run that gives the bars in scope a section of their own lets go of the section they shared
// before, also in the model's lists of which bar uses which section: a copy of the model (undo, the
// structure kept aside while another is shown, the saved file) ties no bar to the section it had, which an
// opening would otherwise report as a section that did not agree with its bars and take over from them.
TEST_F(ConcreteSectionSizingTest, ADesignRunsSectionLeavesNoBarTiedToTheSectionItHadBefore)
{
    TFixedMaterialRecord timber = Concrete(4.2);
    byteimage::PutShortString(timber.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, "C24");
    byteimage::Put(timber.Bytes, TFixedMaterialRecord::kKind, int16_t{3});
    auto ipe = std::make_unique<TSectie>();
    ipe->FromFixedRecord(MakeDesignRectangle(150, 300, Concrete()));
    ipe->SetGroupName("IPE");
    ipe->SetName("IPE 300");
    TConcreteSizingInput rectangle;
    rectangle.Mode = TConcreteSectionMode::FixedRectangle;
    rectangle.Minimum = 300;
    rectangle.Maximum = 300;
    const struct {
        const char* Run;
        std::function<void()> Give;
    } runs[] = {
        {"concrete trial section", [&] { ApplyTrialSection(rectangle, Concrete()); }},
        {"concrete library section",
         [&] { ApplyConcreteLibrarySection(MakeDesignRectangle(300, 500, Concrete()), Concrete()); }},
        {"timber rectangle", [&] { ApplyTimberRectangle(100, 200, timber, 4.2); }},
        {"timber library section", [&] { ApplyLibrarySection(*ipe, 4.2, &timber); }},
        {"steel section", [&] { ApplySteelSection(*ipe, 1, 0); }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.Run);
        Reset();
        AddModelNode(0, 0, 0);
        AddModelNode(0, 4, 0);
        AddModelNode(6, 4, 0);
        AddBar(1, 2);
        AddBar(2, 3);
        // Both bars share one registered section object (HEA 200); bar 1 alone is in scope.
        for (int32_t b : {1, 2}) {
            auto* shared = new TSectie;
            shared->FromFixedRecord(BarTable[b]->Section);
            AnalyseModel->AddSection(shared, b, true);
        }
        ASSERT_EQ(AnalyseModel->SectionCount(), 1);
        ASSERT_EQ(AnalyseModel->SectionBarCount(1), 2);
        TSectie* before = BarTable[2]->SectionObject;
        BarTable[1]->Selected[0] = 1;
        run.Give();
        ASSERT_EQ(AnalyseModel->SectionBarCount(1), 1);
        EXPECT_EQ(AnalyseModel->SectionBar(1, 1), 2);
        EXPECT_EQ(BarTable[2]->SectionObject, before) << "the bar outside the scope keeps it";
        // A copy of the model with copies of the bars, as undo and a structure kept aside make one.
        std::vector<std::unique_ptr<TBarRecord>> copies;
        std::vector<TBarRecord*> table(static_cast<size_t>(BarCount) + 1, nullptr);
        for (int32_t b = 1; b <= BarCount; ++b) {
            copies.push_back(std::make_unique<TBarRecord>(*BarTable[b]));
            copies.back()->SectionObject = nullptr;
            table[static_cast<size_t>(b)] = copies.back().get();
        }
        TAnalyseModel copy;
        copy.Assign(*AnalyseModel, table.data(), BarCount);
        EXPECT_TRUE(!table[1]->SectionObject || table[1]->SectionObject->GetName() == Name(BarTable[1]->Section))
            << "bar 1 of the copy: " << table[1]->SectionObject->GetName();
        ASSERT_NE(table[2]->SectionObject, nullptr);
        EXPECT_EQ(table[2]->SectionObject->GetName(), "HEA 200");
        copy.Clear();
    }
}

} // namespace veltrik::test
