// The bars as a DXF drawing, read back by an independent reader and by our own import.

#include "DxfImportFixture.h"

#include "exchange/BarsDxfExport.h"
#include "exchange/DxfImport.h"

namespace veltrik::test {
namespace {

class BarsDxfExportTest : public DxfImportFixture {
protected:
    static int32_t AddDesignType(const std::string& Name, int16_t Colour)
    {
        TDesignTypeRecord t{};
        SetDesignTypeNameOf(t, Name);
        t.TypeNumber = Colour;
        MemberDesignSettings.DesignTypes.push_back(t);
        return static_cast<int32_t>(MemberDesignSettings.DesignTypes.size());
    }
    static void Bar(const TVector3& A, const TVector3& B, int32_t Type)
    {
        int32_t bar = 0;
        const int32_t a = FindOrAddNode(A, 0);
        const int32_t b = FindOrAddNode(B, 0);
        ASSERT_TRUE(AddBar(a, b, 0, bar, false));
        BarTable[bar]->DesignType = Type;
    }
    std::string Read(const std::string& File)
    {
        int status = 0;
        const std::string out = EzdxfReading(File, status);
        EXPECT_EQ(status, 0) << out;
        return out;
    }

    TTempFolder Folder;
};

// A bar from (0,0,0) to (0,0,5) m in millimetres is a LINE from (0,0,0) to (5000,0,0): drawing x is model
// z. A design type of two words is the layer of the words joined by "_"; a bar without one lies on "0".
TEST_F(BarsDxfExportTest, BarsAreLinesOnTheLayersOfTheirDesignTypes)
{
    VELTRIK_NEEDS_EZDXF();
    const int32_t beams = AddDesignType("Main beams", 9);
    Bar({0, 0, 0}, {0, 0, 5}, beams);
    Bar({2, 1, 0}, {2, 4, 0}, 0);
    const std::string file = Folder.File("bars.dxf");
    ASSERT_TRUE(ExportBarsDxf(file));

    const std::string seen = Read(file);
    EXPECT_NE(seen.find("LINE Main_beams lt=BYLAYER (0.0000,0.0000,0.0000) (5000.0000,0.0000,0.0000)"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("LINE 0 lt=BYLAYER (0.0000,2000.0000,1000.0000) (0.0000,2000.0000,4000.0000)"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("layer Main_beams"), std::string::npos) << seen;
}

// No bars: a complete drawing with an empty ENTITIES section.
TEST_F(BarsDxfExportTest, NoBarsIsACompleteDrawing)
{
    const std::string file = Folder.File("empty.dxf");
    ASSERT_TRUE(ExportBarsDxf(file));
    const std::string text = ReadFileBytes(file);
    EXPECT_NE(text.find("  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"), std::string::npos);
    dxfread::TDxfDrawing drawing;
    EXPECT_EQ(drawing.LoadText(text), dxfread::TDxfFileCheck::Readable);
    if (!EzdxfDrawings().empty())
        Read(file);
}

// Exported and imported into an empty structure with the default axes and the same unit: the same nodes and
// bars to the shown resolution, with design types of the same names.
TEST_F(BarsDxfExportTest, ExportReadBackGivesTheSameStructure)
{
    SetLengthUnit(luMetre, 3);
    const int32_t columns = AddDesignType("Columns", 1);
    const int32_t rafters = AddDesignType("Rafters", 12);
    Bar({0, 0, 0}, {0, 4.25, 0}, columns);
    Bar({6.1234, 0, 0}, {6.1234, 4.25, 0}, columns);
    Bar({0, 4.25, 0}, {3.0617, 5.5, 1.2}, rafters);
    Bar({3.0617, 5.5, 1.2}, {6.1234, 4.25, 0}, rafters);
    Bar({0, 0, 0}, {6.1234, 0, 0}, 0);
    const std::vector<TBarSeen> exported = BarsSeen();
    const std::string file = Folder.File("frame.dxf");
    ASSERT_TRUE(ExportBarsDxf(file));

    ResetStructureModel();
    ResetModelBlockSettings();
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice&) { return true; };
    SetDxfImportHost(std::move(host));
    EXPECT_TRUE(ImportDxf(file));
    SetDxfImportHost({});

    EXPECT_EQ(NodeCount, 5);
    ExpectSameBars(BarsSeen(), exported, 0.0005);
}

// The layers the import offers for a drawing of ours are the layers its lines lie on, "0" for the bars
// without a design type; with every one of them chosen the drawing gives the same bars, also when no bar
// has a design type (the drawing's only layer is then "0").
TEST_F(BarsDxfExportTest, TheImportOffersTheLayersTheLinesLieOn)
{
    struct TCase {
        const char* Name;
        bool DesignTypes;
        std::vector<std::string> Offered;
    };
    for (const TCase& c :
         {TCase{"no design types", false, {"0"}}, TCase{"design types and none", true, {"0", "Columns", "Beams"}}}) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        ResetModelBlockSettings();
        SetLengthUnit(luMillimetre, 0);
        const int32_t columns = c.DesignTypes ? AddDesignType("Columns", 1) : 0;
        const int32_t beams = c.DesignTypes ? AddDesignType("Beams", 12) : 0;
        Bar({0, 0, 0}, {0, 3, 0}, columns);
        Bar({5, 0, 0}, {5, 3, 0}, columns);
        Bar({0, 3, 0}, {5, 3, 0}, beams);
        Bar({0, 0, 0}, {5, 0, 0}, 0);
        const std::vector<TBarSeen> exported = BarsSeen();
        const std::string file = Folder.File(std::string(c.Name) + ".dxf");
        ASSERT_TRUE(ExportBarsDxf(file));

        ResetStructureModel();
        ResetModelBlockSettings();
        std::vector<std::string> offered;
        TDxfImportHost host;
        host.ChooseLayers = [&offered](TDxfLayerChoice& Choice) {
            for (const auto& layer : Choice.Layers)
                offered.push_back(layer.Name);
            return true;
        };
        SetDxfImportHost(std::move(host));
        EXPECT_TRUE(ImportDxf(file));
        SetDxfImportHost({});
        EXPECT_EQ(offered, c.Offered);
        EXPECT_EQ(NodeCount, 4);
        ExpectSameBars(BarsSeen(), exported, 0.0005);
    }
}

} // namespace
} // namespace veltrik::test
