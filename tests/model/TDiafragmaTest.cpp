#include "model/TDiafragma.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "model/StructureTables.h"
#include "model/TDiafragmaList.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/RecordingCanvas.h"
#include "views/DiaphragmDrawing.h"

namespace veltrik {
namespace {

// A bar through the editing routine; its number, or 0 when none was made or found.
int32_t MakeBar(int32_t a, int32_t b, int32_t templateBar = 0)
{
    int32_t bar = 0;
    AddBar(a, b, templateBar, bar, false);
    return bar;
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TDiafragma* WithNodes(const std::vector<int32_t>& nodes)
{
    auto* d = new TDiafragma;
    for (const int32_t n : nodes)
        d->AddNode(n);
    return d;
}

class Diaphragm : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        StartDrawingDevice();
    }
    void TearDown() override
    {
        FreeModelTables();
        ResetDrawingDevice();
    }
    // Nodes 1-4: a 4 x 3 floor at y = 2 (corners in order round the edge); node 5 above node 1; nodes
    // 6, 7 on the line through nodes 1 and 2.
    void BuildFloor()
    {
        AddModelNode(0, 2, 0);
        AddModelNode(4, 2, 0);
        AddModelNode(4, 2, 3);
        AddModelNode(0, 2, 3);
        AddModelNode(0, 5, 0);
        AddModelNode(1, 2, 0);
        AddModelNode(2, 2, 0);
    }
    // Screen points of view 1 as a plan view: pixel (100 + 50 x, 400 - 50 z).
    void SetScreenPoints()
    {
        for (int32_t n = 1; n <= NodeCount; ++n) {
            NodeTable[n]->ScreenPoint[0][0] = 100 + static_cast<int32_t>(50 * NodeTable[n]->X);
            NodeTable[n]->ScreenPoint[0][1] = 400 - static_cast<int32_t>(50 * NodeTable[n]->Z);
        }
    }
    test::TTempFolder Dir;
};

TEST_F(Diaphragm, NewValuesAndAccessors)
{
    TDiafragma d;
    EXPECT_TRUE(d.TranslationX() && d.TranslationY() && d.TranslationZ());
    EXPECT_TRUE(d.RotationX() && d.RotationY() && d.RotationZ());
    EXPECT_FALSE(d.Selected());
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Color(), 0x00FFFF00u);
    d.AddNode(4);
    d.AddNode(9);
    EXPECT_EQ(d.Node(1), 4);
    EXPECT_EQ(d.Node(2), 9);
    EXPECT_EQ(d.Node(0), -1);
    EXPECT_EQ(d.Node(3), -1);
    EXPECT_EQ(d.Bar(1), -1);
}

TEST_F(Diaphragm, RemovingAndRenumbering)
{
    std::unique_ptr<TDiafragma> d(WithNodes({3, 5, 7, 5}));
    d->AddBar(2);
    d->AddBar(8);
    d->RemoveNode(5); // the first one only
    EXPECT_EQ(d->Nodes(), (std::vector<int32_t>{3, 7, 5}));
    d->RemoveNode(5);
    d->RenumberNodesAfter(5);
    EXPECT_EQ(d->Nodes(), (std::vector<int32_t>{3, 6}));
    d->RemoveNode(42);
    EXPECT_EQ(d->NodeCount(), 2);
    d->RenumberBarsAfter(2);
    EXPECT_EQ(d->Bars(), (std::vector<int32_t>{2, 7}));
    EXPECT_TRUE(d->ContainsBar(7));
    EXPECT_FALSE(d->ContainsNode(7));
    d->RemoveBar(2);
    EXPECT_EQ(d->Bars(), std::vector<int32_t>{7});
}

TEST_F(Diaphragm, DescriptionAssignAndClear)
{
    std::unique_ptr<TDiafragma> d(WithNodes({3, 1, 2}));
    EXPECT_EQ(d->Description(), "1/2/3/");
    TDiafragma byBars;
    byBars.AddBar(12);
    byBars.AddBar(4);
    EXPECT_EQ(byBars.Description(), "4/12/");

    d->SetColor(clRed);
    d->SetRotationY(false);
    d->SetSelected(true);
    d->SetVisible(false);
    TDiafragma copy;
    copy.AddNode(99);
    copy.Assign(*d);
    EXPECT_EQ(copy.Nodes(), d->Nodes());
    EXPECT_EQ(copy.Color(), clRed);
    EXPECT_FALSE(copy.RotationY());
    EXPECT_TRUE(copy.Selected());
    EXPECT_FALSE(copy.Visible());

    copy.Clear();
    EXPECT_EQ(copy.NodeCount(), 0);
    EXPECT_FALSE(copy.Selected());
    EXPECT_TRUE(copy.Visible());
    EXPECT_EQ(copy.Color(), clRed); // restraints and colour stay
    EXPECT_FALSE(copy.RotationY());
}

TEST_F(Diaphragm, PlanarPolygon)
{
    BuildFloor();
    struct Case {
        const char* name;
        std::vector<int32_t> nodes;
        bool planar;
    };
    const std::vector<Case> cases = {
        {"floor in order", {1, 2, 3, 4}, true},
        {"floor in crossing order", {1, 3, 2, 4}, true},
        {"triangle", {1, 2, 3}, true},
        {"three on one line", {1, 6, 7}, false},
        {"four on one line", {1, 6, 7, 2}, false},
        {"one node above the floor", {1, 2, 3, 5}, false},
        {"wall", {1, 2, 5}, true},
        {"two nodes", {1, 2}, false},
        {"a node not in the table", {1, 2, 3, 8}, false},
        {"node number 0", {0, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TDiafragma> d(WithNodes(c.nodes));
        EXPECT_EQ(d->IsPlanarPolygon(), c.planar);
    }
}

TEST_F(Diaphragm, BarLoopIsOrderedAndGivesItsNodes)
{
    BuildFloor();
    ASSERT_EQ(MakeBar(1, 2), 1);
    ASSERT_EQ(MakeBar(2, 3), 2);
    ASSERT_EQ(MakeBar(3, 1), 3);
    TDiafragmaList model;
    auto* d = new TDiafragma;
    for (int32_t b : {1, 3, 2})
        d->AddBar(b);
    model.AddDiaphragm(d);
    EXPECT_TRUE(d->CheckBarLoop(&model));
    EXPECT_EQ(d->Bars(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(d->Nodes(), (std::vector<int32_t>{2, 3, 1}));

    // The same nodes in another diaphragm: both fail the check.
    auto* twin = new TDiafragma;
    for (int32_t b : {2, 3, 1})
        twin->AddBar(b);
    model.AddDiaphragm(twin);
    EXPECT_FALSE(twin->CheckBarLoop(&model));
    EXPECT_FALSE(d->CheckBarLoop(&model));
}

TEST_F(Diaphragm, BarLoopsThatFail)
{
    BuildFloor();
    MakeBar(1, 2); // 1
    MakeBar(2, 3); // 2
    MakeBar(3, 4); // 3
    MakeBar(4, 1); // 4
    MakeBar(2, 5); // 5: a branch at node 2
    MakeBar(1, 3); // 6: a diagonal
    struct Case {
        const char* name;
        std::vector<int32_t> bars;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"square", {4, 2, 1, 3}, true},
        {"two bars", {1, 2}, false},
        {"open chain", {1, 2, 3}, false},
        {"branch", {1, 2, 3, 4, 5}, false},
        {"two triangles sharing the diagonal", {1, 2, 6, 3, 4}, false},
        {"bar not in the table", {1, 2, 3, 40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDiafragma d;
        for (int32_t b : c.bars)
            d.AddBar(b);
        EXPECT_EQ(d.CheckBarLoop(nullptr), c.closed);
        if (!c.closed) {
            EXPECT_EQ(d.Bars(), c.bars); // left as it was
            EXPECT_EQ(d.NodeCount(), 0);
        }
    }
}

TEST_F(Diaphragm, NeighboursWithoutCommonNodeShowMessage393)
{
    BuildFloor();
    MakeBar(1, 2); // 1
    MakeBar(3, 4); // 2
    MakeBar(2, 3); // 3
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    CurrentLanguage = lngEnglish;
    TRecordingMessageUi ui;
    TDiafragma d;
    for (int32_t b : {1, 2, 3})
        d.AddBar(b);
    d.DeriveNodesFromBars();
    // Bars 1 and 2 share nothing; 2 and 3 share node 3; 3 and 1 share node 2.
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Number, 393);
    EXPECT_EQ(ui.Shown[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(ui.Shown[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
    EXPECT_EQ(ui.Shown[0].Caption, GetLanguageText(0, 394, lngEnglish));
    EXPECT_EQ(ui.Shown[0].Text, GetLanguageText(0, 393, lngEnglish));
    EXPECT_FALSE(ui.Shown[0].Text.empty());
    EXPECT_EQ(d.Nodes(), (std::vector<int32_t>{0, 3, 2}));
    ResetLanguageTable();
}

TEST_F(Diaphragm, RegionWrapsTheNodesInTheirPlane)
{
    BuildFloor();
    SetScreenPoints();
    std::unique_ptr<TDiafragma> d(WithNodes({1, 3, 2, 4}));
    const std::optional<TRegion> region = d->Region(1);
    ASSERT_TRUE(region);
    // The floor's corners: (0, 0) -> (100, 400), (4, 0) -> (300, 400), (4, 3) -> (300, 250), (0, 3) ->
    // (100, 250).
    const TRegion floor = TRegion::Polygon({{100, 400}, {300, 400}, {300, 250}, {100, 250}});
    EXPECT_TRUE(region->SameAs(floor));
    EXPECT_EQ(region->Box(), (TRect{100, 250, 300, 400}));
    // The wrap starts at the node with the greatest z, first of equals: node 3, now first in the list.
    EXPECT_EQ(d->Node(1), 3);

    DeviceScale = 2;
    DeviceOrigin = {5, 5};
    EXPECT_EQ(d->Region(1)->Box(), (TRect{205, 505, 605, 805}));

    std::unique_ptr<TDiafragma> single(WithNodes({1}));
    EXPECT_FALSE(single->Region(1));
    std::unique_ptr<TDiafragma> outside(WithNodes({1, 2, 30}));
    EXPECT_FALSE(outside->Region(1));
}

TEST_F(Diaphragm, ViewsDropNonPlanarOnesAndFillThePlanarOnes)
{
    BuildFloor();
    SetScreenPoints();
    TDiafragmaList model;
    model.AddDiaphragm(WithNodes({1, 6, 7})); // on one line
    auto* floor = WithNodes({1, 2, 3, 4});
    floor->SetColor(clLime);
    model.AddDiaphragm(floor);
    auto* selected = WithNodes({1, 2, 3});
    selected->SetSelected(true);
    model.AddDiaphragm(selected);
    auto* hidden = WithNodes({1, 3, 4});
    hidden->SetVisible(false);
    model.AddDiaphragm(hidden);

    TRecordingCanvas canvas;
    DrawDiaphragms(canvas, model, 3, false);
    EXPECT_TRUE(canvas.Calls.empty());
    EXPECT_EQ(model.DiaphragmCount(), 4);

    DrawDiaphragms(canvas, model, 1, false);
    ASSERT_EQ(model.DiaphragmCount(), 3);
    EXPECT_EQ(model.Diaphragm(1), floor);

    std::vector<const TCanvasCall*> fills;
    size_t hatchRects = 0;
    for (const TCanvasCall& call : canvas.Calls) {
        if (call.Kind == TCanvasCall::FillRegion)
            fills.push_back(&call);
        if (call.Kind == TCanvasCall::FillRect)
            ++hatchRects;
    }
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_TRUE(fills[0]->Region.SameAs(TRegion::Polygon({{100, 400}, {300, 400}, {300, 250}, {100, 250}})));
    EXPECT_EQ(fills[0]->Args.back(), clLime);
    EXPECT_EQ(fills[1]->Args.back(), 0x00FFFF00);
    EXPECT_GT(hatchRects, 0u); // the selected triangle, hatched after its fill
    EXPECT_EQ(canvas.BrushStyle(), TBrushStyle::Solid);

    // Copied inverted onto a black background: drawn in the inverse colour.
    const TRegion floorRegion = fills[0]->Region;
    canvas.Clear();
    DrawDiaphragms(canvas, model, 1, true);
    size_t inverted = 0;
    for (const TCanvasCall& call : canvas.Calls)
        if (call.Kind == TCanvasCall::FillRegion && call.Region.SameAs(floorRegion)) {
            EXPECT_EQ(call.Args.back(), clLime ^ 0xFFFFFF);
            ++inverted;
        }
    EXPECT_EQ(inverted, 1u);
}

TEST_F(Diaphragm, ListRoundTripsByteForByte)
{
    TDiafragmaList list;
    auto* a = WithNodes({4, 2, 9});
    a->AddBar(7);
    a->SetRotationX(false);
    a->SetTranslationZ(false);
    a->SetSelected(true);
    a->SetColor(0x00336699);
    list.AddDiaphragm(a);
    auto* b = new TDiafragma;
    b->SetVisible(false);
    list.AddDiaphragm(b);
    {
        BlockFile f;
        f.OpenWrite(Dir.File("a.bin"));
        list.WriteToFile(f);
    }
    TDiafragmaList read;
    {
        BlockFile f;
        f.OpenRead(Dir.File("a.bin"));
        read.ReadFromFile(f);
        EXPECT_EQ(f.Remaining(), 0);
    }
    ASSERT_EQ(read.DiaphragmCount(), 2);
    EXPECT_EQ(read.Diaphragm(1)->Nodes(), a->Nodes());
    EXPECT_FALSE(read.Diaphragm(1)->RotationX());
    EXPECT_TRUE(read.Diaphragm(1)->RotationY());
    EXPECT_FALSE(read.Diaphragm(1)->TranslationZ());
    EXPECT_FALSE(read.Diaphragm(2)->Visible());
    {
        BlockFile f;
        f.OpenWrite(Dir.File("b.bin"));
        read.WriteToFile(f);
    }
    EXPECT_EQ(FileBytes(Dir.File("a.bin")), FileBytes(Dir.File("b.bin")));
}

TEST_F(Diaphragm, OlderRecords)
{
    struct Case {
        const char* name;
        int32_t subVersion;
        bool rotations, translations, visible;
        TColor color;
    };
    const std::vector<Case> cases = {
        {"100: one flag for the rotations, one for the translations", 100, false, true, true, 0x00FFFF00},
        {"101: no visibility", 101, true, false, true, 0x00FFFF00},
        {"102: no colour", 102, true, true, false, 0x00FFFF00},
        {"103: everything", 103, true, true, false, 0x00010203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            BlockFile f;
            f.OpenWrite(Dir.File("old.bin"));
            WriteIntegerToFile(f, c.subVersion);
            WriteIntegerToFile(f, 0); // no bars
            WriteIntegerToFile(f, 2);
            WriteIntegerToFile(f, 11);
            WriteIntegerToFile(f, 12);
            const int flags = c.subVersion > 100 ? 3 : 1;
            for (int i = 0; i < flags; ++i)
                WriteBooleanToFile(f, c.rotations);
            for (int i = 0; i < flags; ++i)
                WriteBooleanToFile(f, c.translations);
            WriteBooleanToFile(f, true); // selected
            if (c.subVersion > 101)
                WriteBooleanToFile(f, c.visible);
            if (c.subVersion >= 103)
                WriteIntegerToFile(f, static_cast<int32_t>(c.color));
        }
        TDiafragma d;
        BlockFile f;
        f.OpenRead(Dir.File("old.bin"));
        d.Read(f);
        EXPECT_EQ(f.Remaining(), 0);
        EXPECT_EQ(d.Nodes(), (std::vector<int32_t>{11, 12}));
        EXPECT_EQ(d.RotationX() && d.RotationY() && d.RotationZ(), c.rotations);
        EXPECT_EQ(d.TranslationX() && d.TranslationY() && d.TranslationZ(), c.translations);
        EXPECT_EQ(d.RotationZ() || d.RotationX(), c.rotations);
        EXPECT_EQ(d.TranslationY() || d.TranslationZ(), c.translations);
        EXPECT_TRUE(d.Selected());
        EXPECT_EQ(d.Visible(), c.visible);
        EXPECT_EQ(d.Color(), c.color);
    }
}

TEST_F(Diaphragm, DamagedBlocksAreRefusedAndChangeNothing)
{
    const auto write = [this](const std::vector<int32_t>& ints) {
        BlockFile f;
        f.OpenWrite(Dir.File("bad.bin"));
        for (int32_t i : ints)
            WriteIntegerToFile(f, i);
    };
    struct Case {
        const char* name;
        std::vector<int32_t> ints;
    };
    const std::vector<Case> cases = {
        {"huge diaphragm count", {0x7FFFFFFF}},
        {"negative count", {-1}},
        {"huge node count", {1, 103, 0, 0x10000000}},
        {"record cut short", {1, 103, 1, 5, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.ints);
        TDiafragmaList list;
        list.AddDiaphragm(WithNodes({1, 2, 3}));
        BlockFile f;
        f.OpenRead(Dir.File("bad.bin"));
        EXPECT_THROW(list.ReadFromFile(f), EInOutError);
        ASSERT_EQ(list.DiaphragmCount(), 1);
        EXPECT_EQ(list.Diaphragm(1)->NodeCount(), 3);
    }
}

TEST_F(Diaphragm, ListOperations)
{
    TDiafragmaList list;
    auto* a = WithNodes({1});
    auto* b = WithNodes({2});
    list.AddDiaphragm(a);
    list.AddDiaphragm(b);
    EXPECT_EQ(list.Diaphragm(0), nullptr);
    EXPECT_EQ(list.Diaphragm(3), nullptr);
    TDiafragma stranger;
    EXPECT_EQ(list.RemoveDiaphragm(&stranger), -1);
    EXPECT_EQ(list.RemoveDiaphragm(a), 0);
    ASSERT_EQ(list.DiaphragmCount(), 1);
    EXPECT_EQ(list.Diaphragm(1), b);

    b->SetColor(clNavy);
    TDiafragmaList copy;
    copy.Assign(list);
    ASSERT_EQ(copy.DiaphragmCount(), 1);
    EXPECT_NE(copy.Diaphragm(1), b);
    EXPECT_EQ(copy.Diaphragm(1)->Color(), clNavy);
}

} // namespace
} // namespace veltrik
