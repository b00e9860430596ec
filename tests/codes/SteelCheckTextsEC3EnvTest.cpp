#include "CheckFixtures.h"
#include "EnglishTexts.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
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
    struct TCase {
        int Kind;
        double Ratio;
        int Text;                                // 460/Text in line 1
        std::string Reason;                      // line 2: why lateral-torsional buckling found no case
        double BendingY, BucklingY, Interaction; // ratios of the other groups the reason follows
    };
    // Thresholds: 0.01 for buckling and interaction, 0.00001 for lateral-torsional buckling; below -0.9
    // the check had no computable result. Lateral-torsional buckling alone is checked wherever λ̄LT > 0.4
    // with M_y: with bending about y met, the slenderness is the reason, without it the missing bending.
    // With axial force it is checked only where the flexural buckling interaction is (compression with
    // bending, or bending about both axes): without that, the missing compression or bending is the reason.
    const TCase cases[] = {
        {3, 0, 23, lambda, 0.5, 0, 0},
        {3, 0.000005, 23, lambda, 0.5, 0, 0},
        {3, 0, 23, noBendingY, 0, 0, 0},
        {1, 0.005, 2, "", 0, 0, 0},
        {1, -1, 30, "", 0, 0, 0},
        {4, 0.009, 27, "", 0, 0, 0},
        {5, 0, 23, lambda, 0.5, 0.3, 0.6},
        {5, 0, 23, noCompression, 0.5, 0, 0},
        {5, 0, 23, noCompressionWithBending, 0.5, 0.3, 0},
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
        EXPECT_EQ(L(1), GetIndexedText(460, c.Text));
        EXPECT_EQ(L(2), c.Reason);
        EXPECT_TRUE(L(3).empty());
    }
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
    TFixedSectionRecord r = IpeSection();
    RecomputeSectionRecordProperties(r);
    TBarRecord& bar = *BarTable[1];
    bar.Section = r;
    bar.BucklingLengthY = bar.BucklingLengthZ = 6;
    bar.LateralLengthPositive = bar.LateralLengthNegative = 6;
    bar.LateralFactorK = bar.LateralFactorKw = 1;
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double x = 0.6 * (s - 1);
        SetStationForce(1, 4, s, 20 * x * (6 - x) / 2);
        SetStationForce(1, 2, s, 20 * (3 - x));
    }
    SteelCheckCode = steelcode::scEC3;
    SetSteelCheckClassOverride(steelcode::scEC3, &TestNormClass);
    RunSteelChecksForCombination(1, 0);
    SetSteelCheckClassOverride(steelcode::scEC3, nullptr);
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
    EXPECT_EQ(L(1), GetIndexedText(460, 23));
    EXPECT_EQ(L(2), GetIndexedText(460, 2));
    EXPECT_EQ(L(2), "No compression");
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
    EXPECT_EQ(L(8).rfind("Nc.Rd = ", 0), 0u);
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
    EXPECT_EQ(L(9).rfind("Npl.Rd = ", 0), 0u);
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
