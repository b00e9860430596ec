// The verification of assigned joints against every ultimate combination, checked against the knee's
// hand statics: the cantilever of 3 m with 10 kN at its tip gives 30 kNm and 10 kN at the knee per unit
// factor, so ULS 1.5 governs with 45 kNm and 15 kN.

#include <gtest/gtest.h>

#include <cmath>

#include "ConnectionLinkFixtures.h"
#include "connections/library/TJointLibrary.h"
#include "connections/link/VerificationTables.h"
#include "connections/model/TNoeud.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class VerificationTablesTest : public ConnectionLinkFixture {
public:
    // The rigid knee designed with MRd 150 kNm, VRd 100 kN, NRd 1000 kN and stored as an entry assigned at
    // the knee to both bars.
    void AssignDesignedKnee(const TKneeModel& k, const std::string& name = "N1", double MRd = 150)
    {
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        joint->SetWithResults(true);
        for (int c = 0; c < joint->ConnectionCount(); ++c) {
            TConnexion& con = *joint->GetConnection(c);
            con.SetMRdPositive(MRd);
            con.SetMRdNegative(-MRd);
            con.SetVRdPositive(100);
            con.SetVRdNegative(-100);
            con.SetNRdPositive(1000);
            con.SetNRdNegative(-1000);
        }
        AssignEntry(name, *joint, k.Knee, {k.Column, k.Beam});
    }
    // The governing cell of a quantity: the larger of its two sides.
    static TRatioCell Governing(const TConnectionCheck& c, int q)
    {
        const TRatioCell& a = c.Cells[static_cast<size_t>(2 * q)];
        const TRatioCell& b = c.Cells[static_cast<size_t>(2 * q + 1)];
        return a.Ratio >= b.Ratio ? a : b;
    }
    static std::vector<std::string> Texts(const TRecordingCanvas& canvas)
    {
        std::vector<std::string> out;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut)
                out.push_back(call.Text);
        return out;
    }
};

TEST_F(VerificationTablesTest, TheKneeStandsAgainstEveryUltimateCombination)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.2", 1.2}, {"SLS", 1.0, ckServiceability}, {"ULS 1.5", 1.5}});
    AssignDesignedKnee(k);
    const auto rows = BuildVerificationRows(TVerificationTable::Moment);
    // Both bars at the knee carry the entry: one row.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "N1");
    EXPECT_TRUE(rows[0].FirstOfEntry);
    const TConnectionCheck& check = rows[0].Checks.back();
    // The two ultimate combinations only, the serviceability one left out.
    const TConnexion& last = *rows[0].Joint->GetConnection(rows[0].Joint->ConnectionCount() - 1);
    EXPECT_EQ(last.GetBar(last.BarCount() - 1)->GetLoads().size(), 2u);
    const TRatioCell M = Governing(check, 0), V = Governing(check, 2);
    EXPECT_NEAR(M.S, 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(M.R, 150.0);
    EXPECT_NEAR(M.Ratio, 0.30, 1e-12);
    EXPECT_NEAR(V.S, 15.0, 1e-9);
    EXPECT_DOUBLE_EQ(V.R, 100.0);
    EXPECT_NEAR(V.Ratio, 0.15, 1e-12);
    // M/MRd + N/NRd with the beam free of axial force.
    EXPECT_NEAR(check.Interaction.Ratio, 0.30, 1e-9);
    EXPECT_TRUE(check.Ok);
    // Other tables hold nothing of it.
    EXPECT_TRUE(BuildVerificationRows(TVerificationTable::Pinned).empty());
    EXPECT_TRUE(BuildVerificationRows(TVerificationTable::ColumnBase).empty());
}

TEST_F(VerificationTablesTest, ARatioAbove1IsRedButTheVerdictHoldsBelow101)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.5", 1.5}});
    struct TCase {
        double MRd;
        bool Ok;
        bool Red;
    } cases[] = {{45 / 1.005, true, true}, {45 / 1.0099, true, true}, {45 / 1.01, false, true}, {45, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(45 / c.MRd);
        for (int32_t e = Library().ProjectEntryCount() - 1; e >= 0; --e)
            Library().DeleteProjectEntry(e);
        AssignDesignedKnee(k, "N1", c.MRd);
        const auto rows = BuildVerificationRows(TVerificationTable::Moment);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Checks.back().Ok, c.Ok);
        TRecordingCanvas canvas;
        int32_t counter = 999999;
        TTableDrawing d;
        d.Canvas = &canvas;
        d.Width = 900;
        d.Height = 200;
        d.LineCounter = &counter;
        DrawVerificationTable(TVerificationTable::Moment, rows, d);
        // Red cells: a value written in red right of the sketch column (boundary 3 lies at 130/600 of the
        // width, 195), other than the verdict.
        bool red = false, x = false, inRed = false;
        for (const TCanvasCall& call : canvas.Calls) {
            if (call.Kind == TCanvasCall::SetFontColor && call.Args.size() == 1)
                inRed = call.Args[0] == static_cast<int64_t>(clRed);
            if (call.Kind == TCanvasCall::TextOut && inRed && call.Args[0] >= 195 && call.Text != "X")
                red = true;
            if (call.Kind == TCanvasCall::TextOut && call.Text == "X")
                x = true;
        }
        EXPECT_EQ(red, c.Red || false);
        EXPECT_EQ(x, !c.Ok);
    }
}

TEST_F(VerificationTablesTest, AZeroResistanceFailsAsInf)
{
    TConnexion con;
    auto member = std::make_unique<TBarre>();
    auto set = std::make_unique<TChargeBarre>();
    set->SetM(0, 10);
    member->GetLoads().push_back(std::move(set));
    con.AddBar(std::move(member));
    con.SetMRdPositive(0.005);
    con.SetMRdNegative(100);
    con.SetNRdPositive(100);
    con.SetNRdNegative(100);
    con.SetVRdPositive(100);
    con.SetVRdNegative(100);
    const TConnectionCheck check = CheckMomentConnection(con);
    EXPECT_EQ(check.Cells[0].Ratio, kFailedRatio);
    EXPECT_EQ(check.Interaction.Ratio, kFailedRatio);
    EXPECT_FALSE(check.Ok);
    // A connection without members: ratios 0, verdict V; the pinned interaction keeps 1e99 resistances.
    TConnexion empty;
    EXPECT_TRUE(CheckMomentConnection(empty).Ok);
    const TConnectionCheck pinned = CheckPinnedConnection(empty);
    EXPECT_TRUE(pinned.Ok);
    EXPECT_EQ(pinned.Interaction.R1, 1e99);
    EXPECT_EQ(pinned.Interaction.Ratio, 0);
}

TEST_F(VerificationTablesTest, ThePinnedInteractionKeepsTheSignsOfTheGoverningSet)
{
    TConnexion con;
    auto member = std::make_unique<TBarre>();
    for (auto [N, V] : {std::pair{-30.0, 40.0}, std::pair{-60.0, -80.0}}) {
        auto set = std::make_unique<TChargeBarre>();
        set->SetN(0, N);
        set->SetV(0, V);
        member->GetLoads().push_back(std::move(set));
    }
    con.AddBar(std::move(member));
    con.SetNRdPositive(200);
    con.SetNRdNegative(-100);
    con.SetVRdPositive(100);
    con.SetVRdNegative(-100);
    const TConnectionCheck check = CheckPinnedConnection(con);
    // (80/100)^2 + (60/100)^2 = 1.0 for the second set against 0.16 + 0.09 for the first.
    EXPECT_DOUBLE_EQ(check.Interaction.Ratio, 1.0);
    EXPECT_DOUBLE_EQ(check.Interaction.S1, -80);
    EXPECT_DOUBLE_EQ(check.Interaction.S2, -60);
    EXPECT_DOUBLE_EQ(check.Cells[1].S, 60); // N-: the magnitude
    EXPECT_DOUBLE_EQ(check.Cells[1].Ratio, 0.6);
    EXPECT_TRUE(check.Ok);
}

TEST_F(VerificationTablesTest, TubeBracesTakeTheResistanceOfTheirLoadConfiguration)
{
    auto joint = std::make_unique<TNoeud>();
    auto con = std::make_unique<TConnexion>();
    for (double N : {-500.0, 40.0, -30.0}) { // chord, brace 1, brace 2
        auto tube = std::make_unique<TTubeFC>();
        auto set = std::make_unique<TChargeBarre>();
        set->SetN(0, N);
        tube->GetLoads().push_back(std::move(set));
        con->AddTube(std::move(tube));
    }
    // Configuration 7 (N1 >= 0, N2 < 0) is row 2 of the 5-8 group.
    con->SetTubeResistanceKey(2, 7);
    con->SetTubeResistance(2, 0, 80);
    con->SetTubeResistance(2, 1, 0.005);
    joint->AddConnection(std::move(con));
    struct TCase {
        int32_t Type;
        double Ratio1, Ratio2;
    } cases[] = {{103, 0.5, kFailedRatio}, {106, 0, 0}};
    for (const TCase& c : cases) {
        joint->SetNodeType(c.Type);
        const TConnectionCheck check = CheckTubeConnection(*joint, *joint->GetConnection(0));
        ASSERT_EQ(check.Cells.size(), 2u);
        EXPECT_DOUBLE_EQ(check.Cells[0].Ratio, c.Ratio1) << c.Type;
        EXPECT_EQ(check.Cells[1].Ratio, c.Ratio2) << c.Type;
        EXPECT_EQ(check.Ok, c.Ratio2 == 0) << c.Type;
    }
}

TEST_F(VerificationTablesTest, TheScreenShowsTheNoJointsTextAndTheHeightCountsTheNodes)
{
    const TKneeModel a = BuildKnee(0), b = BuildKnee(10);
    SetCombinations({{"ULS 1.5", 1.5}});
    TRecordingCanvas canvas;
    TTableDrawing d;
    d.Canvas = &canvas;
    d.Width = 900;
    d.Height = 200;
    d.NoJointsText = "none of this kind";
    EXPECT_EQ(DrawVerificationTable(TVerificationTable::Moment, {}, d), 0);
    EXPECT_EQ(Texts(canvas), std::vector<std::string>{"none of this kind"});
    EXPECT_EQ(VerificationTableHeight(TVerificationTable::Moment, 1.0), 40);
    AssignDesignedKnee(a);
    auto joint = KneeJoint(b.Knee, b.Column, b.Beam);
    const uint32_t handle = ConnectionIdHandle(Library().ProjectEntry(0)->GetId());
    SetReferenceAtNode(*BarTable[b.Column], b.Knee, handle);
    SetReferenceAtNode(*BarTable[b.Beam], b.Knee, handle);
    // Two nodes of one entry: 40 + 70 x 2 + 1.
    EXPECT_EQ(VerificationTableHeight(TVerificationTable::Moment, 1.0), 181);
    EXPECT_EQ(VerificationTableHeight(TVerificationTable::ColumnBase, 1.0), 40);
    const auto rows = BuildVerificationRows(TVerificationTable::Moment);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].FirstOfEntry);
    EXPECT_FALSE(rows[1].FirstOfEntry);
}

// Printing: every row lies below the title box of its page and below the row before it; the rows run on
// over the page break, and a table that does not fit the rest of a page begins the next one with its
// header.
TEST_F(VerificationTablesTest, PrintedRowsFollowTheTitleBoxAndBreakWithTheirHeader)
{
    std::vector<TKneeModel> knees;
    for (int i = 0; i < 6; ++i)
        knees.push_back(BuildKnee(10.0 * i));
    SetCombinations({{"ULS 1.5", 1.5}});
    for (size_t i = 0; i < knees.size(); ++i)
        AssignDesignedKnee(knees[i], "N" + std::to_string(i + 1));
    const auto rows = BuildVerificationRows(TVerificationTable::Moment);
    ASSERT_EQ(rows.size(), 6u);

    struct TCase {
        const char* Name;
        int32_t StartLine;  // lines used on the first page before the table
        bool HeaderOnPage2; // the table begins on the next page
    } cases[] = {{"from the top", 0, false}, {"near the end of a page", 26, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingCanvas canvas;
        int32_t counter = c.StartLine;
        TTableDrawing d;
        d.Canvas = &canvas;
        d.Width = 800;
        d.Height = 600;
        d.LineCounter = &counter;
        d.Top = 50;
        d.Bottom = 50;
        d.LineHeight = 15;
        d.TitleHeight = 15;
        d.LinesPerPage = 30; // 450 units below the title box
        d.Printing = true;
        d.JointTitle = "Joint";
        d.PrintTitle = "Verification";
        std::vector<size_t> pageStart{0};
        d.NewPage = [&] { pageStart.push_back(canvas.Calls.size()); };
        DrawVerificationTitleBox(d);
        EXPECT_EQ(DrawVerificationTable(TVerificationTable::Moment, rows, d), 6);
        pageStart.push_back(canvas.Calls.size());
        ASSERT_GE(pageStart.size(), 3u); // two pages at least
        const int32_t titleBottom = d.Top + 2 * d.TitleHeight;
        int headerPage = -1;
        for (size_t p = 0; p + 1 < pageStart.size(); ++p) {
            SCOPED_TRACE(p);
            int32_t lowest = titleBottom;
            int titles = 0;
            for (size_t i = pageStart[p]; i < pageStart[p + 1]; ++i) {
                const TCanvasCall& call = canvas.Calls[i];
                if (call.Kind != TCanvasCall::TextOut)
                    continue;
                const int32_t y = static_cast<int32_t>(call.Args[1]);
                if (call.Text == "Verification") {
                    ++titles;
                    continue;
                }
                EXPECT_GE(y, titleBottom) << call.Text;
                EXPECT_LE(y, d.Height - d.Bottom) << call.Text;
                if (call.Text == "Joint")
                    headerPage = static_cast<int>(p);
                if (call.Text.size() == 2 && call.Text[0] == 'N') {
                    EXPECT_GT(y, lowest) << call.Text; // each row below the one before
                    lowest = y;
                }
            }
            EXPECT_EQ(titles, 1);
        }
        EXPECT_EQ(headerPage, c.HeaderOnPage2 ? 1 : 0);
    }
}

} // namespace
} // namespace veltrik::test
