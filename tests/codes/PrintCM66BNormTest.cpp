// The CM 66 calculation notes as recorded canvas runs, compared with golden files (set
// VELTRIK_UPDATE_GOLDEN=1 to write them anew after a deliberate change, then read the difference). The
// normal case is a real run of an IPE 300 beam of 6 m under a uniform load (M_y 50 kNm at mid-span, N -50 kN,
// k 1, restraints at its ends only), whose lateral-torsional note shows the hand values of the check's test;
// the other cases set the governing values by hand.

#include "CodeClassFixtures.h"

#include "analysis/ResultWorkArrays.h"
#include "codes/CM66BNorm.h"
#include "codes/PrintCM66BNorm.h"

namespace veltrik::test {
namespace {

class PrintCM66BNormTest : public CodeNoteTest {
protected:
    std::unique_ptr<TCM66BNorm> Beam()
    {
        SteelCheckCode = scCM66;
        const int32_t b = Member(6, Ipe300());
        BarTable[b]->LateralFactorK = 1;
        AllocateResultWorkArrays(BarCount);
        SetForceAllStations(b, 0, -50);
        for (int s = 1; s <= StationCount; ++s) {
            const double x = (s - 1) / 10.0;
            SetStationForce(b, 4, s, 4 * 50 * x * (1 - x));
            SetStationForce(b, 2, s, 4 * 50 / 6.0 * (1 - 2 * x)); // V_z = dM/dx
        }
        auto c = std::make_unique<TCM66BNorm>(b);
        c->Ly = c->Lz = 6000;
        c->L1Pos = c->L1Neg = 6000;
        c->CheckAllPositions("C1");
        return c;
    }
    static std::string Notes(TCM66BNorm& c, const std::vector<int>& notes) { return Record<TPrintCM66BNorm>(c, notes); }
};

TEST_F(PrintCM66BNormTest, TheBeamsNoteShowsTheHandValues)
{
    auto c = Beam();
    const std::string text = Notes(*c, AllNotes());
    ExpectGoldenNote("cm66_beam", text);
    // C 1.132, D 1.7548, sigma_d 61.52, lambda_0 120.17, k_d 1.781, ratio 0.657 (the check's test).
    EXPECT_EQ(c->GovLateralTorsional.Position, 6);
    for (const char* shown : {"\"1.13\"", "\"1.75\"", "\"61.52 N/mm²\"", "\"120.17\"", "\"2.46\"", "\"1.78\"",
                              "\"0.66\"", "\"65.69%\""})
        EXPECT_TRUE(Contains(text, shown)) << shown;
    EXPECT_TRUE(Contains(text, "\"<55>\"")) << text;
    EXPECT_TRUE(Contains(text, "== note 6 (none)\n== note 7 (none)\n== note 8 (none)")) << text;
}

TEST_F(PrintCM66BNormTest, MarksOfNotComputableAndNotApplying)
{
    auto c = Beam();
    for (int k : {0, 2, 5})
        c->GoverningRatio[k] = NotComputable;
    for (int k : {14, 16, 21})
        c->GoverningRatio[k] = NoSuchCheck;
    c->GovLateralTorsional.V[14] = 0; // no psi factor
    c->GovBucklingBiaxialWithKd = 0;
    const std::string text = Notes(*c, {0, 2, 5, 14, 16, 18, 21});
    ExpectGoldenNote("cm66_marks", text);
    EXPECT_TRUE(Contains(text, "\"<78>\"")) << text;
    EXPECT_TRUE(Contains(text, "\"<76>\"")) << text;
    EXPECT_TRUE(Contains(text, "\" > \"")) << text;
    EXPECT_FALSE(Contains(text, "\"d\"),\n")) << text;
}

TEST_F(PrintCM66BNormTest, LocalAxesNamedVAndWAndTheSummaries)
{
    auto c = Beam();
    long double strength = 0, stability = 0;
    const std::string summaries = Summaries<TPrintCM66BNorm>(*c, strength, stability);
    ExpectGoldenNote("cm66_summaries", summaries);
    long double largest = c->GoverningSectionRatio(0);
    for (int k : {1, 2, 3, 4, 5, 9, 10, 13})
        largest = std::max(largest, c->GoverningSectionRatio(k));
    EXPECT_EQ(strength, largest);
    long double most = c->GoverningStabilityRatio(0);
    for (int k : {1, 2, 3, 4, 7})
        most = std::max(most, c->GoverningStabilityRatio(k));
    EXPECT_EQ(stability, most);

    Instellingen->LokaleAs().SetYName("v");
    Instellingen->LokaleAs().SetZName("w");
    const std::string text = Notes(*c, {13, 15, 17, 18, 21});
    ExpectGoldenNote("cm66_axes_v_w", text);
    EXPECT_TRUE(Contains(text, ",\"w\")")) << text;
    EXPECT_TRUE(Contains(text, ",\"pv\")")) << text;
}

} // namespace
} // namespace veltrik::test
