// One table over the steel codes of the member checks: the note of a check whose governing case lies
// between two stations names the place of that case, for every code that writes notes.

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
    const struct {
        const char* Name;
        uint8_t Code;
    } rows[] = {
        {"NEN 6770", steelcode::scNEN},       {"DIN 18800", steelcode::scDIN},   {"CM 66 + additif", steelcode::scCM66AD80},
        {"EA-95", steelcode::scEA95},         {"AISC-LRFD", steelcode::scAISCLRFD}, {"BS 5950", steelcode::scBS5950},
        {"CM 66", steelcode::scCM66},         {"EN 1993-1-1", steelcode::scEN1993}, {"CTE", steelcode::scCTE},
        {"EAE", steelcode::scEAE},            {"AISC 360-10", steelcode::scAISC360}, {"NSR-10", steelcode::scNSR10},
    };
    const std::string place = FormatQuantity(10030, x0 * 1000) + UnitTable[10030 - kFirstQuantityCode].Label;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        FreeResultWorkArrays();
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(7, 0, 0);
        const int32_t b = Bar(1, 2, IpeSection());
        TBarRecord& bar = *BarTable[b];
        bar.BucklingLengthY = bar.BucklingLengthZ = 7;
        bar.LateralLengthPositive = bar.LateralLengthNegative = 7;
        TBarLoadItemData load{};
        load.Kind = 'p';
        load.Value1 = DoubleToReal48(2.0);
        load.Value4 = DoubleToReal48(25);
        AppendToChain(bar.LoadChain[0], load);
        AllocateResultWorkArrays(BarCount);
        for (int s = 1; s <= StationCount; ++s) {
            const double x = 0.7 * (s - 1);
            SetStationForce(b, 4, s, ra * x - 15 * x * x / 2 - (x > 2 ? 25 * (x - 2) : 0));
            SetStationForce(b, 2, s, ra - 15 * x - (x > 2 ? 25 : 0));
        }
        SteelCheckCode = row.Code;
        SetSteelCheckClassOverride(scEN1993, nullptr);
        const TSteelCheckClass* cls = SteelCheckClassOf(row.Code);
        ASSERT_NE(cls, nullptr);
        std::unique_ptr<TCheckNorm> c = cls->Create(b);
        c->CheckAllPositions("ULS 1");
        ASSERT_GT(c->GoverningRatio[2], 0.0);
        EXPECT_NEAR(c->GoverningCasePlace[2], x0 * 1000, 1e-3);
        const TNoteWriterFactory writer = NoteWriterOfCode(row.Code);
        ASSERT_NE(writer, nullptr);
        // Bending about y, and lateral-torsional buckling where the code has it for this beam.
        for (const int check : {2, 21}) {
            SCOPED_TRACE(check);
            if (check == 21 && !(c->GoverningRatio[21] > 0))
                continue;
            EXPECT_NEAR(c->GoverningCasePlace[check], x0 * 1000, 1e-3);
            TRecordingCanvas canvas;
            std::unique_ptr<TPrintNorm> w = writer(c.get(), &canvas, 1.0, 420, 460, 0, 0, 0, 0);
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
    const struct {
        const char* Name;
        uint8_t Code;
    } rows[] = {
        {"EN 1993-1-1", steelcode::scEN1993}, {"AISC 360-10", steelcode::scAISC360}, {"NEN 6770", steelcode::scNEN},
        {"DIN 18800", steelcode::scDIN}, {"CM 66 + additif", steelcode::scCM66AD80}, {"EA-95", steelcode::scEA95},
        {"AISC-LRFD", steelcode::scAISCLRFD}, {"BS 5950", steelcode::scBS5950}, {"CM 66", steelcode::scCM66},
        {"NSR-10", steelcode::scNSR10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        double ofOneBar[CheckCount] = {};
        for (const int bars : {1, 2}) {
            FreeResultWorkArrays();
            ResetStructureModel();
            for (int k = 0; k <= bars; ++k)
                AddModelNode(6.0 * k / bars, 0, 0);
            for (int k = 1; k <= bars; ++k) {
                TBarRecord& bar = *BarTable[Bar(k, k + 1, IpeSection())];
                bar.BucklingLengthY = bar.BucklingLengthZ = 6;
                bar.LateralLengthPositive = bar.LateralLengthNegative = 6;
                bar.LateralLength = 6;
                bar.LateralFactorK = bar.LateralFactorKw = 1;
            }
            AllocateResultWorkArrays(BarCount);
            for (int32_t b = 1; b <= bars; ++b)
                for (int s = 1; s <= StationCount; ++s) {
                    const double x = 6.0 / bars * (b - 1 + (s - 1) / 10.0);
                    SetStationForce(b, 4, s, 5 * x * (6 - x));
                    SetStationForce(b, 2, s, 5 * (6 - 2 * x));
                    SetStationForce(b, 0, s, -100);
                }
            SteelCheckCode = row.Code;
            SetSteelCheckClassOverride(scEN1993, nullptr);
            std::vector<std::unique_ptr<TCheckNorm>> checks;
            for (int32_t b = 1; b <= bars; ++b) {
                checks.push_back(SteelCheckClassOf(row.Code)->Create(b));
                if (row.Code >= steelcode::scEN1993 && row.Code <= steelcode::scEAE)
                    checks.back()->SetNationalChoice(0, {});
                checks.back()->CheckAllPositions("ULS 1");
            }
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

// The same table for a member drawn as two bars in line: a 6 m IPE 300 under 10 kN/m (M = 5 x (6 - x) kNm,
// 45 kNm at mid-span), restrained laterally at its ends only. Its lateral-torsional check at mid-span reads
// the member's whole diagram whichever bars draw it: the ratio of the bar that ends at mid-span is that of
// the one bar.
TEST_F(MemberNotesOverCodesTest, AMemberOfTwoBarsInLineBucklesLaterallyAsOneBar)
{
    const struct {
        const char* Name;
        uint8_t Code;
    } rows[] = {
        {"EN 1993-1-1", steelcode::scEN1993}, {"CTE", steelcode::scCTE}, {"EAE", steelcode::scEAE},
        {"AISC 360-10", steelcode::scAISC360}, {"NEN 6770", steelcode::scNEN}, {"DIN 18800", steelcode::scDIN},
        {"CM 66 + additif", steelcode::scCM66AD80}, {"EA-95", steelcode::scEA95}, {"AISC-LRFD", steelcode::scAISCLRFD},
        {"BS 5950", steelcode::scBS5950}, {"CM 66", steelcode::scCM66}, {"NSR-10", steelcode::scNSR10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        double ofOneBar = 0;
        for (const int bars : {1, 2}) {
            FreeResultWorkArrays();
            ResetStructureModel();
            for (int k = 0; k <= bars; ++k)
                AddModelNode(6.0 * k / bars, 0, 0);
            for (int k = 1; k <= bars; ++k) {
                TBarRecord& bar = *BarTable[Bar(k, k + 1, IpeSection())];
                bar.BucklingLengthY = bar.BucklingLengthZ = 6;
                bar.LateralLengthPositive = bar.LateralLengthNegative = 6;
                bar.LateralFactorK = bar.LateralFactorKw = 1;
            }
            AllocateResultWorkArrays(BarCount);
            for (int32_t b = 1; b <= bars; ++b)
                for (int s = 1; s <= StationCount; ++s) {
                    const double x = 6.0 / bars * (b - 1 + (s - 1) / 10.0);
                    SetStationForce(b, 4, s, 5 * x * (6 - x));
                    SetStationForce(b, 2, s, 5 * (6 - 2 * x));
                }
            SteelCheckCode = row.Code;
            SetSteelCheckClassOverride(scEN1993, nullptr);
            const TSteelCheckClass* cls = SteelCheckClassOf(row.Code);
            ASSERT_NE(cls, nullptr);
            std::vector<std::unique_ptr<TCheckNorm>> checks;
            for (int32_t b = 1; b <= bars; ++b) {
                checks.push_back(cls->Create(b));
                if (row.Code >= steelcode::scEN1993 && row.Code <= steelcode::scEAE)
                    checks.back()->SetNationalChoice(0, {});
                checks.back()->CheckAllPositions("ULS 1");
            }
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
    const struct {
        const char* Name;
        uint8_t Code;
    } rows[] = {
        {"EN 1993-1-1", steelcode::scEN1993}, {"AISC 360-10", steelcode::scAISC360}, {"NEN 6770", steelcode::scNEN},
        {"DIN 18800", steelcode::scDIN}, {"CM 66 + additif", steelcode::scCM66AD80}, {"EA-95", steelcode::scEA95},
        {"AISC-LRFD", steelcode::scAISCLRFD}, {"BS 5950", steelcode::scBS5950}, {"CM 66", steelcode::scCM66},
        {"NSR-10", steelcode::scNSR10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        FreeResultWorkArrays();
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        TBarRecord& bar = *BarTable[Bar(1, 2, IpeSection())];
        bar.BucklingLengthY = bar.BucklingLengthZ = 6;
        bar.LateralLengthPositive = bar.LateralLengthNegative = 6;
        bar.LateralFactorK = bar.LateralFactorKw = 1;
        AllocateResultWorkArrays(BarCount);
        SteelCheckCode = row.Code;
        SetSteelCheckClassOverride(scEN1993, nullptr);
        std::unique_ptr<TCheckNorm> c = SteelCheckClassOf(row.Code)->Create(1);
        if (row.Code >= steelcode::scEN1993 && row.Code <= steelcode::scEAE)
            c->SetNationalChoice(0, {});
        for (const int combination : {1, 2}) {
            for (int s = 1; s <= StationCount; ++s) {
                const double x = 0.6 * (s - 1);
                SetStationForce(1, 4, s, combination == 1 ? 10 * x * (6 - x) : 100 * x / 6);
                SetStationForce(1, 2, s, combination == 1 ? 10 * (6 - 2 * x) : 100.0 / 6);
                SetStationForce(1, 0, s, -8);
            }
            c->CheckAllPositions("ULS " + std::to_string(combination));
        }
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
