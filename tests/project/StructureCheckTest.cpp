#include "project/TControleerStructuur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../model/ModelFixture.h"
#include "analysis/ResultsState.h"
#include "base/Real48.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/ModelBlockSettings.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

// Records what the check asks of the window system.
class TRecordingLink : public IMainWindowLink {
public:
    TRecordingLink() : FPrevious(SetMainWindowLink(this)) {}
    ~TRecordingLink() override { SetMainWindowLink(FPrevious); }
    void RedrawWindow(int window) override { Redraws.push_back(window); }
    std::vector<int> Redraws;

private:
    IMainWindowLink* FPrevious;
};

class TMarkerImage : public IHintMarkerImage {
public:
    explicit TMarkerImage(int& Alive) : FAlive(Alive) { ++FAlive; }
    ~TMarkerImage() override { --FAlive; }
    void MoveTo(int32_t, int32_t) override {}

private:
    int& FAlive;
};

class TImageWindow : public TStructureW {
public:
    std::unique_ptr<IHintMarkerImage> CreateMarkerImage(THintStructuurControle&, int32_t, int32_t) override
    {
        return std::make_unique<TMarkerImage>(Images);
    }
    int Images = 0;
};

class StructureCheck : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        ResetModelBlockSettings();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        ResultsAvailable = false;
        ResetUndoState();
        InitProjectStructures();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        ResetUndoState();
        ModelFixture::TearDown();
    }

    // The check of the live structure's window.
    static TControleerStructuur& Check() { return GetGeometryCollection().ActiveWindow()->GetStructureCheck(); }

    static std::vector<std::string> Kinds()
    {
        std::vector<std::string> kinds;
        for (int32_t i = 1; i <= Check().MarkerCount(); ++i)
            kinds.push_back(Check().GetMarker(i)->GetKind());
        return kinds;
    }

    // A bar from (0, 0) to (4, 0) and a node of no bar at P.
    static void BarAndNode(const TVector3& P)
    {
        const int32_t a = AddNode(0, 0);
        const int32_t b = AddNode(4, 0);
        AddBar(a, b, nullptr);
        AddNode(P.x, P.y, P.z);
    }

    // Two bars forming an X about (1, 11).
    static void Cross()
    {
        const int32_t a = AddNode(0, 10);
        const int32_t b = AddNode(2, 12);
        const int32_t c = AddNode(0, 12);
        const int32_t d = AddNode(2, 10);
        AddBar(a, b, nullptr);
        AddBar(c, d, nullptr);
    }

    TRecordingLink Link;
};

TEST_F(StructureCheck, NodesOnBars)
{
    struct Case {
        const char* name;
        TVector3 node;
        bool onBar;
    };
    // Bar from (0, 0) to (4, 0): a node lies on it within 0.01 of its axis and at most 0.005 beyond an end
    // (a + b < L + 0.01, with a and b the distances to the two ends).
    const Case cases[] = {
        {"0.005 off the axis, between the ends", {1.5, 0.005, 0}, true},
        {"0.02 off the axis", {1.5, 0.02, 0}, false},
        {"0.009 off the axis out of plane", {3, 0, 0.009}, true},
        {"on the axis 0.004 beyond the end", {4.004, 0, 0}, true},
        {"on the axis 0.006 beyond the end", {4.006, 0, 0}, false},
        // Reported, though the place finds the end node first, so the marker cannot repair it.
        {"at the end node's place (a second node)", {4, 0, 0}, true},
        {"far away", {2, 5, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        Check().Clear();
        BarAndNode(c.node);
        EXPECT_EQ(Check().IsNodeOnBar(3, 1), c.onBar);
        EXPECT_FALSE(Check().IsNodeOnBar(1, 1)) << "an end node is never on its own bar";
        EXPECT_EQ(Check().Check(), !c.onBar);
        ASSERT_EQ(Check().MarkerCount(), c.onBar ? 1 : 0);
        if (!c.onBar)
            continue;
        const THintStructuurControle& m = *Check().GetMarker(1);
        EXPECT_EQ(m.GetKind(), "PUNTSTAAF");
        EXPECT_EQ(std::get<int32_t>(m.GetParams()[1]), 3);
        EXPECT_EQ(std::get<int32_t>(m.GetParams()[2]), 1);
        EXPECT_EQ(m.GetPoint().x, c.node.x);
        ASSERT_EQ(m.GetParams().size(), 6u);
        EXPECT_EQ(std::get<double>(m.GetParams()[4]), c.node.y);
        EXPECT_EQ(m.GetHint(), GetLanguageText(0, 745, CurrentLanguage));
        int32_t node = 0, bar = 0;
        const bool atEnd = c.node.x == 4.0 && c.node.y == 0.0;
        EXPECT_EQ(Check().FindNodeOnBar(c.node, node, bar), !atEnd);
        EXPECT_EQ(node, atEnd ? 2 : 3);
        EXPECT_EQ(bar, atEnd ? -1 : 1);
    }
}

TEST_F(StructureCheck, AnXIsOneCrossingWhoseRepairLeavesFourBars)
{
    Cross();
    EXPECT_FALSE(Check().Check());
    EXPECT_EQ(Kinds(), std::vector<std::string>{"STAAFSNIJDEN"});
    const THintStructuurControle& m = *Check().GetMarker(1);
    EXPECT_NEAR(m.GetPoint().x, 1.0, 1e-12);
    EXPECT_NEAR(m.GetPoint().y, 11.0, 1e-12);
    EXPECT_EQ(m.GetHint(), GetLanguageText(0, 746, CurrentLanguage));
    // A second check finds the same fault and makes no second marker.
    Check().Check();
    ASSERT_EQ(Check().MarkerCount(), 1);

    Check().GetMarker(1)->Repair();
    EXPECT_EQ(BarCount, 4);
    EXPECT_EQ(NodeCount, 5);
    EXPECT_EQ(UndoActionCode, 4);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TNodeRecord& s = *NodeTable[BarTable[b]->StartNode];
        const TNodeRecord& e = *NodeTable[BarTable[b]->EndNode];
        EXPECT_NEAR(std::hypot(e.X - s.X, e.Y - s.Y), std::sqrt(2.0), 1e-9) << "half of a diagonal";
    }
    EXPECT_EQ(GetGeometryCollection().ActiveGeometry()->BarCount(), 4) << "the snapshot follows";
    EXPECT_TRUE(Check().Check());
    EXPECT_EQ(Check().MarkerCount(), 0);
    // Undo gives the X back.
    TakeUndoStep();
    EXPECT_EQ(BarCount, 2);
}

TEST_F(StructureCheck, RepairingEveryFaultOfAKindIsOneUndoStep)
{
    // A beam of 6 m with three nodes of posts standing on it, each on its own post.
    AddNode(0, 0);
    AddNode(6, 0);
    AddBar(1, 2, nullptr);
    for (double x : {1.5, 3.0, 4.5}) {
        const int32_t top = AddNode(x, 0);
        const int32_t foot = AddNode(x, -2);
        AddBar(foot, top, nullptr);
    }
    Cross(); // an X of bars 5 and 6 away from the beam
    EXPECT_FALSE(Check().Check());
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"PUNTSTAAF", "PUNTSTAAF", "PUNTSTAAF", "STAAFSNIJDEN"}));
    const int32_t nodes = NodeCount;

    Check().GetMarker(2)->RepairAll();
    EXPECT_EQ(BarCount, 6 + 3) << "the beam in four pieces, three posts, the X";
    EXPECT_EQ(NodeCount, nodes);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"STAAFSNIJDEN"}) << "the crossing is left alone";
    EXPECT_EQ(UndoActionCode, 25);
    TakeUndoStep();
    EXPECT_EQ(BarCount, 6) << "one undo step takes all three repairs back";
}

TEST_F(StructureCheck, RepairingEveryCrossingKeepsTheLoadsOnTheirBars)
{
    // Two X's; only the first bar of the second one carries a load (2 kN/m over its whole length). The
    // first repair renumbers the bars, so the pieces must take the loads their bar holds now.
    Cross();
    const int32_t a = AddNode(10, 10), b = AddNode(12, 12), c = AddNode(10, 12), d = AddNode(12, 10);
    const int32_t loaded = AddBar(a, b, nullptr);
    AddBar(c, d, nullptr);
    TBarLoadItemData load{};
    load.Kind = 'Y';
    load.Value3 = DoubleToReal48(-2.0);
    load.Value4 = DoubleToReal48(-2.0);
    AppendToChain(BarTable[loaded]->LoadChain[0], load);
    EXPECT_FALSE(Check().Check());
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"STAAFSNIJDEN", "STAAFSNIJDEN"}));

    Check().GetMarker(1)->RepairAll();
    ASSERT_EQ(BarCount, 8);
    EXPECT_EQ(Check().MarkerCount(), 0);
    int32_t carrying = 0;
    for (int32_t bar = 1; bar <= BarCount; ++bar) {
        const TNodeRecord& s = *NodeTable[BarTable[bar]->StartNode];
        const TNodeRecord& e = *NodeTable[BarTable[bar]->EndNode];
        const bool onLoadedBar = std::fabs((e.Y - s.Y) - (e.X - s.X)) < 1e-9 && s.X >= 10;
        const TBarLoadItem* item = BarTable[bar]->LoadChain[0];
        EXPECT_EQ(item != nullptr, onLoadedBar) << "bar " << bar;
        if (!item)
            continue;
        ++carrying;
        EXPECT_EQ(item->Kind, 'Y');
        EXPECT_EQ(Real48ToDouble(item->Value3), -2.0);
        EXPECT_EQ(item->Next, nullptr);
    }
    EXPECT_EQ(carrying, 2) << "both halves of the loaded bar";
    EXPECT_EQ(UndoActionCode, 25);
}

TEST_F(StructureCheck, RepairsSplitTheLiveBarAfterBarsWereDeletedWithoutAStore)
{
    // Bars 1 (a spare) and 2 (the beam), a node on the beam without a bar; the snapshot is stored by a
    // switch.
    AddNode(0, 5);
    AddNode(1, 5);
    AddBar(1, 2, nullptr);
    BarAndNode({2, 0.004, 0});
    TGeometryCollection& project = GetGeometryCollection();
    project.AddStructure("B");
    project.SwitchTo(1, false);
    ASSERT_EQ(project.ActiveGeometry()->BarCount(), 2);
    // Delete bar 1 in the live model: the beam becomes bar 1, the snapshot still holds two bars.
    DeleteBar(1);
    ASSERT_EQ(BarCount, 1);
    ASSERT_EQ(project.ActiveGeometry()->BarCount(), 2);

    EXPECT_FALSE(Check().Check());
    ASSERT_EQ(Kinds(), std::vector<std::string>{"PUNTSTAAF"});
    EXPECT_EQ(std::get<int32_t>(Check().GetMarker(1)->GetParams()[2]), 1) << "live bar numbers";
    Check().GetMarker(1)->Repair();
    ASSERT_EQ(BarCount, 2) << "the beam in two pieces";
    int32_t beamPieces = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (NodeTable[BarTable[b]->StartNode]->Y < 0.01 && NodeTable[BarTable[b]->EndNode]->Y < 0.01)
            ++beamPieces;
    EXPECT_EQ(beamPieces, 2);
    EXPECT_EQ(project.ActiveGeometry()->BarCount(), 2);
    EXPECT_EQ(UndoActionCode, 25);
}

TEST_F(StructureCheck, IgnoredMarkersStayIgnoredAndLeaveTheWindow)
{
    TImageWindow window;
    EXPECT_FALSE(Check().ShowMarkers(window, true)) << "not active before the first check";
    BarAndNode({2, 0.003, 0});
    Cross();
    EXPECT_FALSE(Check().ShowMarkers(window, true));
    EXPECT_FALSE(Check().Check());
    EXPECT_TRUE(Check().ShowMarkers(window, false));
    EXPECT_EQ(window.Images, 2);
    Link.Redraws.clear();
    Check().GetMarker(2)->Ignore();
    EXPECT_EQ(Link.Redraws, std::vector<int>{1});
    EXPECT_TRUE(Check().ShowMarkers(window, true));
    EXPECT_EQ(window.Images, 1);
    Check().GetMarker(1)->IgnoreAll();
    EXPECT_FALSE(Check().ShowMarkers(window, true));
    EXPECT_EQ(window.Images, 0);
    EXPECT_TRUE(Check().Check()) << "every marker ignored";
    EXPECT_EQ(Check().MarkerCount(), 2) << "ignored faults do not come back as new markers";

    // A structure without bars clears the check.
    ResetStructureModel();
    EXPECT_TRUE(Check().Check());
    EXPECT_EQ(Check().MarkerCount(), 0);
    EXPECT_FALSE(Check().IsActive());
}

TEST_F(StructureCheck, RepairsThatCannotFindTheirFaultChangeNothing)
{
    Cross();
    Check().Check();
    const TMarkerParams params = Check().GetMarker(1)->GetParams();
    const std::vector<TMarkerParams> broken = {
        {std::string("STAAFSNIJDEN"), 1, 2},
        {std::string("STAAFSNIJDEN"), 1, 2, 1.0, 11.0, int32_t{0}},
        {std::string("STAAFSNIJDEN"), 1, 2, 5.0, 5.0, 0.0}, // no crossing there
    };
    for (const TMarkerParams& p : broken) {
        Check().RepairCrossing(p);
        Check().RepairNodeOnBar(p);
    }
    EXPECT_EQ(BarCount, 2);
    EXPECT_EQ(UndoActionCode, 0) << "no undo step";

    // A check bound to a structure that is not live makes no repair in the live model.
    TGeometry other(true);
    other.UpdateFromModel();
    TControleerStructuur foreign(&other);
    foreign.Check();
    ASSERT_EQ(foreign.MarkerCount(), 1);
    foreign.RepairCrossing(params);
    EXPECT_EQ(BarCount, 2);
}

TEST_F(StructureCheck, TheLiveWindowSaysWhileAMarkerIsOpen)
{
    TStructureW& window = *GetGeometryCollection().ActiveWindow();
    TScreensettings& settings = window.GetScreensettings();
    Cross();
    Check().Check();
    EXPECT_TRUE(window.ShowStructureCheck(true));
    ASSERT_EQ(settings.LineCount(), 1);
    EXPECT_EQ(settings.GetLine(1), "[STR]751[\\STR]");
    EXPECT_FALSE(window.ShowStructureCheck(true)) << "unchanged";
    Check().GetMarker(1)->Repair();
    EXPECT_TRUE(window.ShowStructureCheck(true));
    EXPECT_EQ(settings.LineCount(), 0) << "exactly that line goes";
    // Other lines stay when the check finds nothing.
    settings.SetLineCount(1);
    settings.SetLine(1, "other");
    EXPECT_FALSE(window.ShowStructureCheck(true));
    EXPECT_EQ(settings.GetLine(1), "other");
}

// The faults by trying every node with every bar and every pair of bars, as a reference for the grid.
std::vector<std::string> AllPairsFaults(const TControleerStructuur& check)
{
    std::vector<std::string> faults;
    std::vector<TVector3> seen;
    const auto point = [](int32_t n) { return TVector3{NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z}; };
    for (int32_t i = 1; i <= NodeCount; ++i)
        for (int32_t j = 1; j <= BarCount; ++j)
            if (check.IsNodeOnBar(i, j)) {
                bool dup = false;
                for (const TVector3& p : seen)
                    dup = dup || Distance3D(p, point(i)) < 1e-5;
                if (!dup) {
                    seen.push_back(point(i));
                    faults.push_back("P" + std::to_string(i) + "/" + std::to_string(j));
                }
            }
    seen.clear();
    for (int32_t i = 1; i <= BarCount; ++i)
        for (int32_t e = i + 1; e <= BarCount; ++e) {
            TVector3 p;
            if (!IntersectSegments3D(point(BarTable[i]->StartNode), point(BarTable[i]->EndNode),
                                     point(BarTable[e]->StartNode), point(BarTable[e]->EndNode), p, 1e-5))
                continue;
            bool dup = false;
            for (const TVector3& q : seen)
                dup = dup || Distance3D(p, q) < 1e-5;
            if (!dup) {
                seen.push_back(p);
                faults.push_back("S" + std::to_string(i) + "/" + std::to_string(e));
            }
        }
    return faults;
}

TEST_F(StructureCheck, FindsTheSameFaultsInTheSameOrderAsTryingEveryPair)
{
    // A plane grid of 12 x 12 nodes 1 m apart with bars along the lines, every bar across two cells
    // (crossing the bars of the lines it passes, and passing through the middle nodes), and diagonals that
    // cross one another; then some nodes a few millimetres off bars.
    const int n = 12;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            AddNode(i, k, 0);
    const auto node = [&](int i, int k) { return i * n + k + 1; };
    for (int i = 0; i + 2 < n; i += 3)
        for (int k = 0; k + 2 < n; k += 2) {
            AddBar(node(i, k), node(i, k + 2), nullptr);
            AddBar(node(i, k), node(i + 1, k + 1), nullptr);
            AddBar(node(i + 1, k), node(i, k + 1), nullptr);
        }
    for (int k = 0; k < 5; ++k) {
        const int32_t a = AddNode(0.3 + 2 * k, 0.5 + 0.004 * k, 0);
        const int32_t b = AddNode(0.3 + 2 * k, 4.5, 0.002 * k);
        AddBar(a, b, nullptr);
    }
    std::vector<std::string> found;
    Check().Check();
    for (int32_t i = 1; i <= Check().MarkerCount(); ++i) {
        const TMarkerParams& p = Check().GetMarker(i)->GetParams();
        found.push_back(std::string(std::get<std::string>(p[0]) == "PUNTSTAAF" ? "P" : "S") +
                        std::to_string(std::get<int32_t>(p[1])) + "/" + std::to_string(std::get<int32_t>(p[2])));
    }
    const std::vector<std::string> expected = AllPairsFaults(Check());
    EXPECT_GT(expected.size(), 20u);
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace veltrik
