// The DXF import command: checks before the dialog, the undo step, the split pass and a drawing too large.

#include "DxfImportFixture.h"
#include "ModelTableFixtures.h"

#include <algorithm>
#include <memory>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "exchange/DxfImport.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

using namespace dxfread;

struct TRecordedStatus : IDxfStatus {
    explicit TRecordedStatus(std::vector<int32_t>& Positions, std::string& Text) : FPositions(Positions), FText(Text) {}
    void SetText(const std::string& Text) override { FText = Text; }
    void SetProgress(int32_t Position) override { FPositions.push_back(Position); }
    std::vector<int32_t>& FPositions;
    std::string& FText;
};

// The result flags a test sets are cleared again however it ends.
struct TResultFlagsCleared {
    ~TResultFlagsCleared()
    {
        ResultsAvailable = false;
        MemberChecksDone = false;
    }
};

class DxfImportTest : public DxfImportFixture {
protected:
    void SetUp() override
    {
        DxfImportFixture::SetUp();
        TDxfImportHost host;
        host.ChooseLayers = [this](TDxfLayerChoice& Choice) {
            ++Dialogs;
            ShownLayers = Choice.Layers;
            if (!AnswerOk)
                return false;
            if (Edit)
                Edit(Choice);
            return true;
        };
        host.ShowStatus = [this]() -> std::unique_ptr<IDxfStatus> {
            return std::make_unique<TRecordedStatus>(Progress, StatusText);
        };
        SetDxfImportHost(std::move(host));
    }
    std::string WriteDrawing(const std::string& Text)
    {
        const std::string name = Folder.File("drawing.dxf");
        WriteFileBytes(name, Text);
        return name;
    }
    // A structure of one bar with an undo step of its own, to see that a refused import keeps both.
    static void OneBarWithUndo()
    {
        UndoActionCode = 4;
        SaveUndoSnapshot();
        int32_t bar = 0;
        const int32_t a = AddModelNode(0, 0, 0);
        const int32_t b = AddModelNode(0, 3, 0);
        AddBar(a, b, 0, bar, false);
    }

    TTempFolder Folder;
    int Dialogs = 0;
    bool AnswerOk = true;
    std::function<void(TDxfLayerChoice&)> Edit;
    TLayerArray ShownLayers;
    std::vector<int32_t> Progress;
    std::string StatusText;
};

// A beam drawn as one line with columns ending on it at 4 and 7 m: after the import it is three bars.
TEST_F(DxfImportTest, DrawingIsAddedSplitAndTakenAwayByOneUndo)
{
    OneBarWithUndo();
    std::vector<std::pair<int, std::string>> groups;
    for (const auto& line : {LineGroups("Beams", 0, 0, 0, 10000, 0, 0), LineGroups("Columns", 4000, 0, 0, 4000, 3000, 0),
                             LineGroups("Columns", 7000, 3000, 0, 7000, 0, 0)})
        groups.insert(groups.end(), line.begin(), line.end());
    const std::string file = WriteDrawing(EntitiesDrawing(groups));

    EXPECT_TRUE(ImportDxf(file));

    EXPECT_EQ(Dialogs, 1);
    ASSERT_EQ(ShownLayers.size(), 2u);
    EXPECT_EQ(BarCount, 1 + 3 + 2);
    EXPECT_EQ(UndoActionCode, 29);
    EXPECT_EQ(StatusText, DxfImportText(dxtReadingDrawing));
    ASSERT_FALSE(Progress.empty());
    EXPECT_EQ(Progress.front(), 0);
    EXPECT_EQ(Progress.back(), 100);
    EXPECT_TRUE(DxfLayerList.empty());
    EXPECT_TRUE(Messages.Shown.empty());

    TakeUndoStep();
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_TRUE(SamePoint(NodePoint(2), {0, 3, 0}, 0));
}

// A drawing over a designed structure: a column 0,0-0,4 m and a beam "VT 250" from 0,4 to 3,4 m with a
// hinge at its far end and a load; the drawing has the column again, a line along the first 2.5 m of the
// beam and a column down from there. The beam is split at the new node and both pieces keep its section,
// material, member, loads and ends; the column keeps its member; the message lists what was met; one undo
// takes the drawing away.
TEST_F(DxfImportTest, ADrawingOverADesignedStructureSplitsItsBarsWithoutLosingAnything)
{
    using R = TFixedSectionRecord;
    const auto named = [](int32_t Bar, const char* Name, int16_t Kind) {
        auto& bytes = BarTable[Bar]->Section.Bytes;
        byteimage::PutShortString(bytes, R::kName, R::kNameLength, Name);
        byteimage::PutShortString(bytes, R::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength,
                                  Kind == 1 ? "S235" : "C24");
        byteimage::Put(bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
    };
    const int32_t n1 = AddModelNode(0, 0, 0), n2 = AddModelNode(0, 4, 0), n3 = AddModelNode(3, 4, 0);
    int32_t column = 0, beam = 0;
    AddBar(n1, n2, 0, column, false);
    AddBar(n2, n3, 0, beam, false);
    named(column, "HEA 200", 1);
    named(beam, "VT 250", 3);
    BarTable[column]->MemberNumber = 1;
    BarTable[beam]->MemberNumber = 2;
    BarTable[column]->DesignType = 0;
    BarTable[beam]->BendingReleaseZ[1] = 0; // a hinge at the beam's end at node 3
    const double hinge = BarTable[beam]->BendingReleaseZ[1];
    const double rigid = BarTable[beam]->BendingReleaseZ[0];
    AddBarLoad(beam, 1, BarItem('q', 0, 0, -5));
    const TBarRecord before = *BarTable[beam];

    std::vector<std::pair<int, std::string>> groups;
    for (const auto& line : {LineGroups("Frame", 0, 0, 0, 0, 4000, 0), LineGroups("Frame", 0, 4000, 0, 2500, 4000, 0),
                             LineGroups("Frame", 2500, 4000, 0, 2500, 0, 0)})
        groups.insert(groups.end(), line.begin(), line.end());
    Edit = [](TDxfLayerChoice& Choice) { Choice.AxisMapping = false; };
    ASSERT_TRUE(ImportDxf(WriteDrawing(EntitiesDrawing(groups))));

    ASSERT_EQ(NodeCount, 5);
    const int32_t n4 = 4; // (2.5, 4): the drawing's corner on the beam
    ASSERT_TRUE(SamePoint(NodePoint(n4), {2.5, 4, 0}, 1e-9));
    ASSERT_EQ(BarCount, 4) << "the column, two pieces of the beam and the drawing's new column";
    int32_t pieces = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        const std::string name = byteimage::GetShortString(bar.Section.Bytes, R::kName, R::kNameLength);
        const int32_t s = bar.StartNode, e = bar.EndNode;
        SCOPED_TRACE("bar " + std::to_string(b) + " " + std::to_string(s) + "-" + std::to_string(e) + " " + name);
        if (s == n1 && e == n2) {
            EXPECT_EQ(name, "HEA 200");
            EXPECT_EQ(bar.MemberNumber, 1) << "the column keeps its member";
            EXPECT_EQ(bar.DesignType, 0);
        } else if (std::minmax(s, e) == std::minmax(n2, n4) || std::minmax(s, e) == std::minmax(n4, n3)) {
            ++pieces;
            EXPECT_EQ(name, "VT 250");
            EXPECT_TRUE(bar.Section.Bytes == before.Section.Bytes) << "section and material byte for byte";
            EXPECT_EQ(bar.MemberNumber, 2);
            EXPECT_FALSE(BarLoads(b, 1).empty()) << "the load stays on the piece";
            // The hinge stays at node 3, the end at node 2 stays rigid.
            if (s == n3 || e == n3)
                EXPECT_EQ(bar.BendingReleaseZ[s == n3 ? 0 : 1], hinge);
            else
                EXPECT_EQ(bar.BendingReleaseZ[s == n2 ? 0 : 1], rigid);
        } else {
            EXPECT_TRUE((s == n4 && e == 5) || (s == 5 && e == n4)) << "the drawing's column";
        }
    }
    EXPECT_EQ(pieces, 2);
    ASSERT_TRUE(Messages.WasShown(dxtStructureBarsMet));
    const std::string said = Messages.Shown.back().Text;
    // The structure's bars keep their numbers, the beam's for its piece from its start; the message names
    // them so.
    EXPECT_EQ(std::minmax(+BarTable[1]->StartNode, +BarTable[1]->EndNode), std::minmax(n1, n2));
    EXPECT_EQ(std::minmax(+BarTable[2]->StartNode, +BarTable[2]->EndNode), std::minmax(n2, n4));
    EXPECT_NE(said.find("bar 2 (VT 250): split at node 4"), std::string::npos) << said;
    EXPECT_NE(said.find("bar 1 (HEA 200): an imported bar in the same place was merged"), std::string::npos)
        << said;
    EXPECT_NE(said.find("bar 2 (VT 250): an imported bar in the same place was merged"), std::string::npos)
        << said;

    TakeUndoStep();
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(NodeCount, 3);
    EXPECT_TRUE(BarTable[2]->Section.Bytes == before.Section.Bytes);
    EXPECT_EQ(BarTable[1]->MemberNumber, 1);
}

// Cancel in the dialog: the structure, its undo step and its design types stay as they were.
TEST_F(DxfImportTest, CancelChangesNothing)
{
    VELTRIK_NEEDS_EZDXF();
    OneBarWithUndo();
    AnswerOk = false;
    EXPECT_FALSE(ImportDxf(DrawingFile("layers")));
    EXPECT_EQ(Dialogs, 1);
    EXPECT_EQ(BarCount, 1);
    EXPECT_EQ(UndoActionCode, 4);
    EXPECT_EQ(UndoAvailable, 1);
    EXPECT_TRUE(MemberDesignSettings.DesignTypes.empty());
    EXPECT_TRUE(DxfLayerList.empty());
}

// What the dialog chose is what is read: a layer left out, the pieces of a circle, the axes as drawn.
TEST_F(DxfImportTest, DialogChoiceIsApplied)
{
    std::vector<std::pair<int, std::string>> groups{{0, "CIRCLE"}, {8, "Rings"}, {10, "0"}, {20, "0"}, {30, "0"},
                                                    {40, "1000"}};
    const auto line = LineGroups("Skipped", 0, 0, 0, 0, 0, 5000);
    groups.insert(groups.end(), line.begin(), line.end());
    Edit = [](TDxfLayerChoice& Choice) {
        ASSERT_EQ(Choice.ArcSegments, 8);
        ASSERT_TRUE(Choice.AxisMapping);
        Choice.Layers[1].Import = 0;
        Choice.ArcSegments = 2;
        Choice.AxisMapping = false;
    };
    EXPECT_TRUE(ImportDxf(WriteDrawing(EntitiesDrawing(groups))));
    ASSERT_EQ(BarCount, 8);
    for (int32_t n = 1; n <= NodeCount; ++n)
        EXPECT_EQ(NodePoint(n).z, 0.0); // the circle lies in the model's x-y plane
}

// A drawing that cannot be read is refused before the dialog, with its message; the structure and its undo
// step stay.
TEST_F(DxfImportTest, UnreadableDrawingsChangeNothing)
{
    const std::string whole = EntitiesDrawing(LineGroups("0", 0, 0, 0, 1000, 0, 0));
    struct Case {
        const char* name;
        std::string text;
        int message;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), dxtDrawingCutShort},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24), dxtBinaryDrawing},
        {"no drawing", "Bill of materials\r\nIPE 200  12 m\r\n", dxtNoDrawing},
    };
    OneBarWithUndo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messages.Clear();
        EXPECT_FALSE(ImportDxf(WriteDrawing(c.text)));
        EXPECT_TRUE(Messages.WasShown(c.message));
        EXPECT_FALSE(DxfImportText(c.message).empty());
        EXPECT_EQ(Dialogs, 0);
        EXPECT_EQ(NodeCount, 2);
        EXPECT_EQ(BarCount, 1);
        EXPECT_EQ(UndoActionCode, 4);
        EXPECT_EQ(UndoAvailable, 1);
    }
    Messages.Clear();
    EXPECT_FALSE(ImportDxf(Folder.File("missing.dxf")));
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Dialogs, 0);
}

// More nodes than the table holds: the table-full message, then the structure is put back whole, design
// types and member counter included.
TEST_F(DxfImportTest, DrawingTooLargeIsTakenOutWhole)
{
    while (NodeCount < MaxNodes - 3)
        AddModelNode(NodeCount, -1, 0);
    int32_t bar = 0;
    AddBar(1, 2, 0, bar, false);
    const int16_t counter = MemberGroupCounter();
    std::vector<std::pair<int, std::string>> groups;
    for (int i = 0; i < 4; ++i) {
        const auto line = LineGroups("Extra", 0, 1000.0 * i, 0, 1000, 1000.0 * i, 0);
        groups.insert(groups.end(), line.begin(), line.end());
    }

    EXPECT_FALSE(ImportDxf(WriteDrawing(EntitiesDrawing(groups))));

    EXPECT_TRUE(Messages.WasShown(MsgTableFull));
    EXPECT_TRUE(Messages.WasShown(dxtDrawingTooLarge));
    EXPECT_EQ(NodeCount, MaxNodes - 3);
    EXPECT_EQ(BarCount, 1);
    EXPECT_TRUE(MemberDesignSettings.DesignTypes.empty());
    EXPECT_EQ(MemberGroupCounter(), counter);
    EXPECT_EQ(UndoActionCode, 0); // no step left that would bring the part back
}

// A drawing whose line work holds a number that is none, overflows or puts a point beyond the model's
// bounds, and one without line work, are refused with a message that names the file; the structure and
// the user's undo step stay as they were.
TEST_F(DxfImportTest, RefusedDrawingsKeepTheStructureAndTheUndoStep)
{
    const auto lineWith = [](int Code, const std::string& Value) {
        auto groups = LineGroups("0", 0, 0, 0, 1000, 0, 0);
        for (auto& g : groups)
            if (g.first == Code)
                g.second = Value;
        return EntitiesDrawing(groups);
    };
    struct Case {
        const char* name;
        std::string text;
        int message;
    };
    const Case cases[] = {
        {"nan", lineWith(10, "nan"), dxtUnusableValue},
        {"word", lineWith(21, "abc"), dxtUnusableValue},
        {"empty value", lineWith(31, ""), dxtUnusableValue},
        {"beyond double", lineWith(11, "1e999"), dxtUnusableValue},
        {"beyond the model (1e39 mm)", lineWith(11, "1e39"), dxtUnusableValue},
        {"radius beyond the model", EntitiesDrawing({{0, "CIRCLE"}, {10, "0"}, {20, "0"}, {40, "1e300"}}),
         dxtUnusableValue},
        {"no line work", EntitiesDrawing({{0, "POINT"}, {10, "0"}, {20, "0"}, {30, "0"}}), dxtNothingToImport},
        {"lines only on a layer left out", EntitiesDrawing(LineGroups("Skipped", 0, 0, 0, 1000, 0, 0)),
         dxtNothingToImport},
    };
    OneBarWithUndo();
    Edit = [](TDxfLayerChoice& Choice) {
        for (TLayerRecord& layer : Choice.Layers)
            layer.Import = layer.Name == "Skipped" ? 0 : 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messages.Clear();
        const std::string file = WriteDrawing(c.text);
        EXPECT_FALSE(ImportDxf(file));
        ASSERT_TRUE(Messages.WasShown(c.message));
        EXPECT_TRUE(Messages.TextWasShown(file));
        EXPECT_EQ(NodeCount, 2);
        EXPECT_EQ(BarCount, 1);
        EXPECT_EQ(UndoActionCode, 4);
        EXPECT_EQ(UndoAvailable, 1);
        EXPECT_TRUE(MemberDesignSettings.DesignTypes.empty());
    }
    // The user's own step still takes the structure back to before the bar.
    TakeUndoStep();
    EXPECT_EQ(NodeCount, 0);
    EXPECT_EQ(BarCount, 0);
}

// A drawing that does not fit keeps the user's undo step too.
TEST_F(DxfImportTest, DrawingTooLargeKeepsTheUserUndoStep)
{
    while (NodeCount < MaxNodes - 3)
        AddModelNode(NodeCount, -1, 0);
    UndoActionCode = 4;
    SaveUndoSnapshot();
    AddModelNode(0, -2, 0);
    std::vector<std::pair<int, std::string>> groups;
    for (int i = 0; i < 4; ++i) {
        const auto line = LineGroups("Extra", 0, 1000.0 * i, 0, 1000, 1000.0 * i, 0);
        groups.insert(groups.end(), line.begin(), line.end());
    }
    EXPECT_FALSE(ImportDxf(WriteDrawing(EntitiesDrawing(groups))));
    EXPECT_TRUE(Messages.WasShown(dxtDrawingTooLarge));
    EXPECT_EQ(NodeCount, MaxNodes - 2);
    EXPECT_EQ(UndoActionCode, 4);
    EXPECT_EQ(UndoNodeCount, MaxNodes - 3);
    TakeUndoStep();
    EXPECT_EQ(NodeCount, MaxNodes - 3);
}

// The structure's results belong to it as it was before the drawing: a refused drawing leaves them as they
// were (nothing discarded), an accepted one has them discarded once it is in. While the drawing is read the
// windows, which get their events, are told there are no results for the bars being added.
TEST_F(DxfImportTest, ResultsStayUntilTheDrawingIsAccepted)
{
    const TResultFlagsCleared keptFlags;
    std::vector<bool> seenDuringRead;
    struct TSeeingStatus : IDxfStatus {
        explicit TSeeingStatus(std::vector<bool>& Seen) : FSeen(Seen) {}
        void SetText(const std::string&) override {}
        void SetProgress(int32_t Position) override
        {
            if (Position > 5)
                FSeen.push_back(ResultsAvailable || MemberChecksDone);
        }
        std::vector<bool>& FSeen;
    };
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice&) { return true; };
    host.ShowStatus = [&]() -> std::unique_ptr<IDxfStatus> { return std::make_unique<TSeeingStatus>(seenDuringRead); };
    SetDxfImportHost(std::move(host));
    OneBarWithUndo();

    const struct {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"no line work", EntitiesDrawing({{0, "POINT"}, {10, "0"}, {20, "0"}, {30, "0"}}), false},
        {"a beam", EntitiesDrawing(LineGroups("0", 0, 0, 0, 5000, 0, 0)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResultsAvailable = true;
        MemberChecksDone = true;
        Window.Discards.clear();
        seenDuringRead.clear();
        const int32_t barsBefore = BarCount;
        EXPECT_EQ(ImportDxf(WriteDrawing(c.text)), c.accepted);
        ASSERT_FALSE(seenDuringRead.empty());
        EXPECT_EQ(std::count(seenDuringRead.begin(), seenDuringRead.end(), true), 0);
        if (c.accepted) {
            ASSERT_EQ(Window.Discards.size(), 1u);
            EXPECT_EQ(Window.Discards[0], std::make_pair(0, barsBefore));
            EXPECT_EQ(BarCount, barsBefore + 1);
        } else {
            EXPECT_TRUE(Window.Discards.empty());
            EXPECT_TRUE(ResultsAvailable);
            EXPECT_TRUE(MemberChecksDone);
            EXPECT_EQ(BarCount, barsBefore);
        }
    }
}

// A drawing refused because the bar table fills while its bars are split: the split made before the table
// was full discards nothing, and the structure comes back with its results.
TEST_F(DxfImportTest, ARefusedDrawingKeepsTheResultsItsSplitsWouldHaveDiscarded)
{
    const TResultFlagsCleared keptFlags;
    // The user's bars between two rows of nodes, far from the drawing: no node lies on another's bar.
    // With the drawing's three bars one split still fits (+1 bar), the second finds the table full.
    constexpr int32_t kRow = 127;
    constexpr int32_t kUserBars = MaxBars - 5;
    for (int32_t i = 0; i < kRow; ++i)
        AddModelNode(i, -10, 0);
    for (int32_t i = 0; i < kRow; ++i)
        AddModelNode(i, -20, 0);
    for (int32_t i = 1; i <= kRow && BarCount < kUserBars; ++i)
        for (int32_t j = kRow + 1; j <= 2 * kRow && BarCount < kUserBars; ++j)
            AppendBarRecord(i, j);
    ASSERT_EQ(BarCount, kUserBars);
    std::vector<std::pair<int, std::string>> groups;
    for (const auto& line : {LineGroups("0", 0, 0, 0, 10000, 0, 0), LineGroups("0", 4000, 0, 0, 4000, 3000, 0),
                             LineGroups("0", 7000, 0, 0, 7000, 3000, 0)})
        groups.insert(groups.end(), line.begin(), line.end());
    ResultsAvailable = true;
    MemberChecksDone = true;
    const int32_t nodesBefore = NodeCount;

    EXPECT_FALSE(ImportDxf(WriteDrawing(EntitiesDrawing(groups))));

    EXPECT_TRUE(Messages.WasShown(MsgTableFull));
    EXPECT_TRUE(Messages.WasShown(dxtDrawingTooLarge));
    EXPECT_EQ(BarCount, kUserBars);
    EXPECT_EQ(NodeCount, nodesBefore);
    EXPECT_TRUE(Window.Discards.empty());
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(MemberChecksDone);
}

} // namespace
} // namespace veltrik::test
