// Tables over the steel codes of the member checks: the note of a check whose governing case lies between
// two stations names the place of that case; a member drawn as two bars in line gives the ratios of the one
// bar; a small compression gives the flexural buckling checks a case; a re-check of the kept cases gives the
// station ratios of the run.

#include "CheckFixtures.h"

#include <cmath>
#include <sstream>

#include "analysis/ResultWorkArrays.h"
#include "base/FormatText.h"
#include "base/UnitTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

// The steel codes of the member checks, each by its own class.
constexpr struct TCodeRow {
    const char* Name;
    uint8_t Code;
} kCodes[] = {
    {"NEN 6770", steelcode::scNEN},          {"DIN 18800", steelcode::scDIN},       {"CM 66 + additif", steelcode::scCM66AD80},
    {"EA-95", steelcode::scEA95},            {"AISC-LRFD", steelcode::scAISCLRFD}, {"BS 5950", steelcode::scBS5950},
    {"CM 66", steelcode::scCM66},            {"EN 1993-1-1", steelcode::scEN1993}, {"CTE", steelcode::scCTE},
    {"EAE", steelcode::scEAE},               {"AISC 360-10", steelcode::scAISC360}, {"NSR-10", steelcode::scNSR10},
};

class MemberNotesOverCodesTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    // A simply supported IPE 300 of Span m drawn as Bars bars in line, its buckling lengths and restraint
    // spacings the span, its work blocks allocated.
    static void Member(double Span, int Bars)
    {
        FreeResultWorkArrays();
        ResetStructureModel();
        for (int k = 0; k <= Bars; ++k)
            AddModelNode(Span * k / Bars, 0, 0);
        for (int k = 1; k <= Bars; ++k) {
            TBarRecord& bar = *BarTable[Bar(k, k + 1, IpeSection())];
            bar.BucklingLengthY = bar.BucklingLengthZ = Span;
            bar.LateralLengthPositive = bar.LateralLengthNegative = bar.LateralLength = Span;
            bar.LateralFactorK = bar.LateralFactorKw = 1;
        }
        AllocateResultWorkArrays(BarCount);
    }
    // The work blocks of the 6 m member of Bars bars: M = 5 q x (6 - x) / 10 (q = 10: 45 kNm at mid-span)
    // and the axial force N (kN).
    static void UniformLoad(int Bars, double q, double N)
    {
        for (int32_t b = 1; b <= Bars; ++b)
            for (int s = 1; s <= StationCount; ++s) {
                const double x = 6.0 / Bars * (b - 1 + (s - 1) / 10.0);
                SetStationForce(b, 4, s, q * x * (6 - x) / 2);
                SetStationForce(b, 2, s, q * (6 - 2 * x) / 2);
                SetStationForce(b, 0, s, N);
            }
    }
    // The check objects of Code for bars 1..Bars.
    static std::vector<std::unique_ptr<TCheckNorm>> Objects(uint8_t Code, int Bars)
    {
        SteelCheckCode = Code;
        SetSteelCheckClassOverride(scEN1993, nullptr);
        std::vector<std::unique_ptr<TCheckNorm>> checks;
        for (int32_t b = 1; b <= Bars; ++b) {
            checks.push_back(SteelCheckClassOf(Code)->Create(b));
            if (Code >= steelcode::scEN1993 && Code <= steelcode::scEAE)
                checks.back()->SetNationalChoice(0, {});
        }
        return checks;
    }
    static void Run(std::vector<std::unique_ptr<TCheckNorm>>& Checks, const std::string& Caption)
    {
        for (auto& c : Checks)
            c->CheckAllPositions(Caption);
    }
};

// A simply supported IPE 300 of 7 m under 15 kN/m and 25 kN at 2 m: R_A = (15 x 7 x 3.5 + 25 x 5) / 7 =
// 70.357 kN, V = 0 at x0 = (70.357 - 25) / 15 = 3.0238 m, between the stations at 2.8 and 3.5 m, where M =
// 70.357 x 3.0238 - 25 x 1.0238 - 15 x 3.0238² / 2 = 118.576 kNm (118.2 kNm at 2.8 m). Whatever the code,
// the governing case of bending about y is that place, and its note names it by its distance from node 1; so
// is that of lateral-torsional buckling (restrained at the ends only) and its note.
TEST_F(MemberNotesOverCodesTest, TheBendingNoteNamesThePlaceOfThePeakBetweenStations)
{
    const double ra = (15 * 7 * 3.5 + 25 * 5) / 7.0, x0 = (ra - 25) / 15;
    ASSERT_NEAR(ra * x0 - 25 * (x0 - 2) - 15 * x0 * x0 / 2, 118.576, 1e-3);
    const std::string place = FormatQuantity(10030, x0 * 1000) + UnitTable[10030 - kFirstQuantityCode].Label;
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.Name);
        Member(7, 1);
        TBarLoadItemData load{};
        load.Kind = 'p';
        load.Value1 = DoubleToReal48(2.0);
        load.Value4 = DoubleToReal48(25);
        AppendToChain(BarTable[1]->LoadChain[0], load);
        for (int s = 1; s <= StationCount; ++s) {
            const double x = 0.7 * (s - 1);
            SetStationForce(1, 4, s, ra * x - 15 * x * x / 2 - (x > 2 ? 25 * (x - 2) : 0));
            SetStationForce(1, 2, s, ra - 15 * x - (x > 2 ? 25 : 0));
        }
        auto checks = Objects(row.Code, 1);
        Run(checks, "ULS 1");
        TCheckNorm* c = checks.front().get();
        ASSERT_GT(c->GoverningRatio[2], 0.0);
        const TNoteWriterFactory writer = NoteWriterOfCode(row.Code);
        ASSERT_NE(writer, nullptr);
        // Bending about y, and lateral-torsional buckling where the code has it for this beam.
        for (const int check : {2, 21}) {
            SCOPED_TRACE(check);
            if (check == 21 && !(c->GoverningRatio[21] > 0))
                continue;
            EXPECT_NEAR(c->GoverningCasePlace[check], x0 * 1000, 1e-3);
            TRecordingCanvas canvas;
            std::unique_ptr<TPrintNorm> w = writer(c, &canvas, 1.0, 420, 460, 0, 0, 0, 0);
            w->PrintNote(check);
            std::ostringstream text;
            for (const TCanvasCall& call : canvas.Calls)
                if (call.Kind == TCanvasCall::TextOut)
                    text << call.Describe() << "\n";
            EXPECT_NE(text.str().find(place), std::string::npos) << text.str();
        }
    }
}

// Every stability check of a member with axial compression drawn as two bars in line gives the ratio of the
// one bar: the 6 m IPE 300 under 10 kN/m (45 kNm at mid-span) and 100 kN of compression, symmetric, so
// that the bar that ends at mid-span holds a governing case of every check.
TEST_F(MemberNotesOverCodesTest, EveryStabilityCheckOfAMemberOfTwoBarsIsThatOfTheOneBar)
{
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.Name);
        double ofOneBar[CheckCount] = {};
        for (const int bars : {1, 2}) {
            Member(6, bars);
            UniformLoad(bars, 10, -100);
            auto checks = Objects(row.Code, bars);
            Run(checks, "ULS 1");
            for (int k = FirstStabilityCheck; k < CheckCount; ++k) {
                const double r = checks.front()->GoverningRatio[k];
                if (bars == 1)
                    ofOneBar[k] = r;
                else if (ofOneBar[k] > 0)
                    EXPECT_NEAR(r, ofOneBar[k], 1e-6 * ofOneBar[k]) << "check " << k;
            }
        }
    }
}

// Without axial force the flexural buckling checks have no case: no ratio, and not a failure to compute one
// (which the summary would show as not computable); with 8 kN of compression they have one.
TEST_F(MemberNotesOverCodesTest, FlexuralBucklingHasACaseExactlyWhereTheMemberIsCompressed)
{
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.Name);
        for (const double N : {0.0, 20.0, -8.0}) {
            SCOPED_TRACE(N);
            Member(6, 1);
            UniformLoad(1, 10, N);
            auto checks = Objects(row.Code, 1);
            Run(checks, "ULS 1");
            for (const int check : {14, 15}) {
                const double r = checks.front()->GoverningRatio[check];
                if (N < 0)
                    EXPECT_GT(r, 0.0) << check;
                else
                    EXPECT_TRUE(r == NoSuchCheck || r == 0) << check << ": " << r;
            }
        }
    }
}

// The same table for a member drawn as two bars in line: a 6 m IPE 300 under 10 kN/m (M = 5 x (6 - x) kNm,
// 45 kNm at mid-span), restrained laterally at its ends only. Its lateral-torsional check at mid-span reads
// the member's whole diagram whichever bars draw it: the ratio of the bar that ends at mid-span is that of
// the one bar.
TEST_F(MemberNotesOverCodesTest, AMemberOfTwoBarsInLineBucklesLaterallyAsOneBar)
{
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.Name);
        double ofOneBar = 0;
        for (const int bars : {1, 2}) {
            Member(6, bars);
            UniformLoad(bars, 10, 0);
            auto checks = Objects(row.Code, bars);
            Run(checks, "ULS 1");
            const double r = checks.front()->GoverningRatio[21];
            ASSERT_GT(r, 0.0);
            if (bars == 1)
                ofOneBar = r;
            else
                EXPECT_NEAR(r, ofOneBar, 1e-6 * ofOneBar);
        }
    }
}

// Every code's stability checks over two combinations, then checked again from the cases kept at the
// stations (as after new buckling lengths): the 6 m IPE 300 with 8 kN of compression, ULS 1 under 20 kN/m
// (90 kNm at mid-span), ULS 2 with a moment growing linearly to 100 kNm at the end node. The flexural
// buckling checks find the compression, however small, and the re-check gives each station the ratio the run
// gave it: each kept case reads the diagram of its own combination.
TEST_F(MemberNotesOverCodesTest, ARecheckOfTheKeptCasesGivesTheRatiosOfTheRun)
{
    for (const auto& row : kCodes) {
        SCOPED_TRACE(row.Name);
        Member(6, 1);
        auto checks = Objects(row.Code, 1);
        TCheckNorm* c = checks.front().get();
        UniformLoad(1, 20, -8);
        c->CheckAllPositions("ULS 1");
        for (int s = 1; s <= StationCount; ++s) {
            SetStationForce(1, 4, s, 100 * 0.6 * (s - 1) / 6);
            SetStationForce(1, 2, s, 100.0 / 6);
        }
        c->CheckAllPositions("ULS 2");
        EXPECT_GT(c->GoverningRatio[14], 0.0);
        EXPECT_GT(c->GoverningRatio[15], 0.0);
        double before[StationCount + 1] = {};
        for (int s = 1; s <= StationCount; ++s)
            before[s] = StationStabilityRatio(1, s);
        c->CheckBar();
        for (int s = 1; s <= StationCount; ++s)
            EXPECT_NEAR(StationStabilityRatio(1, s), before[s], 1e-9 * std::fabs(before[s])) << s;
    }
}

} // namespace
} // namespace veltrik::test
