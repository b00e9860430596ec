// The EN 1993-1-1 notes of whole members, run over their stations: every note gives the place and the
// figures of the case its ratio was taken from, its reason lines agree with the forces beside them, and a
// member drawn as several bars in line takes the moment factor of its whole diagram. Hand values throughout
// (S235, gamma_M0 = gamma_M1 = 1, the IPE 300 of the section tables, classes imposed 1).

#include "RolledSections.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "base/FormatText.h"
#include "base/UnitTable.h"
#include "codes/EC3_2Norm.h"
#include "codes/PrintEC3_2Norm.h"
#include "codes/StabilityRecheck.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class EC3_2MemberNotesTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), Factors);
        SteelPartialFactors[0] = SteelPartialFactors[1] = 1.0;
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        std::copy(std::begin(Factors), std::end(Factors), SteelPartialFactors);
        CheckFixture::TearDown();
    }
    // A simply supported IPE 300 of Span m drawn as Bars bars in line, restrained laterally at its ends only,
    // its buckling lengths the span.
    void Member(double Span, int Bars)
    {
        for (int k = 0; k <= Bars; ++k)
            AddModelNode(Span * k / Bars, 0, 0);
        for (int k = 1; k <= Bars; ++k) {
            TBarRecord& bar = *BarTable[Bar(k, k + 1, Ipe300())];
            bar.BucklingLengthY = bar.BucklingLengthZ = Span;
            bar.LateralLengthPositive = bar.LateralLengthNegative = Span;
            bar.LateralFactorK = bar.LateralFactorKw = 1;
        }
        AllocateResultWorkArrays(BarCount);
    }
    // The work blocks of one combination: q (kN/m) over the span, P (kN) at A (m), the axial force N (kN).
    static void Loads(double Span, int Bars, double q, double P, double A, double N)
    {
        const double ra = q * Span / 2 + P * (Span - A) / Span;
        for (int32_t b = 1; b <= Bars; ++b) {
            auto& chain = BarTable[b]->LoadChain[0];
            chain = {};
            const double start = Span * (b - 1) / Bars, length = Span / Bars;
            if (P != 0 && A > start && A < start + length) {
                TBarLoadItemData load{};
                load.Kind = 'p';
                load.Value1 = DoubleToReal48(A - start);
                load.Value4 = DoubleToReal48(P);
                AppendToChain(chain, load);
            }
            for (int s = 1; s <= StationCount; ++s) {
                const double x = start + length * (s - 1) / 10;
                SetStationForce(b, 4, s, ra * x - q * x * x / 2 - (x > A ? P * (x - A) : 0));
                SetStationForce(b, 2, s, ra - q * x - (x > A ? P : 0));
                SetStationForce(b, 0, s, N);
            }
        }
    }
    static std::string Note(TEC3_2Norm& norm, int Note)
    {
        std::ostringstream out;
        TRecordingCanvas canvas;
        TPrintEC3_2Norm w(&norm, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
        w.PrintNote(Note);
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut)
                out << call.Describe() << "\n";
        return out.str();
    }
    static std::string Quantity(int Code, double V)
    {
        return "\"" + FormatQuantity(Code, V) + " " + UnitTable[Code - kFirstQuantityCode].Label + "\"";
    }
    static std::string PlaceFromStart(double Mm)
    {
        return "<45>" + FormatQuantity(10030, Mm) + UnitTable[10030 - kFirstQuantityCode].Label + "<46>1";
    }

private:
    double Factors[3] = {};
};

// Hand values of the IPE 300 (A = 5381 mm², i_y = 124.6, i_z = 33.5 mm, W_pl,y = 628.4 cm³), S235:
// lambda_1 = pi sqrt(210000 / 235) = 93.91; over 6 m lambda_y = 6000 / 124.6 / 93.91 = 0.5128, curve a
// (0.21): Phi = 0.5 (1 + 0.21 x 0.3128 + 0.2630) = 0.6644, chi_y = 0.9201, N_b,y,Rd = 0.9201 x 5381 x 235
// = 1163.5 kN; lambda_z = 6000 / 33.5 / 93.91 = 1.9072, curve b (0.34): Phi = 2.6089, chi_z = 0.2278,
// N_b,z,Rd = 288.1 kN. M_c,Rd = 628.4e3 x 235 = 147.67 kNm.
constexpr double kNbyRd = 1163.5, kNbzRd = 288.1, kMcRd = 147.674;

// A 7 m beam under 15 kN/m and 25 kN at 2 m: R_A = (15 x 7 x 3.5 + 25 x 5) / 7 = 70.357 kN, V = 0 at x0 =
// (70.357 - 25) / 15 = 3.0238 m (between the stations at 2.8 and 3.5 m), M = 70.357 x 3.0238 - 25 x 1.0238 -
// 15 x 3.0238² / 2 = 118.576 kNm (118.2 kNm at 2.8 m). The strength note and the lateral-torsional note give
// that place and that moment, and the summary's station ratios reach the ratios of the notes.
TEST_F(EC3_2MemberNotesTest, TheNotesGiveThePlaceAndMomentOfThePeakBetweenStations)
{
    Member(7, 1);
    Loads(7, 1, 15, 25, 2, 0);
    const double ra = (15 * 7 * 3.5 + 25 * 5) / 7.0, x0 = (ra - 25) / 15;
    const double peak = ra * x0 - 25 * (x0 - 2) - 15 * x0 * x0 / 2;
    ASSERT_NEAR(peak, 118.576, 1e-3);
    TEC3_2Norm c(1);
    c.CheckAllPositions("ULS 1");
    EXPECT_NEAR(c.GovBendingY.MEd, peak, 1e-3);
    EXPECT_NEAR(c.GoverningRatio[2], peak / kMcRd, 1e-4);
    EXPECT_NEAR(c.GovLateralTorsional.MyEd, peak, 1e-3);
    const struct {
        int Check, Note;
        double MEd;
    } notes[] = {{2, 2, c.GovBendingY.MEd}, {21, 21, c.GovLateralTorsional.MyEd}};
    for (const auto& n : notes) {
        SCOPED_TRACE(n.Check);
        const int32_t position = n.Check == 2 ? c.GovBendingY.Position : c.GovLateralTorsional.Position;
        EXPECT_EQ(position, 5); // the station nearer to the peak
        EXPECT_NEAR(c.GoverningPlace(n.Check, position), x0 * 1000, 1e-3);
        const std::string text = Note(c, n.Note);
        EXPECT_NE(text.find(PlaceFromStart(x0 * 1000)), std::string::npos) << text;
        EXPECT_NE(text.find(Quantity(10013, peak)), std::string::npos) << text;
    }
    double section = 0, stability = 0;
    for (int s = 1; s <= StationCount; ++s) {
        section = std::max(section, StationSectionRatio(1, s));
        stability = std::max(stability, StationStabilityRatio(1, s));
    }
    EXPECT_NEAR(section, c.GoverningRatio[2], 1e-9);
    EXPECT_NEAR(stability, *std::max_element(c.GoverningRatio + FirstStabilityCheck, c.GoverningRatio + CheckCount),
                1e-9);
}

// One table over the member notes: each kind of note, with and without a small axial compression, the
// member as one bar and as two bars in line. A 6 m beam under 10 kN/m: M = 10 x 6² / 8 = 45 kNm at
// mid-span, the parabola whose C1 is 1.132 (k = 1) whichever bar draws which half of it; each half alone
// (0 to 45 kNm, a curve) would read another factor. N = -8 kN: the flexural buckling notes give 8 kN
// against N_b,Rd, and so does the interaction note; without it they say the check does not apply.
TEST_F(EC3_2MemberNotesTest, ATableOfNotesAgreesWithTheFiguresBesideThem)
{
    struct Row {
        const char* Name;
        int Bars;
        double N;     // kN
        int Note;     // the note printed
        double Ratio; // the hand ratio, or below 0 for a check that does not apply
        const char* Line; // a line the note holds (empty: the figure alone)
        double Figure;    // a force (kN) or moment (kNm) the note shows, by hand
        int Code;
    };
    const Row rows[] = {
        {"bending, one bar", 1, 0, 2, 45 / kMcRd, "", 45, 10013},
        {"bending, two bars", 2, 0, 2, 45 / kMcRd, "", 45, 10013},
        {"flexural buckling y without compression", 1, 0, 14, -1, "<78>", 0, 0},
        {"flexural buckling z without compression", 2, 0, 15, -1, "<78>", 0, 0},
        {"flexural buckling y, 8 kN", 1, -8, 14, 8 / kNbyRd, "", 8, 10011},
        {"flexural buckling z, 8 kN", 1, -8, 15, 8 / kNbzRd, "", 8, 10011},
        {"flexural buckling z, 8 kN, two bars", 2, -8, 15, 8 / kNbzRd, "", 8, 10011},
        {"lateral-torsional buckling, one bar", 1, 0, 21, 0, "", 45, 10013},
        {"lateral-torsional buckling, two bars", 2, 0, 21, 0, "", 45, 10013},
        {"lateral-torsional buckling, 8 kN, two bars", 2, -8, 21, 0, "", 45, 10013},
        {"interaction, 8 kN", 1, -8, 22, 0, "", 8, 10011},
        {"interaction, 8 kN, two bars", 2, -8, 22, 0, "", 8, 10011},
    };
    double ltbOfOneBar = 0, interactionOfOneBar = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        FreeResultWorkArrays();
        ResetStructureModel();
        Member(6, row.Bars);
        Loads(6, row.Bars, 10, 0, 0, row.N);
        std::vector<std::unique_ptr<TEC3_2Norm>> norms;
        for (int32_t b = 1; b <= row.Bars; ++b) {
            norms.push_back(std::make_unique<TEC3_2Norm>(b));
            norms.back()->InteractionMethod = 2;
            norms.back()->CheckAllPositions("ULS 1");
        }
        // The bar that holds mid-span (its end for two bars).
        TEC3_2Norm& c = *norms.front();
        const int check = row.Note;
        if (row.Ratio < 0)
            EXPECT_EQ(c.GoverningRatio[check], NoSuchCheck);
        else if (row.Ratio > 0)
            EXPECT_NEAR(c.GoverningRatio[check], row.Ratio, 2e-3 * row.Ratio);
        for (const auto& n : norms) {
            if (check == 21 || check == 22) {
                EXPECT_NEAR(n->MomentFactorC1, 1.132, 1e-3);
                EXPECT_NEAR(n->GovLateralTorsional.C1, 1.132, 1e-3);
            }
        }
        if (check == 21) {
            if (row.Bars == 1 && row.N == 0)
                ltbOfOneBar = c.GoverningRatio[21];
            else
                EXPECT_NEAR(c.GoverningRatio[21], ltbOfOneBar, 1e-6 * ltbOfOneBar);
        }
        if (check == 22) {
            if (row.Bars == 1)
                interactionOfOneBar = c.GoverningRatio[22];
            else
                EXPECT_NEAR(c.GoverningRatio[22], interactionOfOneBar, 1e-6 * interactionOfOneBar);
        }
        const std::string text = Note(c, row.Note);
        if (*row.Line)
            EXPECT_NE(text.find(row.Line), std::string::npos) << text;
        if (row.Code)
            EXPECT_NE(text.find(Quantity(row.Code, row.Figure)), std::string::npos) << text;
        // A note with a figure names no reason why the check does not apply.
        if (row.Ratio >= 0)
            EXPECT_EQ(text.find("<78>"), std::string::npos) << text;
    }
}

// Forces checked again from the cases kept at the stations (the optimiser's check, a re-check of the
// stability alone) read the diagram each case came with. The 6 m beam, ULS 1 under 20 kN/m (90 kNm at
// mid-span, C1 = 1.132) and ULS 2 with a moment growing linearly to 100 kNm at the end node (psi = 0, C1 =
// 1.879): mid-span is ULS 1's, the end node ULS 2's; the end node read with the middle moment of ULS 1 (a
// diagram 0, 90, 100 that no combination has) would take another C1 and another ratio.
TEST_F(EC3_2MemberNotesTest, ForcesCheckedAgainReadTheDiagramTheyCameWith)
{
    Member(6, 1);
    TEC3_2Norm c(1);
    c.InteractionMethod = 2;
    Loads(6, 1, 20, 0, 0, 0);
    c.CheckAllPositions("ULS 1");
    for (int s = 1; s <= StationCount; ++s) {
        SetStationForce(1, 4, s, 100 * 0.6 * (s - 1) / 6);
        SetStationForce(1, 2, s, 100.0 / 6);
    }
    c.CheckAllPositions("ULS 2");
    ASSERT_EQ(c.GoverningCaption[21], "ULS 1");
    double before[StationCount + 1] = {};
    for (int s = 1; s <= StationCount; ++s)
        before[s] = StationStabilityRatio(1, s);
    ASSERT_GT(before[11], 0.0);
    RecheckStabilityPositions(c, [](TCheckDetail&) {});
    for (int s = 1; s <= StationCount; ++s)
        EXPECT_NEAR(StationStabilityRatio(1, s), before[s], 1e-9 * before[s]) << s;
    double section = 0, stability = 0;
    ComputeGoverningRatios(section, stability, true, c);
    EXPECT_NEAR(stability, *std::max_element(before + 1, before + StationCount + 1), 1e-9);
}

// The quarter-point moments of the lateral-torsional note. A 5 m column drawn from its clamped foot with
// 15 kN across its head (1.5 x 10 kN): M = -15 (5 - x), so by hand M_A = -15 x 3.75 = -56.25, M_B = -37.5
// and M_C = -15 x 1.25 = -18.75 kNm, halves of the last shown digit, which read -56.3 and -18.8 as a hand
// calculation rounds them. The analysis gives the foot moment with noise in its last bits, one way or the
// other; the dialog, the preview and the report draw the same note, and each reading of the noise must give
// the same text.
TEST_F(EC3_2MemberNotesTest, TheQuarterPointMomentsReadTheSameWhateverTheNoise)
{
    const struct {
        const char* Name;
        double Foot; // kNm
    } cases[] = {
        {"exact", -75.0},
        {"beyond by the noise", std::nextafter(-75.0, -100.0)},
        {"short by the noise", std::nextafter(-75.0, 0.0)},
        {"further beyond", -75.0 - 4e-14},
    };
    std::string first;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        Member(5, 1);
        for (int s = 1; s <= StationCount; ++s) {
            const double x = 5.0 * (s - 1) / 10;
            SetStationForce(1, 4, s, k.Foot + 15 * x);
            SetStationForce(1, 2, s, 15);
            SetStationForce(1, 0, s, -450);
        }
        TEC3_2Norm c(1);
        c.CheckAllPositions("ULS 1");
        const TGovLateralTorsional& g = c.GovLateralTorsional;
        EXPECT_NEAR(g.MyQuarter, -56.25, 1e-9);
        EXPECT_NEAR(g.MyThreeQuarter, -18.75, 1e-9);
        const std::string text = Note(c, 21);
        for (const char* hand : {"\"-56.3 kNm\"", "\"-37.5 kNm\"", "\"-18.8 kNm\""})
            EXPECT_NE(text.find(hand), std::string::npos) << hand << "\n" << text;
        if (first.empty())
            first = text;
        EXPECT_EQ(text, first);
    }
}

} // namespace
} // namespace veltrik::test
