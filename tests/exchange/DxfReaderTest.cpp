// Reading the line work of DXF drawings into nodes and bars.

#include "DxfImportFixture.h"

#include <cmath>
#include <set>

#include "model/PlotColours.h"

namespace veltrik::test {
namespace {

using namespace dxfread;

class DxfReaderTest : public DxfImportFixture {};

constexpr double kDegree = 3.14159265358979323846 / 180;

int32_t DesignTypeNumberOf(const std::string& Name)
{
    const auto& types = MemberDesignSettings.DesignTypes;
    for (size_t i = 0; i < types.size(); ++i)
        if (DesignTypeNameOf(types[i]) == Name)
            return static_cast<int32_t>(i + 1);
    return 0;
}

// A LINE from (0,0,0) to (1000,0,0) read in millimetres is a bar of 1 m; drawing x is model z.
TEST_F(DxfReaderTest, LineInMillimetresIsOneMetreAlongModelZ)
{
    VELTRIK_NEEDS_EZDXF();
    ReadDrawingText(Drawing("line"));
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    EXPECT_TRUE(SamePoint(NodePoint(BarTable[1]->StartNode), {0, 0, 0}, 1e-12));
    EXPECT_TRUE(SamePoint(NodePoint(BarTable[1]->EndNode), {0, 0, 1.0}, 1e-12));
    EXPECT_EQ(BarTable[1]->DesignType, DesignTypeNumberOf("Beams"));
    EXPECT_EQ(BarTable[1]->MemberNumber, 1);
    EXPECT_EQ(MemberGroupCounter(), 1);

    // Without the mapping the drawing's axes are the model's.
    ResetStructureModel();
    DxfAxisMapping = false;
    ReadDrawingText(Drawing("line"));
    ASSERT_EQ(BarCount, 1);
    EXPECT_TRUE(SamePoint(NodePoint(BarTable[1]->EndNode), {1.0, 0, 0}, 1e-12));
}

// What each kind of entity gives, with 8 pieces per quarter circle: an arc from 350 to 10 degrees covers
// 20 degrees, 20 / 90 * 8 = 1.78 pieces, so one chord of 2 r sin 10; a circle 32 chords of 2 r sin 5.625.
TEST_F(DxfReaderTest, EntitiesGiveTheirBars)
{
    VELTRIK_NEEDS_EZDXF();
    struct Case {
        const char* drawing;
        int32_t bars;
        double barLength; // m, 0: not checked
    };
    const Case cases[] = {
        {"lwpolyline-closed", 4, 2.0},
        {"lwpolyline-open", 3, 2.0},
        {"arc", 1, 2 * std::sin(10 * kDegree)},
        {"circle", 32, 2 * std::sin(5.625 * kDegree)},
        {"3dface-triangle", 3, 0},
        {"insert", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        ResetStructureModel();
        ReadDrawingText(Drawing(c.drawing));
        EXPECT_EQ(BarCount, c.bars);
        for (int32_t b = 1; b <= BarCount && c.barLength > 0; ++b)
            EXPECT_NEAR(BarLength(b), c.barLength, 1e-9);
    }
}

// The triangle (0,0), (3000,0), (0,4000): sides of 3, 4 and 5 m, all in one member.
TEST_F(DxfReaderTest, TriangularFaceIsOneMemberOfThreeBars)
{
    VELTRIK_NEEDS_EZDXF();
    ReadDrawingText(Drawing("3dface-triangle"));
    ASSERT_EQ(BarCount, 3);
    std::multiset<double> lengths;
    for (int32_t b = 1; b <= BarCount; ++b) {
        lengths.insert(std::round(BarLength(b) * 1000) / 1000);
        EXPECT_EQ(BarTable[b]->MemberNumber, 1);
    }
    EXPECT_EQ(lengths, (std::multiset<double>{3.0, 4.0, 5.0}));
}

// Extrusion (0, 0, -1): object (x, y, z) is world (-x, y, -z). The polyline from (1000, 500) to (2000, 500)
// at elevation 300 lies from (-1000, 500, -300) to (-2000, 500, -300), model (0.5, -0.3, -1) to (0.5, -0.3, -2).
TEST_F(DxfReaderTest, ExtrusionDownwardsMirrorsXAndZ)
{
    VELTRIK_NEEDS_EZDXF();
    ReadDrawingText(Drawing("extrusion-down"));
    ASSERT_EQ(BarCount, 1);
    EXPECT_TRUE(SamePoint(NodePoint(1), {0.5, -0.3, -1.0}, 1e-12));
    EXPECT_TRUE(SamePoint(NodePoint(2), {0.5, -0.3, -2.0}, 1e-12));
}

TEST(DxfExtrusionTest, ObjectAxesFollowTheDirection)
{
    struct Case {
        const char* name;
        TVector3 direction, point, world;
    };
    // Along +x the object x axis is world y (z cross x) and object y world z.
    const Case cases[] = {
        {"up", {0, 0, 1}, {1, 2, 3}, {1, 2, 3}},
        {"down", {0, 0, -1}, {1, 2, 3}, {-1, 2, -3}},
        {"along x", {1, 0, 0}, {1, 2, 3}, {3, 1, 2}},
        {"along y", {0, 1, 0}, {1, 2, 3}, {-1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TVector3 p = c.point;
        ApplyExtrusion(p, c.direction);
        EXPECT_TRUE(SamePoint(p, c.world, 1e-12)) << p.x << ", " << p.y << ", " << p.z;
    }
}

// Colour 3 is place 9 on the colour scale, 5 place 1; a negative colour is a layer switched off, which is
// neither imported nor a design type; a layer name of 25 characters gives a design type of 20.
TEST_F(DxfReaderTest, LayersBecomeDesignTypes)
{
    VELTRIK_NEEDS_EZDXF();
    ReadDrawingText(Drawing("layers"));
    struct Expect {
        const char* layer;
        uint8_t on;
        int32_t colour;
    };
    for (const Expect& e : {Expect{"Green", 1, 9}, Expect{"Blue", 1, 1}, Expect{"Hidden", 0, 5},
                            Expect{"Twenty-five characters xy", 1, 16}}) {
        SCOPED_TRACE(e.layer);
        const auto it = std::find_if(DxfLayerList.begin(), DxfLayerList.end(),
                                     [&](const TLayerRecord& l) { return l.Name == e.layer; });
        ASSERT_NE(it, DxfLayerList.end());
        EXPECT_EQ(it->On, e.on);
        EXPECT_EQ(it->Import, e.on);
        EXPECT_EQ(it->ColourNumber, e.colour);
    }
    const auto& types = MemberDesignSettings.DesignTypes;
    const int32_t green = DesignTypeNumberOf("Green");
    ASSERT_GT(green, 0);
    EXPECT_EQ(types[static_cast<size_t>(green - 1)].TypeNumber, 9);
    EXPECT_EQ(types[static_cast<size_t>(green - 1)].Colour, static_cast<int32_t>(PlotColours[9]));
    EXPECT_EQ(types[static_cast<size_t>(DesignTypeNumberOf("Blue") - 1)].TypeNumber, 1);
    EXPECT_EQ(DesignTypeNumberOf("Hidden"), 0);
    EXPECT_EQ(DesignTypeNumberOf("0"), 0);
    EXPECT_GT(DesignTypeNumberOf("Twenty-five characte"), 0);

    // The lines lie at drawing y = 0, 1000, 2000, 3000, model x = 0 .. 3; the hidden one gives no bar.
    ASSERT_EQ(BarCount, 3);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const double x = NodePoint(BarTable[b]->StartNode).x;
        const char* expected = x == 0 ? "Green" : (x == 1 ? "Blue" : "Twenty-five characte");
        EXPECT_EQ(BarTable[b]->DesignType, DesignTypeNumberOf(expected)) << "bar at x = " << x;
        EXPECT_NE(x, 2.0);
    }
}

// Codes read by their value: a drawing whose code lines lack their leading blanks gives the same
// structure as its right-aligned form (also when it begins with "  0" and only some codes are bare).
TEST_F(DxfReaderTest, BareCodesGiveTheSameStructure)
{
    VELTRIK_NEEDS_EZDXF();
    const std::string aligned = Drawing("mixed");
    ReadDrawingText(aligned);
    const std::vector<TBarSeen> reference = BarsSeen();
    ASSERT_EQ(reference.size(), 3u + 1u + 8u + 4u); // closed polyline, line, quarter arc, face

    // Bare codes from the ENTITIES section on only.
    const size_t entities = aligned.find('\n', aligned.find("\nENTITIES")) + 1;
    ASSERT_GT(entities, 0u);
    const std::string partly = aligned.substr(0, entities) + WithBareCodes(aligned.substr(entities));
    for (const std::string& text : {WithBareCodes(aligned), partly}) {
        ResetStructureModel();
        ResetModelBlockSettings();
        ReadDrawingText(text);
        ExpectSameBars(BarsSeen(), reference, 0);
    }
}

// Each LINE and 3DFACE takes the next member number; arcs and polylines none; other entities cost no
// number, so that many of them never wrap the counter.
TEST_F(DxfReaderTest, LinesAndFacesTakeTheirOwnMember)
{
    std::vector<std::pair<int, std::string>> groups;
    for (int i = 0; i < 3; ++i) // texts and points between the lines
        groups.insert(groups.end(), {{0, "TEXT"}, {8, "0"}, {10, "0"}, {20, "0"}, {1, "note"}, {0, "POINT"}, {8, "0"}});
    auto line = LineGroups("0", 0, 0, 0, 1000, 0, 0);
    groups.insert(groups.end(), line.begin(), line.end());
    line = LineGroups("0", 1000, 0, 0, 1000, 2000, 0);
    groups.insert(groups.end(), line.begin(), line.end());
    groups.insert(groups.end(), {{0, "3DFACE"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "500"}, {11, "500"}, {21, "0"},
                                 {31, "500"}, {12, "500"}, {22, "500"}, {32, "500"}, {13, "500"}, {23, "500"},
                                 {33, "500"}});
    groups.insert(groups.end(), {{0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "300"}, {50, "0"}, {51, "90"}});
    MemberGroupCounter() = 40;
    ReadDrawingText(EntitiesDrawing(groups));

    ASSERT_EQ(BarCount, 2 + 3 + 8);
    EXPECT_EQ(BarTable[1]->MemberNumber, 41);
    EXPECT_EQ(BarTable[2]->MemberNumber, 42);
    for (int32_t b = 3; b <= 5; ++b)
        EXPECT_EQ(BarTable[b]->MemberNumber, 43);
    for (int32_t b = 6; b <= BarCount; ++b)
        EXPECT_EQ(BarTable[b]->MemberNumber, 0);
    EXPECT_EQ(MemberGroupCounter(), 43);
}

// At the top of the 16-bit counter the members stay positive and apart.
TEST_F(DxfReaderTest, MemberNumbersNeverWrap)
{
    std::vector<std::pair<int, std::string>> groups;
    for (int i = 0; i < 6; ++i) {
        const auto line = LineGroups("0", 0, 1000.0 * i, 0, 1000, 1000.0 * i, 0);
        groups.insert(groups.end(), line.begin(), line.end());
    }
    MemberGroupCounter() = 32765;
    ReadDrawingText(EntitiesDrawing(groups));
    ASSERT_EQ(BarCount, 6);
    std::set<int32_t> members;
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_GT(BarTable[b]->MemberNumber, 0);
        members.insert(BarTable[b]->MemberNumber);
    }
    EXPECT_EQ(members.size(), 6u);
}

// Two lines sharing an end within the resolution share a node; a second line between the same nodes adds
// no bar but gives the bar its layer and member; a line whose ends fall on one node adds no bar.
TEST_F(DxfReaderTest, NodesAndBarsAreShared)
{
    std::vector<std::pair<int, std::string>> groups;
    for (const auto& line : {LineGroups("A", 0, 0, 0, 1000, 0, 0), LineGroups("B", 1000.4, 0, 0, 1000, 2000, 0),
                             LineGroups("C", 1000, 0, 0, 0, 0, 0.3), LineGroups("D", 5000, 0, 0, 5000.2, 0, 0)})
        groups.insert(groups.end(), line.begin(), line.end());
    ReadDrawingText(EntitiesDrawing(groups));
    EXPECT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(BarTable[1]->DesignType, DesignTypeNumberOf("C"));
    EXPECT_EQ(BarTable[1]->MemberNumber, 3);
    EXPECT_EQ(BarTable[2]->DesignType, DesignTypeNumberOf("B"));
}

// Coordinates as the writers put them: with a comma, in exponent notation, padded with blanks; a value that
// is no finite number gives no node at infinity.
TEST_F(DxfReaderTest, NumbersInTheirWrittenForms)
{
    std::vector<std::pair<int, std::string>> groups{{0, "LINE"}, {8, "0"},       {10, "1,5E+3"}, {20, "  0"},
                                                    {30, "0"},   {11, "2500,0"}, {21, "-0"},     {31, "0"},
                                                    {0, "LINE"}, {8, "0"},       {10, "0"},      {20, "1e999"},
                                                    {30, "0"},   {11, "1000"},   {21, "0"},      {31, "0"}};
    ReadDrawingText(EntitiesDrawing(groups));
    ASSERT_GE(BarCount, 1);
    EXPECT_NEAR(BarLength(1), 1.0, 1e-12);
    EXPECT_TRUE(SamePoint(NodePoint(BarTable[1]->StartNode), {0, 0, 1.5}, 1e-12));
    for (int32_t n = 1; n <= NodeCount; ++n)
        EXPECT_TRUE(std::isfinite(NodePoint(n).x + NodePoint(n).y + NodePoint(n).z));
}

// Arc angles of any size name directions: brought into one turn, the sweep runs counter-clockwise from
// the start to the end.
TEST(DxfArcSweepTest, AnglesAreBroughtIntoOneTurn)
{
    struct Case {
        double StartAngle, EndAngle, Start, Sweep;
    };
    const Case cases[] = {
        {0, 90, 0, 90},     {400, 30, 40, 350},   {350, 10, 350, 20}, {-90, 90, 270, 180},
        {0, 360, 0, 360},   {720, 0, 0, 360},     {30, 30, 30, 0},    {-400, -30, 320, 10},
        {90, 0, 90, 270},   {1e6, 1e6 + 45, 280, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.StartAngle) + " to " + std::to_string(c.EndAngle));
        double start = -1, sweep = -1;
        ASSERT_TRUE(ArcSweep(c.StartAngle, c.EndAngle, start, sweep));
        EXPECT_NEAR(start, c.Start, 1e-9);
        EXPECT_NEAR(sweep, c.Sweep, 1e-9);
    }
    // A sweep far beyond any turn stays within one turn (the number of pieces is bounded by it).
    double start = 0, sweep = 0;
    ASSERT_TRUE(ArcSweep(0, 3.5e11, start, sweep));
    EXPECT_GE(sweep, 0);
    EXPECT_LE(sweep, 360);
    EXPECT_FALSE(ArcSweep(std::nan(""), 30, start, sweep));
    EXPECT_FALSE(ArcSweep(0, INFINITY, start, sweep));
}

// An arc of radius 1 m from 400 to 30 degrees is the arc of 350 degrees from 40 degrees on: 8 pieces per
// quarter turn give floor(350 / 90 * 8) = 31 bars, every node on the circle, the ends at 40 and 30 degrees.
TEST_F(DxfReaderTest, ArcFrom400To30DegreesGoesThe350DegreeWay)
{
    ReadDrawingText(EntitiesDrawing({{0, "ARC"}, {8, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1000"},
                                     {50, "400"}, {51, "30"}}));
    EXPECT_EQ(BarCount, 31);
    EXPECT_EQ(NodeCount, 32);
    // Drawing (x, y) is model (z, x).
    const auto at = [](double degrees) { return TVector3{std::sin(degrees * kDegree), 0, std::cos(degrees * kDegree)}; };
    bool start = false, end = false;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TVector3 p = NodePoint(n);
        EXPECT_NEAR(std::hypot(p.x, p.z), 1.0, 1e-9);
        start = start || SamePoint(p, at(40), 1e-9);
        end = end || SamePoint(p, at(30), 1e-9);
    }
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);
}

// Only the line work's numbers are checked: a word in a group of text or of an entity the import passes
// over is no reason to refuse the drawing.
TEST_F(DxfReaderTest, UnusableValuesAreLookedForInTheLineWorkOnly)
{
    std::vector<std::pair<int, std::string>> groups{{0, "TEXT"}, {8, "0"}, {10, "abc"}, {1, "nan"}};
    const auto line = LineGroups("0", 0, 0, 0, 1000, 0, 0);
    groups.insert(groups.end(), line.begin(), line.end());
    TDxfDrawing drawing;
    ASSERT_EQ(drawing.LoadText(EntitiesDrawing(groups)), TDxfFileCheck::Readable);
    std::string found;
    EXPECT_FALSE(FindUnusableDxfValue(drawing, found));
    groups.push_back({0, "LINE"});
    groups.push_back({10, "nan"});
    ASSERT_EQ(drawing.LoadText(EntitiesDrawing(groups)), TDxfFileCheck::Readable);
    EXPECT_TRUE(FindUnusableDxfValue(drawing, found));
    EXPECT_EQ(found, "LINE 10: \"nan\"");
    EXPECT_FALSE(drawing.AtEnd()); // left at its start for the reading that follows
}

// A layer table missing: the layers come from the entities, on and imported.
TEST_F(DxfReaderTest, LayersFromEntitiesWithoutALayerTable)
{
    std::vector<std::pair<int, std::string>> groups;
    for (const auto& line : {LineGroups("Posts", 0, 0, 0, 1000, 0, 0), LineGroups("Rails", 0, 0, 0, 0, 1000, 0),
                             LineGroups("Posts", 0, 0, 0, 0, 0, 1000)})
        groups.insert(groups.end(), line.begin(), line.end());
    ReadDrawingText(EntitiesDrawing(groups));
    ASSERT_EQ(DxfLayerList.size(), 2u);
    EXPECT_EQ(DxfLayerList[0].Name, "Posts");
    EXPECT_EQ(DxfLayerList[1].Name, "Rails");
    EXPECT_EQ(DxfLayerList[1].Import, 1);
    EXPECT_EQ(DxfLayerList[1].ColourNumber, 1);
    EXPECT_EQ(BarCount, 3);
}

// A layer table that leaves out a layer the entities lie on (the drawings this program wrote before named
// its layer "0" "layer0" in the table): the layer is offered after the table's, imported, and its lines
// come in; a layer the table does list keeps the table's settings.
TEST_F(DxfReaderTest, LayersTheTableLeavesOutAreOfferedToo)
{
    std::vector<std::pair<int, std::string>> g{{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"}};
    for (const auto& [name, colour] : {std::pair{"layer0", "7"}, std::pair{"Beams", "-5"}})
        g.insert(g.end(), {{0, "LAYER"}, {2, name}, {70, "0"}, {62, colour}, {6, "CONTINUOUS"}});
    g.insert(g.end(), {{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (const auto& line : {LineGroups("0", 0, 0, 0, 1000, 0, 0), LineGroups("0", 1000, 0, 0, 1000, 1000, 0),
                             LineGroups("Beams", 0, 0, 0, 0, 0, 1000)})
        g.insert(g.end(), line.begin(), line.end());
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    ReadDrawingText(DxfText(g));
    ASSERT_EQ(DxfLayerList.size(), 3u);
    EXPECT_EQ(DxfLayerList[0].Name, "layer0");
    EXPECT_EQ(DxfLayerList[1].Name, "Beams");
    EXPECT_EQ(DxfLayerList[1].Import, 0); // switched off in the table
    EXPECT_EQ(DxfLayerList[2].Name, "0");
    EXPECT_EQ(DxfLayerList[2].Import, 1);
    EXPECT_EQ(BarCount, 2);
}

// What a drawing must be before anything of it is read.
TEST(DxfDrawingTest, OnlyWholeDrawingsInTextFormAreReadable)
{
    const std::string whole = EntitiesDrawing(LineGroups("0", 0, 0, 0, 1, 0, 0));
    std::string crOnly = whole;
    std::erase(crOnly, '\n');
    std::string lfOnly = whole;
    std::erase(lfOnly, '\r');
    struct Case {
        const char* name;
        std::string text;
        TDxfFileCheck check;
    };
    const Case cases[] = {
        {"whole, CR LF", whole, TDxfFileCheck::Readable},
        {"whole, CR", crOnly, TDxfFileCheck::Readable},
        {"whole, LF", lfOnly, TDxfFileCheck::Readable},
        {"bare codes", WithBareCodes(whole), TDxfFileCheck::Readable},
        {"blank lines after the end", whole + "\r\n\r\n", TDxfFileCheck::Readable},
        {"binary", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "rest", TDxfFileCheck::Binary},
        {"a letter", "Dear engineer,\r\nthe drawing follows.\r\n", TDxfFileCheck::NotADrawing},
        {"groups without a section", DxfText({{0, "LINE"}, {8, "0"}, {0, "EOF"}}), TDxfFileCheck::NotADrawing},
        {"empty", "", TDxfFileCheck::NotADrawing},
        {"no EOF", whole.substr(0, whole.rfind("  0\r\nEOF")), TDxfFileCheck::CutShort},
        {"entities without ENDSEC", DxfText({{0, "SECTION"}, {2, "ENTITIES"}, {0, "EOF"}}), TDxfFileCheck::CutShort},
        {"cut inside a group", whole.substr(0, whole.find("1.0")), TDxfFileCheck::CutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDxfDrawing d;
        EXPECT_EQ(d.LoadText(c.text), c.check);
        if (c.check != TDxfFileCheck::Readable) {
            EXPECT_EQ(d.GroupCount(), 0u);
        }
    }
}

// A CR is never part of a value: layer names read from a CR-only drawing are clean.
TEST_F(DxfReaderTest, ValuesNeverHoldALineEnd)
{
    std::string text = EntitiesDrawing(LineGroups("Beams", 0, 0, 0, 1000, 0, 0));
    std::erase(text, '\n');
    ReadDrawingText(text);
    ASSERT_EQ(DxfLayerList.size(), 1u);
    EXPECT_EQ(DxfLayerList[0].Name, "Beams");
    EXPECT_EQ(BarCount, 1);
}

} // namespace
} // namespace veltrik::test
