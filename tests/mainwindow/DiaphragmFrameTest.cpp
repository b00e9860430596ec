// A one-storey spatial frame with a floor diaphragm, analysed through the program's own run and held
// against an independent stiffness calculation written here: four columns on clamped feet, beams round the
// top, the floor restraining the translations along x and z and the rotation about y. The independent
// calculation slaves the top nodes to the floor exactly (u_x = U + Phi z, u_z = W - Phi x, theta_y = Phi:
// a rigid turn Phi about the vertical axis y), where the program couples them by stiff springs, so the two
// agree to the springs' flexibility. The vertical axis is y; a node load's y value points down.

#include "OneStoreyFrameReference.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/TDiafragma.h"
#include "model/TDiafragmaList.h"

namespace veltrik::test {

namespace {

using namespace one_storey_frame;

class DiaphragmFrameTest : public AnalysisDriverTest {
protected:
    // The frame in the program's tables: feet 1-4, tops 5-8, bars in the order of Members(); group 1 the
    // line loads, group 2 the corner load; combinations "G" and "W" of one group each.
    static void BuildFrame(bool WithFloor)
    {
        one_storey_frame::BuildFrame();
        if (!WithFloor)
            return;
        auto* floor = new TDiafragma;
        for (int32_t n = 5; n <= 8; ++n)
            floor->AddNode(n);
        floor->SetTranslationY(false);
        floor->SetRotationX(false);
        floor->SetRotationZ(false);
        AnalyseModel->Diaphragms().AddDiaphragm(floor);
    }
    static const TResultatenKnoop& NodeResult(int32_t Series, int32_t Node)
    {
        const TResultatenKnoop* n = CombinationSeriesOf(Series).GetNode(Node);
        EXPECT_NE(n, nullptr);
        static const TResultatenKnoop none;
        return n ? *n : none;
    }
    static const TResultatenStaaf& BarResult(int32_t Series, int32_t Bar)
    {
        const TResultatenStaaf* b = CombinationSeriesOf(Series).GetBar(Bar);
        EXPECT_NE(b, nullptr);
        static const TResultatenStaaf none;
        return b ? *b : none;
    }
};

} // namespace

// The reference itself against hand values: the beam along x with clamped ends would carry q L^2 / 12 =
// 30 kNm; the columns' bending lets its ends turn and the end moment falls to about 17.1 kNm, the mid-span
// moment rising to q L^2 / 8 minus that, about 27.9 kNm. The floor slaves the tops, so under the corner
// load all four turn alike about y.
TEST_F(DiaphragmFrameTest, TheReferenceCalculationHoldsItsOwnChecks)
{
    for (bool floor : {false, true}) {
        SCOPED_TRACE(floor ? "with the floor" : "bare frame");
        const TReference g = SolveReference(true, floor);
        const double end = g.EndForces[4][5]; // beam 0-1 along x: moment about z at its start
        EXPECT_GT(end, 16.5);
        EXPECT_LT(end, 17.5);
        // Joint 0: the beam's end moment about z is the column top's, up to the twist of the beam along z.
        EXPECT_NEAR(g.EndForces[0][11] + end + g.EndForces[7][5], 0.0, 1e-9);
        const TReference w = SolveReference(false, floor);
        double fx = 0;
        for (int c = 0; c < 4; ++c)
            fx += w.EndForces[static_cast<size_t>(c)][0]; // the columns' foot forces along x
        EXPECT_NEAR(fx, -kCornerLoad, 1e-9);
        if (floor) {
            for (size_t n = 1; n < 4; ++n)
                EXPECT_NEAR(w.Top[n][4], w.Top[0][4], 1e-15);
        }
    }
}

// The program's run against the reference: under the line loads the beams' end and mid-span moments and
// the column tops' moments; under the corner load the sway and the twist of the floor. The floor restrains
// only its own plane, so under the line loads nothing of the beams' bending goes into it: the moments are
// those of the bare frame to within the floor's small hold on the beams' shortening, and the column tops
// carry the beams' end moments.
TEST_F(DiaphragmFrameTest, AFloorDiaphragmGivesTheIndependentlyCalculatedMomentsAndTwist)
{
    for (bool floor : {false, true}) {
        SCOPED_TRACE(floor ? "with the floor" : "bare frame");
        Reset();
        Ui.Shown.clear();
        BuildFrame(floor);
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;

        // The program's floor is springs of 1e7 where the reference slaves the nodes exactly; against the
        // frame's own stiffness (some 1e3 to 1e5 kN/m) that is a difference of some 1e-4 at most.
        const double tol = floor ? 1e-3 : 1e-7;
        const TReference g = SolveReference(true, floor);
        const double tolM = tol * 17.0;
        // Beam 5 (bars: 4 columns first) runs along x from node 5 to node 6.
        const TResultatenStaaf& beam = BarResult(1, 5);
        const double endA = g.EndForces[4][5], endB = -g.EndForces[4][11];
        // Sagging at mid-span: -M_A + (q L / 2)(L / 2) - q (L / 2)^2 / 2.
        const double mid = -endA + kBeamLoad * kSpanX / 2 * kSpanX / 2 - kBeamLoad * kSpanX * kSpanX / 8;
        EXPECT_NEAR(std::fabs(beam.GetMy(1)), endA, tolM);
        EXPECT_NEAR(std::fabs(beam.GetMy(11)), endB, tolM);
        EXPECT_NEAR(std::fabs(beam.GetMy(6)), std::fabs(mid), tolM);
        EXPECT_GT(std::fabs(mid), 27.0);
        // Column 1 carries the end moment of beam 5 at its top, about its strong axis.
        EXPECT_NEAR(std::fabs(BarResult(1, 1).GetMy(11)), std::fabs(g.EndForces[0][11]), tolM);
        EXPECT_GT(std::fabs(g.EndForces[0][11]), 16.5);

        // The tops' translations are the columns' (bars 1 to 4) at their top station, in global axes.
        const TReference w = SolveReference(false, floor);
        const double sway = std::fabs(w.Top[3][0]);
        for (int32_t c = 1; c <= 4; ++c) {
            SCOPED_TRACE(c);
            const auto& want = w.Top[static_cast<size_t>(c - 1)];
            const TResultatenStaaf& column = BarResult(2, c);
            EXPECT_NEAR(column.GetDisplacement1(11), want[0], tol * sway);
            EXPECT_NEAR(column.GetDisplacement3(11), want[2], tol * sway);
        }
        if (floor) {
            // The floor's turn from the beam along x between the tops 5 and 6: u_z = W - Phi x.
            const TResultatenStaaf& beamX = BarResult(2, 5);
            const double phi = -(beamX.GetDisplacement3(11) - beamX.GetDisplacement3(1)) / kSpanX;
            EXPECT_NEAR(phi, w.Top[0][4], tol * std::fabs(w.Top[0][4]));
        }
        if (floor) {
            // The floor turns as one: about 0.56 mrad for 10 kN at the corner.
            EXPECT_NEAR(std::fabs(w.Top[0][4]), 0.563e-3, 0.002e-3);
        }
    }
}

// Under either load the reactions balance the loads in all six components, with the floor's couplings
// between the tops: the couplings carry no force of their own that the supports would have to take.
TEST_F(DiaphragmFrameTest, TheReactionsBalanceTheLoadsInAllSixComponents)
{
    BuildFrame(true);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
    // The loads as a force and a moment about the origin, by hand: two beams of q Lx down, their
    // resultants at their middles (3, H, 0) and (3, H, Lz); P along +x at (0, H, Lz).
    struct TLoads {
        const char* Name;
        TVec Force, Moment;
    };
    const TVec gravityMoment = [] {
        TVec m{0, 0, 0};
        for (const TVec& at : {TVec{kSpanX / 2, kStorey, 0}, TVec{kSpanX / 2, kStorey, kSpanZ}}) {
            const TVec c = Cross(at, {0, -kBeamLoad * kSpanX, 0});
            for (size_t k = 0; k < 3; ++k)
                m[k] += c[k];
        }
        return m;
    }();
    const TLoads cases[] = {
        {"G", {0, -2 * kBeamLoad * kSpanX, 0}, gravityMoment},
        {"W", {kCornerLoad, 0, 0}, Cross({0, kStorey, kSpanZ}, {kCornerLoad, 0, 0})}, // (0, P Lz, -P H): 40 kNm about y
    };
    EXPECT_NEAR(cases[1].Moment[1], 40.0, 1e-12);
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(cases[s].Name);
        TVec force{0, 0, 0}, moment{0, 0, 0};
        for (int32_t foot = 1; foot <= 4; ++foot) {
            const TResultatenKnoop& r = NodeResult(s + 1, foot);
            const TVec f{r.GetReactionX(), r.GetReactionY(), r.GetReactionZ()};
            const TVec at{NodeTable[foot]->X, NodeTable[foot]->Y, NodeTable[foot]->Z};
            const TVec m = Cross(at, f);
            for (size_t k = 0; k < 3; ++k) {
                force[k] += f[k];
                moment[k] += m[k];
            }
            moment[0] += r.GetMomentX(), moment[1] += r.GetMomentY(), moment[2] += r.GetMomentZ();
        }
        const char* names[] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(force[k], cases[s].Force[k], 1e-6 * 2 * kBeamLoad * kSpanX) << names[k];
            EXPECT_NEAR(moment[k], cases[s].Moment[k], 1e-6 * 2 * kBeamLoad * kSpanX * kSpanX) << names[k + 3];
        }
    }
}

} // namespace veltrik::test
