#include "exchange/TDXFHalbekDimensionering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "EnglishTexts.h"
#include "DxfReadBack.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "analysis/ResultWorkArrays.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "base/UnitTable.h"
#include "model/BarReinforcement.h"
#include "model/ConcreteStrength.h"
#include "model/OutlineSectionHelpers.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

struct TEntity {
    std::string Type, Layer;
    std::multimap<int, std::string> Groups;
    double Real(int code) const { return std::stod(Groups.find(code)->second); }
    std::string Text(int code) const { return Groups.find(code)->second; }
};

// The entities of a DXF text, each with its groups (vertices as entities of their own).
std::vector<TEntity> EntitiesOf(const std::string& file)
{
    const std::vector<test::TDxfGroup> g = test::DxfGroups(file);
    std::vector<TEntity> out;
    bool in = false;
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].Code == 2 && g[i].Value == "ENTITIES" && i > 0 && g[i - 1].Value == "SECTION") {
            in = true;
            continue;
        }
        if (!in)
            continue;
        if (g[i].Code == 0) {
            if (g[i].Value == "ENDSEC")
                break;
            out.push_back({g[i].Value, "", {}});
            continue;
        }
        if (g[i].Code == 8)
            out.back().Layer = g[i].Value;
        out.back().Groups.insert({g[i].Code, g[i].Value});
    }
    return out;
}

class AlwaysDesigned : public IBarReinforcementResults {
public:
    bool IsBarReinforcementValid(int32_t) override { return true; }
};

// A steel portal of round tube columns and an IPE 300 beam (bars 1-3), a timber beam 100 × 200 above it (bar 4) and a concrete beam
// 300 × 500 with designed reinforcement below it (bar 5); metres, screen points in view 1 as the
// structure is drawn (y downwards).
class SizingDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        ResetUnitTable();
        LoadUnitLabels();
        if (!AnalyseModel)
            AnalyseModel = std::make_unique<TAnalyseModel>();
        const double nodes[][2] = {{0, 0}, {0, 4}, {6, 4}, {6, 0}, {0, 8}, {6, 8}, {0, -3}, {6, -3}};
        for (const auto& n : nodes) {
            auto* r = new TNodeRecord();
            r->X = n[0];
            r->Y = n[1];
            r->ScreenPoint[0][0] = static_cast<int32_t>(n[0] * 50);
            r->ScreenPoint[0][1] = static_cast<int32_t>(-n[1] * 50);
            NodeTable[++NodeCount] = r;
        }
        auto tube = test::MakeShape(11, {168.3, 8});
        tube->SetGroupName("CHS");
        tube->SetName("168.3x8");
        auto ipe = test::MakeShape(4, {150, 300, 7.1, 10.7, 15});
        ipe->SetGroupName("IPE");
        ipe->SetName("300");
        auto timber = test::MakeShape(1, {100, 200});
        timber->GetMaterial().SetKind(3);
        timber->SetGroupName("@P@");
        timber->SetName("Balk 100x200");
        auto concrete = test::MakeShape(1, {300, 500});
        concrete->GetMaterial().SetKind(2);
        concrete->SetGroupName("@S@");
        concrete->SetName("R 300x500");
        Bar(1, 2, *tube);
        Bar(2, 3, *ipe);
        Bar(4, 3, *tube);
        Bar(5, 6, *timber);
        Bar(7, 8, *concrete);
        // The concrete beam's design: 400 mm² top and bottom, stirrups 500 mm²/m at every station.
        AllocateResultWorkArrays(BarCount);
        double* block = BarResultBlock(5);
        for (int s = 1; s <= 11; ++s) {
            block[11 * 66 + s - 1] = 400;
            block[11 * 69 + s - 1] = 400;
            block[11 * 73 + s - 1] = 500;
        }
        ReinforcementDesignDone = true;
        FPreviousResults = SetBarReinforcementResults(&FDesigned);

        TSizingDxfHost host;
        host.BarLabelTexts = [](int32_t Bar, std::string& Upper, std::string& Lower) {
            Upper = "S" + std::to_string(Bar);
            Lower.clear();
        };
        host.NodeNumbersShown = [] { return true; };
        host.BarLabelsShown = [] { return true; };
        host.StructureType = [this] { return FStructureType; };
        SetSizingDxfHost(host);

        Settings = DefaultSizingDxfSettings();
        Settings.StructureScale = 0.01; // 1 cm of model per drawing unit
        Settings.SectionScale = 0.005;
        Settings.StructureTextHeight = 10;
        Settings.SectionTextHeight = 8;
        Settings.FileName = FFolder.File("sizing.dxf");
    }
    void TearDown() override
    {
        SetBarReinforcementResults(FPreviousResults);
        ReinforcementDesignDone = false;
        FreeResultWorkArrays();
        SetSizingDxfHost({});
        FreeModelTables();
    }
    static void Bar(int32_t a, int32_t b, const TSectie& s)
    {
        auto* r = new TBarRecord();
        r->StartNode = a;
        r->EndNode = b;
        r->Section = s.ToFixedRecord();
        BarTable[++BarCount] = r;
    }
    std::vector<TEntity> Drawn()
    {
        TDXFHalbekDimensionering drawing;
        EXPECT_TRUE(drawing.WriteDrawing(Settings));
        FFile = test::ReadFileBytes(Settings.FileName);
        return EntitiesOf(FFile);
    }

    TSizingDxfSettings Settings;
    test::TTempFolder FFolder;
    std::string FFile;
    int32_t FStructureType = 1;
    AlwaysDesigned FDesigned;
    IBarReinforcementResults* FPreviousResults = nullptr;
};

TEST_F(SizingDxf, BarsSectionsHatchAndReinforcementOnTheirLayers)
{
    const std::vector<TEntity> all = Drawn();
    const auto on = [&](const std::string& layer, const std::string& type) {
        std::vector<TEntity> r;
        for (const TEntity& e : all)
            if (e.Layer == layer && (type.empty() || e.Type == type))
                r.push_back(e);
        return r;
    };
    // Bars: model metres over 0.01 m per drawing unit.
    const std::vector<TEntity> bars = on("Structuur", "LINE");
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_DOUBLE_EQ(bars[0].Real(21), 400.0);
    EXPECT_DOUBLE_EQ(bars[1].Real(10), 0.0);
    EXPECT_DOUBLE_EQ(bars[1].Real(11), 600.0);
    EXPECT_DOUBLE_EQ(bars[4].Real(20), -300.0);

    // The timber beam (y = 8, above the structure's centre): its section drawing 0.5 × 1.0 m (100 × 200 mm
    // at 0.005 m/mm), centred H/2 + t + 0.2 m above the midpoint with t = 8 × 0.01 m: 8 + 0.5 + 0.08 + 0.2
    // = 8.78 m, so the box runs x 2.75..3.25 m and y 8.28..9.28 m.
    // The IPE 300 beam (y = 4, also above the centre): 0.75 × 1.5 m, centred at 4 + 0.75 + 0.08 + 0.2 = 5.03 m.
    struct TBox {
        double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    };
    const auto outline = [&](double yFrom, double yTo) {
        TBox b;
        bool in = false;
        for (const TEntity& e : all) {
            if (e.Type == "POLYLINE")
                in = e.Layer == "Tekening_Secties";
            if (e.Type == "SEQEND")
                in = false;
            if (e.Type != "VERTEX" || !in || e.Real(20) < yFrom || e.Real(20) > yTo)
                continue;
            b.xMin = std::min(b.xMin, e.Real(10)), b.xMax = std::max(b.xMax, e.Real(10));
            b.yMin = std::min(b.yMin, e.Real(20)), b.yMax = std::max(b.yMax, e.Real(20));
        }
        return b;
    };
    const TBox timberBox = outline(800, 1000);
    EXPECT_NEAR(timberBox.xMin, 275, 1e-6);
    EXPECT_NEAR(timberBox.xMax, 325, 1e-6);
    EXPECT_NEAR(timberBox.yMin, 828, 1e-6);
    EXPECT_NEAR(timberBox.yMax, 928, 1e-6);
    const TBox ipeBox = outline(400, 700);
    EXPECT_NEAR(ipeBox.xMin, 262.5, 1e-3);
    EXPECT_NEAR(ipeBox.xMax, 337.5, 1e-3);
    EXPECT_NEAR(ipeBox.yMin, 428, 1e-3);
    EXPECT_NEAR(ipeBox.yMax, 578, 1e-3);

    // Hatching at 0.1 m inside the timber box only: lines x + y = c for c = x1 + y1 + n × 0.1 while
    // n × 0.1 < 0.5 + 1.0, that is n = 1..14.
    const std::vector<TEntity> hatch = on("Tekening_Secties", "LINE");
    int inBox = 0;
    for (const TEntity& e : hatch) {
        const double x1 = e.Real(10), y1 = e.Real(20), x2 = e.Real(11), y2 = e.Real(21);
        if (std::min({y1, y2}) < 827.9)
            continue;
        ++inBox;
        EXPECT_NEAR(x1 + y1, x2 + y2, 1e-6);
        for (double x : {x1, x2})
            EXPECT_TRUE(x > 275 - 1e-6 && x < 325 + 1e-6) << x;
        for (double y : {y1, y2})
            EXPECT_TRUE(y > 828 - 1e-6 && y < 928 + 1e-6) << y;
    }
    EXPECT_EQ(inBox, 14);

    // Steel tubes: two circles each (outer and inner wall), radius 84.15 and 76.15 mm at 0.005 m/mm.
    const std::vector<TEntity> circles = on("Tekening_Secties", "CIRCLE");
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_NEAR(circles[0].Real(40), 84.15 * 0.005 / 0.01, 1e-6);
    EXPECT_NEAR(circles[1].Real(40), 76.15 * 0.005 / 0.01, 1e-6);

    // Section names under their drawings; the timber's at 8.78 - 0.5 - 0.1 - 0.08 = 8.1 m, centred.
    const std::vector<TEntity> names = on("Tekst_Secties", "TEXT");
    const auto timberName = std::find_if(names.begin(), names.end(), [](const TEntity& e) { return e.Text(1) == "Balk 100x200"; });
    ASSERT_NE(timberName, names.end());
    EXPECT_NEAR(timberName->Real(20), 810, 1e-6);
    EXPECT_NEAR(timberName->Real(10), 300, 1e-6);
    EXPECT_EQ(timberName->Text(72), "1");
    EXPECT_EQ(timberName->Real(40), 8.0);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const TEntity& e) { return e.Text(1) == "CHS-168.3x8"; }));

    // The concrete beam: its reinforcement on layer 4, and no plain outline of its own on layer 3 above
    // the bars' texts (the reinforcement drawing draws it).
    EXPECT_FALSE(on("Wapening", "").empty());
    // Labels and node numbers on layer 2.
    EXPECT_EQ(on("Structuurtekst", "TEXT").size(), 8u + 5u);

    // An independent reader sees the layers and entities.
    if (!test::EzdxfAvailable())
        return;
    int status = 0;
    const std::string reading = test::EzdxfReading(Settings.FileName, status);
    ASSERT_EQ(status, 0) << reading;
    for (const char* line : {"layer Structuur thawed 7 CONTINUOUS", "layer Structuurtekst thawed 1 CONTINUOUS",
                             "layer Tekening_Secties thawed 2 CONTINUOUS", "layer Wapening thawed 3 CONTINUOUS",
                             "layer Tekst_Secties thawed 4 CONTINUOUS",
                             "LINE Structuur lt=BYLAYER (600.0000,0.0000,0.0000) (600.0000,400.0000,0.0000)",
                             "TEXT Tekst_Secties lt=BYLAYER (300.0000,810.0000,0.0000) 8.0000 'Balk 100x200' "
                             "rot=0.0000 halign=1"})
        EXPECT_NE(reading.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << reading;
}

// The layers' default names are those of the language chosen: an English drawing has no Dutch layer.
TEST_F(SizingDxf, TheDefaultLayersAreNamedInTheChosenLanguage)
{
    test::TEnglishTexts texts;
    const struct {
        int Language;
        std::set<std::string> Layers; // as the file writes them: blanks become underscores
    } cases[] = {
        {lngEnglish, {"Structure", "Structure_text", "Section_drawing", "Reinforcement", "Section_text"}},
        {lngFrench, {"Structure", "Texte_structure", "Dessin_sections", "Armature", "Texte_sections"}},
        {lngGerman, {"Struktur", "Strukturtext", "Querschnittszeichnung", "Bewehrung", "Querschnittstext"}},
        {lngDutch, {"Structuur", "Structuurtekst", "Tekening_Secties", "Wapening", "Tekst_Secties"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        CurrentLanguage = c.Language;
        const std::string file = Settings.FileName;
        Settings = DefaultSizingDxfSettings();
        Settings.StructureScale = 0.01;
        Settings.FileName = file;
        std::set<std::string> used;
        for (const TEntity& e : Drawn())
            if (!e.Layer.empty()) // a polyline's end names no layer of its own
                used.insert(e.Layer);
        EXPECT_EQ(used, c.Layers);
        for (const std::string& layer : c.Layers)
            EXPECT_NE(FFile.find("\r\nLAYER\r\n  2\r\n" + layer + "\r\n"), std::string::npos) << layer;
    }
}

TEST_F(SizingDxf, ASwitchedOffLayerIsNeitherDrawnNorListed)
{
    Settings.Layers[1].Visible = false; // texts of the structure
    Settings.Layers[3].Visible = false; // reinforcement
    const std::vector<TEntity> all = Drawn();
    for (const TEntity& e : all) {
        EXPECT_NE(e.Layer, "Structuurtekst");
        EXPECT_NE(e.Layer, "Wapening");
    }
    EXPECT_EQ(FFile.find("Structuurtekst"), std::string::npos);
    EXPECT_EQ(FFile.find("Wapening"), std::string::npos);
    EXPECT_NE(FFile.find("  2\r\nTekst_Secties\r\n 70\r\n0\r\n 62\r\n4\r\n"), std::string::npos);
}

TEST_F(SizingDxf, ASlabNamesItsDepth)
{
    FStructureType = 3;
    const std::vector<TEntity> all = Drawn();
    int texts = 0;
    for (const TEntity& e : all) {
        if (e.Layer != "Tekst_Secties" || e.Type != "TEXT" || e.Text(1).rfind("d = ", 0) != 0)
            continue;
        ++texts;
    }
    EXPECT_EQ(texts, 5);
    EXPECT_NE(FFile.find("d = 200"), std::string::npos) << FFile.substr(FFile.find("d = "), 40); // the timber beam's 200 mm
    EXPECT_NE(FFile.find("d = 500"), std::string::npos);
}

TEST_F(SizingDxf, CancelWritesNothingAndAFailedSaveKeepsTheOldFile)
{
    test::TEnglishTexts english;
    const std::string file = Settings.FileName;
    TSizingDxfHost host = SizingDxfHost();
    host.EditSettings = [](TSizingDxfSettings&, bool) { return false; };
    SetSizingDxfHost(host);
    EXPECT_FALSE(RunSizingDxfExport(file, true));
    EXPECT_FALSE(std::filesystem::exists(file));

    test::WriteFileBytes(file, "old drawing");
    host.EditSettings = [this](TSizingDxfSettings& s, bool) {
        s = Settings;
        return true;
    };
    SetSizingDxfHost(host);
    TRecordingMessageUi messages;
    SetSaveCommitHookForTests([](const std::string&, const std::string&) { throw std::runtime_error("schijf vol"); });
    EXPECT_FALSE(RunSizingDxfExport(file, false));
    SetSaveCommitHookForTests({});
    EXPECT_EQ(test::ReadFileBytes(file), "old drawing");
    EXPECT_TRUE(messages.TextWasShown(file));

    EXPECT_TRUE(RunSizingDxfExport(file, false));
    EXPECT_EQ(test::ReadFileBytes(file).rfind("  0\r\nSECTION\r\n", 0), 0u);
}

TEST_F(SizingDxf, ScalesAndTextHeightsThatCannotBeUsedAreRefused)
{
    EXPECT_EQ(InvalidSizingValue(0.01, 0.005, 10, 8), 0);
    EXPECT_EQ(InvalidSizingValue(0, 0.005, 10, 8), 1);
    EXPECT_EQ(InvalidSizingValue(HUGE_VAL, 0.005, 10, 8), 1);
    EXPECT_EQ(InvalidSizingValue(0.01, -1, 10, 8), 2);
    EXPECT_EQ(InvalidSizingValue(0.01, 0.005, NAN, 8), 3);
    EXPECT_EQ(InvalidSizingValue(0.01, 0.005, 10, 0), 4);
    Settings.StructureScale = 0;
    TDXFHalbekDimensionering drawing;
    EXPECT_FALSE(drawing.WriteDrawing(Settings));
    EXPECT_FALSE(std::filesystem::exists(Settings.FileName));
}

TEST_F(SizingDxf, NothingToDrawLeavesAnEmptyEntitiesSection)
{
    {
        SCOPED_TRACE("every layer switched off");
        for (TLayerRecord& l : Settings.Layers)
            l.Visible = false;
        EXPECT_TRUE(Drawn().empty());
        EXPECT_NE(FFile.find("  2\r\nLAYER\r\n 70\r\n1\r\n  0\r\nLAYER\r\n  2\r\n0\r\n"), std::string::npos);
    }
    {
        SCOPED_TRACE("only the selection, and nothing selected");
        Settings = DefaultSizingDxfSettings();
        Settings.StructureScale = 0.01;
        Settings.FileName = FFolder.File("selected.dxf");
        Settings.OnlySelected = true;
        EXPECT_TRUE(Drawn().empty());
    }
}

TEST_F(SizingDxf, LabelsAlongTheSlopeOfAVerticalBarReadUpwardsEitherWay)
{
    auto saved = std::move(Instellingen);
    Instellingen = std::make_unique<TInstellingen>();
    Instellingen->InfoAlongBarSlope = 1;
    // Bar 1 runs up (node 1 to 2), bar 3 runs up too but was entered from the foot at node 4: turn one round.
    std::swap(BarTable[3]->StartNode, BarTable[3]->EndNode);
    const std::vector<TEntity> all = Drawn();
    Instellingen = std::move(saved);
    int labels = 0;
    for (const TEntity& e : all) {
        if (e.Layer != "Structuurtekst" || e.Type != "TEXT" || (e.Text(1) != "S1" && e.Text(1) != "S3"))
            continue;
        ++labels;
        EXPECT_NEAR(e.Real(50), 90.0, 1e-9) << e.Text(1);
    }
    EXPECT_EQ(labels, 2);
}

TEST(SizingDxfGeometry, AnglesAndTurns)
{
    using D = TDXFHalbekDimensionering;
    EXPECT_DOUBLE_EQ(D::DXFAngle(0), 90);
    EXPECT_DOUBLE_EQ(D::DXFAngle(90), 0);
    EXPECT_DOUBLE_EQ(D::DXFAngle(180), 270);
    EXPECT_DOUBLE_EQ(D::DXFAngle(-300), 30);
    const double half = std::acos(-1.0) / 2;
    EXPECT_DOUBLE_EQ(D::BarAngle({0, 0, 0}, {0, 3, 0}), -half); // vertical, start lower
    EXPECT_DOUBLE_EQ(D::BarAngle({0, 3, 0}, {0, 0, 0}), half);
    EXPECT_NEAR(D::BarAngle({2, 0, 0}, {0, 2, 0}), -half / 2, 1e-12); // 135° folded to -45°
    EXPECT_NEAR(D::BarAngle({0, 0, 0}, {1, 1, 0}), half / 2, 1e-12);
    const TVector3 r = D::RotateAbout({2, 1, 5}, {1, 1, 0}, half);
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_NEAR(r.y, 2, 1e-12);
    EXPECT_EQ(r.z, 0);
}

} // namespace
} // namespace veltrik
