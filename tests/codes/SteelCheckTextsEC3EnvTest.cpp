#include "CheckFixtures.h"
#include "EnglishTexts.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckEC3Env.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "model/TInstellingen.h"

namespace veltrik::test {
namespace {

class SteelCheckTextsEC3EnvTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        Bar(1, 2, IpeSection());
        AddCombination("ULS 1");
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        (*SteelDesign.SteelResultTable)[1] = std::make_unique<TSteelResultBlock>();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
    }
    TSteelResultBlock& Block() { return *(*SteelDesign.SteelResultTable)[1]; }
    // Bar as the computed IPE 300 of span Span (m), its buckling lengths and restraint spacings the span.
    static TBarRecord& IpeBeam(int32_t Bar, double Span)
    {
        TFixedSectionRecord r = IpeSection();
        RecomputeSectionRecordProperties(r);
        TBarRecord& bar = *BarTable[Bar];
        bar.Section = r;
        bar.BucklingLengthY = bar.BucklingLengthZ = Span;
        bar.LateralLengthPositive = bar.LateralLengthNegative = Span;
        bar.LateralFactorK = bar.LateralFactorKw = 1;
        return bar;
    }
    // The first-edition engine's run of combination 1 over the work block.
    static void RunFirstEditionCheck()
    {
        SteelCheckCode = steelcode::scEC3;
        SetSteelCheckClassOverride(steelcode::scEC3, &TestNormClass);
        RunSteelChecksForCombination(1, 0);
        SetSteelCheckClassOverride(steelcode::scEC3, nullptr);
    }
    std::string& L(int i) { return SteelCheckTexts.CheckDetailLines[i]; }
    void Stability(int kind)
    {
        SteelCheckTexts.CheckDetailKind = kind;
        BuildSteelStabilityDetailText(1);
    }
    std::string Detail(int kind)
    {
        SteelCheckTexts.CheckDetailKind = kind;
        BuildSteelSectionDetailText(1);
        std::string all;
        for (int i = 1; i <= 12; ++i)
            all += SteelCheckTexts.CheckDetailLines[i] + "|";
        return all;
    }
};

TEST_F(SteelCheckTextsEC3EnvTest, CompressionLabelsFollowTheClass)
{
    auto& g = Block().CompressionGroup;
    g.Ratio = 0.4;
    g.Station = 1;
    g.Combination = 1;
    g.Value[0] = 4500;
    g.Value[1] = 300e3;
    g.Value[2] = 961e3;
    const struct {
        int cls;
        const char* area;
        const char* resistance;
    } cases[] = {{4, "Aeffc = ", "No.Rd = "}, {3, "A = ", "Npl.Rd = "}};
    for (const auto& c : cases) {
        g.Class = c.cls;
        Detail(2);
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3].rfind("N = ", 0), 0u);
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[5].rfind(c.area, 0), 0u) << c.cls;
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[6].rfind(c.resistance, 0), 0u) << c.cls;
        EXPECT_NE(SteelCheckTexts.CheckDetailLines[4].find(std::to_string(c.cls)), std::string::npos);
    }
}

// The second detail line names the combination whose forces the check read, section and stability checks
// alike, so that the engineer finds the same forces in that combination's diagrams. A combination that is
// no longer in the list (deleted after the run) leaves the name out without a message.
TEST_F(SteelCheckTextsEC3EnvTest, TheDetailNamesTheCombinationTheCheckRead)
{
    TEnglishTexts english;
    AddCombination("UGT 5");
    SteelCheckTexts.CheckRatiosStale = false;
    auto& bending = Block().BendingYGroup;
    bending.Ratio = 0.4255;
    bending.Station = 1;
    bending.Class = 1;
    auto& buckling = Block().BucklingYGroup;
    buckling.Ratio = 0.3;
    buckling.Station = 6;
    struct TCase {
        bool Stability;
        int32_t Combination;
        int Language;
        const char* Line;
    };
    const TCase cases[] = {
        {false, 2, lngEnglish, "Combination : UGT 5"},
        {false, 1, lngDutch, "Combinatie : ULS 1"},
        {true, 2, lngEnglish, "Combination : UGT 5"},
        {false, 3, lngEnglish, "Combination : "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        CurrentLanguage = c.Language;
        bending.Combination = buckling.Combination = c.Combination;
        if (c.Stability)
            Stability(1);
        else
            Detail(3);
        EXPECT_EQ(L(2), c.Line);
        EXPECT_FALSE(L(1).empty()); // the position line above it
    }
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(SteelCheckTextsEC3EnvTest, NoGoverningCaseGivesOnlyTheEmptyText)
{
    Block().BendingYGroup.Ratio = 0.0001;
    Detail(3);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], FormatOneString(GetIndexedText(460, 3), "y"));
    for (int i = 2; i <= 12; ++i)
        EXPECT_TRUE(SteelCheckTexts.CheckDetailLines[i].empty()) << i;
    EXPECT_EQ(Detail(9), std::string(12, '|')); // kind 9 writes nothing at all
    Block().BendingYGroup.Ratio = 0.00011;
    Block().BendingYGroup.Station = 11;
    Detail(3);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], GetIndexedText(459, 1) + " 2"); // the end node
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3].rfind("My = ", 0), 0u);
}

TEST_F(SteelCheckTextsEC3EnvTest, AxesRenamedVAndWCarryIntoTheLabels)
{
    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    auto& g = Block().BendingShearYGroup;
    g.Ratio = 0.6;
    g.Station = 7;
    g.Combination = 1;
    g.Rho = 0.25;
    Detail(7);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3].rfind("Vw = ", 0), 0u);
    EXPECT_NE(SteelCheckTexts.CheckDetailLines[3].find(", Mv = "), std::string::npos);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[4].rfind("Avw = ", 0), 0u);
    EXPECT_NE(SteelCheckTexts.CheckDetailLines[4].find(", Wplv = "), std::string::npos);
    EXPECT_NE(SteelCheckTexts.CheckDetailLines[5].find(", Mvv.Rd = "), std::string::npos);
    // Station 7 of the 6 m bar: 3.6 m from the begin node 1.
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1].rfind(GetIndexedText(459, 2) + " 1 : ", 0), 0u);
    EXPECT_NE(SteelCheckTexts.CheckDetailLines[1].find(FormatQuantityShort(10001, 3.6)), std::string::npos);
    Block().BendingShearYGroup.Ratio = 0;
    Detail(7);
    EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], FormatOneString(GetIndexedText(460, 7), "w"));
    Instellingen->LokaleAs().Defaults();
}

TEST_F(SteelCheckTextsEC3EnvTest, TheFirstLargestRatioGoverns)
{
    Block().TensionGroup.Ratio = 0.5;
    Block().CompressionGroup.Ratio = 0.8;
    Block().BendingYGroup.Ratio = 0.8;
    Block().BendingZGroup.Ratio = 0.3;
    Block().TorsionGroup.Ratio = -1;
    BuildSteelSectionRatioTexts(1);
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 2);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 2);
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[2], FormatQuantityShort(10000, 80) + " %");
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[11], FormatQuantityShort(10000, -100) + " %");
}

TEST_F(SteelCheckTextsEC3EnvTest, StabilityChecksWithoutAGoverningCase)
{
    TEnglishTexts english;
    SteelCheckTexts.CheckRatiosStale = false;
    const std::string lambda = "lambdaLTS <= 0.40";
    const std::string noBendingY = FormatOneString(GetIndexedText(460, 3), "y");
    const std::string noCompression = GetIndexedText(460, 2);
    const std::string noCompressionWithBending = GetIndexedText(461, 7);
    EXPECT_EQ(noBendingY, "No bending about y");
    EXPECT_EQ(noCompression, "No compression");
    EXPECT_EQ(noCompressionWithBending, "No compression with bending");
    const std::string noLtbWithAxialForce = GetLanguageText(0, 32600, CurrentLanguage);
    EXPECT_EQ(noLtbWithAxialForce, "No lateral-torsional buckling with axial force");
    struct TCase {
        int Kind;
        double Ratio;
        int Text;                                // 460/Text in line 1
        std::string Reason;                      // line 2: why lateral-torsional buckling found no case
        double BendingY, BucklingY, Interaction; // ratios of the other groups the reason follows
    };
    // A group the engine filled holds a ratio above 0 (0.00001 for lateral-torsional buckling); below -0.9
    // the check had no computable result. Lateral-torsional buckling alone is checked wherever λ̄LT > 0.4
    // with M_y: with bending about y met, the slenderness is the reason, without it the missing bending.
    // With axial force it is checked only where the flexural buckling interaction is (compression with
    // bending, or bending about both axes): without that, the missing compression or bending is the reason,
    // under a heading that names the interaction, not lateral-torsional buckling, which may govern.
    const TCase cases[] = {
        {3, 0, 23, lambda, 0.5, 0, 0},
        {3, 0.000005, 23, lambda, 0.5, 0, 0},
        {3, 0, 23, noBendingY, 0, 0, 0},
        {1, 0, 2, "", 0, 0, 0},
        {1, -1, 30, "", 0, 0, 0},
        {4, 0, 27, "", 0, 0, 0},
        {5, 0, 0, lambda, 0.5, 0.3, 0.6},
        {5, 0, 0, noCompression, 0.5, 0, 0},
        {5, 0, 0, noCompressionWithBending, 0.5, 0.3, 0},
        // A compression far below its buckling resistance is a compression all the same.
        {5, 0, 0, noCompressionWithBending, 0.5, 0.004, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + std::to_string(c.Ratio) + " " + c.Reason);
        Block() = TSteelResultBlock{};
        Block().BendingYGroup.Ratio = c.BendingY;
        Block().BucklingYGroup.Ratio = c.BucklingY;
        Block().BucklingInteractionGroup.Ratio = c.Interaction;
        auto set = [&](auto& g) { g.Ratio = c.Ratio; };
        switch (c.Kind) {
        case 1: set(Block().BucklingYGroup); break;
        case 3: set(Block().LateralTorsionalGroup); break;
        case 4: set(Block().BucklingInteractionGroup); break;
        default: set(Block().LtbInteractionGroup); break;
        }
        Stability(c.Kind);
        EXPECT_EQ(L(1), c.Kind == 5 ? noLtbWithAxialForce : GetIndexedText(460, c.Text));
        EXPECT_EQ(L(2), c.Reason);
        EXPECT_TRUE(L(3).empty());
    }
    // A flexural buckling group with a small compression (a ratio far below 1 %) gives its figures.
    Block() = TSteelResultBlock{};
    Block().BucklingYGroup.Ratio = 0.005;
    Block().BucklingYGroup.Station = 1;
    Block().BucklingYGroup.Class = 1;
    Block().BucklingYGroup.N = 8.1e3;
    Stability(1);
    EXPECT_EQ(L(3), "N = " + FormatQuantityShort(10011, 8.1) + " kN");
    // Just above the lateral-torsional threshold the details are shown.
    Block().LateralTorsionalGroup.Ratio = 0.00002;
    Block().LateralTorsionalGroup.Station = 1;
    Block().LateralTorsionalGroup.ClassY = 1;
    Stability(3);
    EXPECT_EQ(L(3).rfind("My = ", 0), 0u);
    EXPECT_EQ(L(5).rfind("Wply = ", 0), 0u);
    EXPECT_EQ(L(6).rfind("C1 = ", 0), 0u);
    EXPECT_EQ(L(7).rfind("lambdaLTS = ", 0), 0u);
    EXPECT_EQ(L(8).rfind("Mb.Rd = ", 0), 0u);
}

// The whole run of a simply supported IPE 300 of 6 m under q = 20 kN/m (M_max = q L² / 8 = 90 kNm) without
// axial force, restrained at its ends only. Lateral-torsional buckling alone shows its slenderness, by hand
// (ENV 1993-1-1 Annex F, C1 = 1.132, k = k_w = 1): M_cr = C1 π² E I_z / L² √(I_w / I_z + 0.039 L² I_t / I_z)
// = 102.3 kNm with the table's I_z 603.8 cm⁴, I_w 125.9 dm⁶, I_t 20.12 cm⁴; λ̄LT = √(W_pl f_y / M_cr) =
// √(628.4e3 x 235 / 102.3e6) = 1.20; the imperfection factor of a rolled section, α_LT = 0.21, under its own
// name. The check with axial force then found no case because there is no compression, and says so.
TEST_F(SteelCheckTextsEC3EnvTest, TheNoteOfABeamWithoutAxialForceGivesTheTrueReasons)
{
    TEnglishTexts english;
    IpeBeam(1, 6);
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double x = 0.6 * (s - 1);
        SetStationForce(1, 4, s, 20 * x * (6 - x) / 2);
        SetStationForce(1, 2, s, 20 * (3 - x));
    }
    RunFirstEditionCheck();
    const TSteelResultBlock& b = Block();
    ASSERT_GT(b.LateralTorsionalGroup.Ratio, 0.01);
    EXPECT_NEAR(b.LateralTorsionalGroup.C1, 1.132, 1e-3);
    EXPECT_NEAR(b.LateralTorsionalGroup.LambdaLT, 1.20, 0.02); // the computed section is near the table's
    EXPECT_NEAR(b.LateralTorsionalGroup.AlphaLT, 0.21, 1e-12);
    SteelCheckTexts.CheckRatiosStale = false;
    Stability(3);
    EXPECT_EQ(L(7), "lambdaLTS = " + FormatQuantityShort(10000, b.LateralTorsionalGroup.LambdaLT) +
                        ", alphaLT = " + FormatQuantityShort(10000, 0.21) +
                        ", chiLt = " + FormatQuantityShort(10000, b.LateralTorsionalGroup.ChiLT));
    Stability(5);
    EXPECT_EQ(L(1), "No lateral-torsional buckling with axial force");
    EXPECT_EQ(L(2), GetIndexedText(460, 2));
    EXPECT_EQ(L(2), "No compression");
}

// A point load between two stations: the summary (the station ratios the check diagram labels) and the note
// read the same case, the peak under the load, and the note names its place. A simply supported IPE 300 of
// 6 m with 20 kN at 2.0 m, between the stations at 1.8 and 2.4 m: by hand M = P a b / L = 20 x 2 x 4 / 6 =
// 26.667 kNm under the load, 24 kNm at both stations (shear 13.333 before, -6.667 after).
TEST_F(SteelCheckTextsEC3EnvTest, TheNoteOfAPeakBetweenStationsGivesItsPlaceAndItsForces)
{
    TEnglishTexts english;
    TBarRecord& bar = IpeBeam(1, 6);
    TBarLoadItemData load{};
    load.Kind = 'p';
    load.Value1 = DoubleToReal48(2.0);
    load.Value4 = DoubleToReal48(20);
    AppendToChain(bar.LoadChain[0], load);
    constexpr double P = 20, a = 2.0, span = 6, peak = P * a * (span - a) / span;
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double x = 0.6 * (s - 1);
        SetStationForce(1, 4, s, x <= a ? P * (span - a) * x / span : P * a * (span - x) / span);
        SetStationForce(1, 2, s, x < a ? P * (span - a) / span : -P * a / span);
    }
    RunFirstEditionCheck();
    SteelCheckTexts.CheckRatiosStale = false;
    const TSteelResultBlock& b = Block();
    EXPECT_NEAR(b.BendingYGroup.Value[1], peak * 1e6, 1e-3 * peak * 1e6);
    // The summary: the largest station ratio, at the station the place counts for (1.8 m, station 4), is
    // the ratio of the governing section check, whose note is that of the peak.
    const double* res = BarResultBlock(1);
    double stations = 0;
    for (int s = 1; s <= StationCount; ++s)
        stations = std::max(stations, res[BarSectionRatioBase + s]);
    EXPECT_EQ(stations, res[BarSectionRatioBase + 4]);
    BuildSteelSectionRatioTexts(1);
    const int governing = SteelCheckTexts.GoverningCheckKind;
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[governing], FormatQuantityShort(10000, stations * 100) + " %");
    Detail(governing);
    EXPECT_NE(L(3).find(FormatQuantityShort(10013, peak)), std::string::npos) << L(3);
    const std::string place = GetIndexedText(459, 2) + " 1 : " + FormatQuantityShort(10001, a) + " " +
                              UnitTable[10001 - kFirstQuantityCode].Label;
    const struct {
        bool Stability;
        int Kind;
        double Ratio;
    } notes[] = {{false, governing, stations}, {false, 3, b.BendingYGroup.Ratio}, {true, 3, b.LateralTorsionalGroup.Ratio}};
    for (const auto& n : notes) {
        SCOPED_TRACE(std::string(n.Stability ? "stability " : "section ") + std::to_string(n.Kind));
        ASSERT_GT(n.Ratio, 0.0);
        if (n.Stability)
            Stability(n.Kind);
        else
            Detail(n.Kind);
        EXPECT_EQ(L(1), place);
        EXPECT_NE(L(3).find("My = " + FormatQuantityShort(10013, peak) + " " + UnitTable[10013 - kFirstQuantityCode].Label),
                  std::string::npos);
    }
}

// A member's moment factor follows from the member's whole diagram, however many bars draw it. The IPE 300
// of 6 m under q = 20 kN/m, restrained at its ends only, as one bar and as two bars of 3 m in line: the
// member's diagram is the parabola M = q x (L - x) / 2 of a uniform load on a simple span, C1 = 1.132 (ENV
// 1993-1-1 Annex F Table F.1.2, k = 1) for both bars; each half alone (0 to 90 kNm, a curve) would read
// another shape. The lateral-torsional ratio of the two bars at mid-span is that of the one bar.
TEST_F(SteelCheckTextsEC3EnvTest, AMemberDrawnAsTwoBarsTakesTheFactorOfItsWholeDiagram)
{
    constexpr double q = 20, span = 6;
    double ratioOfOneBar = 0;
    for (const int bars : {1, 2}) {
        SCOPED_TRACE(std::to_string(bars) + " bars");
        if (bars == 2) {
            ClearSteelDesignResults();
            FreeResultWorkArrays();
            NodeTable[2]->X = span / 2;
            AddModelNode(span, 0, 0);
            Bar(2, 3, IpeSection());
        }
        for (int32_t b = 1; b <= bars; ++b)
            IpeBeam(b, span);
        AllocateResultWorkArrays(BarCount);
        const double length = span / bars;
        for (int32_t b = 1; b <= bars; ++b)
            for (int s = 1; s <= StationCount; ++s) {
                const double x = (b - 1) * length + length * (s - 1) / 10;
                SetStationForce(b, 4, s, q * x * (span - x) / 2);
                SetStationForce(b, 2, s, q * (span / 2 - x));
            }
        RunFirstEditionCheck();
        for (int32_t b = 1; b <= bars; ++b) {
            const TSteelResultBlock& block = *(*SteelDesign.SteelResultTable)[b];
            EXPECT_NEAR(block.LateralTorsionalGroup.C1, 1.132, 1e-3) << b;
        }
        const TSteelResultBlock& first = *(*SteelDesign.SteelResultTable)[1];
        if (bars == 1)
            ratioOfOneBar = first.LateralTorsionalGroup.Ratio;
        else
            EXPECT_NEAR(first.LateralTorsionalGroup.Ratio, ratioOfOneBar, 1e-6 * ratioOfOneBar);
    }
}

// The station ratios the stability diagram labels and the ratio of the note agree over several combinations:
// each combination's forces are checked with C1 of its own moment diagram, not that of the combination that
// governed before. The IPE 300 of 6 m, restrained at its ends, with 8 kN of compression: ULS 1 under q = 20
// kN/m (a parabola, C1 = 1.132), ULS 2 with a moment growing linearly to 100 kNm at the end (psi = 0, C1 =
// 1.879, which its ratio needs to stay below that of ULS 1; with 1.132 it would read 100 / 90 of it).
TEST_F(SteelCheckTextsEC3EnvTest, TheStabilityLabelsAndTheNoteReadEachCombinationWithItsOwnDiagram)
{
    IpeBeam(1, 6);
    AddCombination("ULS 2");
    AllocateResultWorkArrays(BarCount);
    SteelCheckCode = steelcode::scEC3;
    for (const int32_t combination : {1, 2}) {
        for (int s = 1; s <= StationCount; ++s) {
            const double x = 0.6 * (s - 1);
            SetStationForce(1, 4, s, combination == 1 ? 10 * x * (6 - x) : 100 * x / 6);
            SetStationForce(1, 2, s, combination == 1 ? 10 * (6 - 2 * x) : 100.0 / 6);
            SetStationForce(1, 0, s, -8); // a small compression, as a portal's beam takes from the frame
        }
        RunSteelChecksForCombination(combination, 0);
    }
    const TSteelResultBlock& b = Block();
    double groups = 0;
    for (const double r : {double(b.BucklingYGroup.Ratio), double(b.BucklingZGroup.Ratio),
                           double(b.LateralTorsionalGroup.Ratio), double(b.BucklingInteractionGroup.Ratio),
                           double(b.LtbInteractionGroup.Ratio)})
        groups = std::max(groups, r);
    double stations = 0;
    for (int s = 1; s <= StationCount; ++s)
        stations = std::max(stations, BarResultBlock(1)[BarStabilityRatioBase + s]);
    ASSERT_GT(groups, 0.0);
    EXPECT_NEAR(stations, groups, 1e-6 * groups);
}

TEST_F(SteelCheckTextsEC3EnvTest, InteractionLabelsFollowClassesAndSense)
{
    SteelCheckTexts.CheckRatiosStale = false;
    auto& g = Block().BucklingInteractionGroup;
    g.Ratio = 0.7;
    g.Station = 1;
    g.Combination = 1;
    g.ClassY = 4;
    g.ClassZ = 3;
    g.Values.N = 200e3; // compression
    Stability(4);
    EXPECT_NE(L(3).find(", eNy = "), std::string::npos);
    EXPECT_NE(L(3).find(", eNz = "), std::string::npos);
    EXPECT_EQ(L(5).rfind("Aeff = ", 0), 0u);
    EXPECT_NE(L(5).find(", Weffy =" + FormatQuantityShort(10033, 0)), std::string::npos); // no blank after "="
    EXPECT_NE(L(5).find(", Welz = "), std::string::npos);
    // The axial resistance of the interaction is the buckling resistance chi_min A_eff f_y / gamma_M1.
    EXPECT_EQ(L(8).rfind("Nb.Rd = ", 0), 0u);
    EXPECT_NE(L(6).find("alfaY = "), std::string::npos);

    auto& h = Block().LtbInteractionGroup;
    h.Ratio = 0.5;
    h.Station = 1;
    h.Combination = 1;
    h.ClassY = 1;
    h.ClassZ = 1;
    h.Values.N = -50e3; // tension
    Stability(5);
    EXPECT_EQ(L(3).find("eN"), std::string::npos);
    EXPECT_NE(L(3).find("(" + GetIndexedText(460, 10) + ")"), std::string::npos);
    EXPECT_EQ(L(5).rfind("A = ", 0), 0u);
    // The lateral-torsional interaction divides by the buckling resistance about z and says so.
    EXPECT_EQ(L(9).rfind("Nb." + LocalAxisName(2) + ".Rd = ", 0), 0u);
    EXPECT_NE(L(9).find(", Mply.rd = "), std::string::npos);
    EXPECT_NE(L(9).find(", Mplz.rd = "), std::string::npos);
    EXPECT_EQ(L(8).rfind("kLT = ", 0), 0u);
}

TEST_F(SteelCheckTextsEC3EnvTest, StabilityRatiosStaleAndUncomputable)
{
    Block().BucklingYGroup.Ratio = 0.6;
    Block().BucklingZGroup.Ratio = 0.9;
    Block().LateralTorsionalGroup.Ratio = 0.9;
    Block().LtbInteractionGroup.Ratio = -1;
    SteelCheckTexts.CheckRatiosStale = false;
    BuildSteelStabilityRatioTexts(1);
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 2);
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 2);
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[5], "?? %");
    EXPECT_EQ(SteelCheckTexts.CheckRatioLines[1], FormatQuantityShort(10000, 60) + " %");
    SteelCheckTexts.CheckRatiosStale = true;
    BuildSteelStabilityRatioTexts(1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(SteelCheckTexts.CheckRatioLines[k], "? %");
    EXPECT_EQ(SteelCheckTexts.CheckDetailKind, 0);
    EXPECT_EQ(SteelCheckTexts.GoverningCheckKind, 0);
    SteelCheckTexts.CheckDetailKind = 1;
    BuildSteelStabilityDetailText(1);
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(L(i).empty());
    SteelCheckTexts.CheckRatiosStale = false;
}

} // namespace
} // namespace veltrik::test
