#include "files/ImportExportCommands.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ProjectTestSupport.h"
#include "files/ProjectFile.h"
#include "platform/FileDialogs.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

class ImportExport : public test::TProjectFixture {
protected:
    TScriptedFileDialogs Dialogs;
};

TEST_F(ImportExport, TheSingleStructureFileHoldsOneModelBlockUnderTheNameWithItsExtension)
{
    struct TCase {
        std::string Chosen;
        std::string Written;
    };
    const TCase cases[] = {
        {"model", "model.tv3"}, {"kept.ext", "kept.ext"}, // a name with an extension keeps it, whatever the filter
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Chosen);
        ResetAll();
        test::AddRowToLiveModel(4, 0);
        CurrentFileName = Dir.File("project.hqx");
        Dialogs.Choose(Dir.File(c.Chosen), 2);
        ExportModel();
        EXPECT_EQ(Dialogs.Requests.back().FileName, Dir.File("project"));
        ASSERT_TRUE(fs::exists(Dir.File(c.Written)));
        // Exactly the model block of the live structure, without results and with its own print settings.
        {
            BlockFile F;
            F.OpenWrite(Dir.File("direct"));
            WriteModelBlock(F, false, false);
        }
        EXPECT_EQ(test::ReadAll(Dir.File(c.Written)), test::ReadAll(Dir.File("direct")));
    }
}

TEST_F(ImportExport, FormatsFollowTheNamesAndFilterEntries)
{
    const std::pair<const char*, int> presets[] = {
        {"a.DXF", 1}, {"a.mvf", 2}, {"a.MVF", 2}, {"a.stp", 3}, {"a.vqe", 6}, {"a.txt", 1}, {"", 1},
    };
    for (const auto& [name, format] : presets)
        EXPECT_EQ(ImportFormatFromName(name), format) << name;
    const char* extensions[] = {"", ".dxf", ".tv3", ".stp", ".stp", ".stp", ".qbp", ".vqe", ".txt", ""};
    for (int f = 0; f <= 9; ++f)
        EXPECT_EQ(ExportExtension(f), extensions[f]) << f;

    // The previous import presets the next one's filter entry.
    Dialogs.Choose(Dir.File("x.mvf"), 7);
    ImportModel();
    Dialogs.Cancel();
    ImportModel();
    EXPECT_EQ(Dialogs.Requests.back().FilterIndex, 2);
    EXPECT_EQ(Dialogs.Requests.back().Filter, "DXF (*.dxf)|*.DXF|XML (*.mvf)|*.MVF");
}

TEST_F(ImportExport, AnXmlImportThatReadsNothingLeavesTheModelAsItWas)
{
    BuildProject(2, 2);
    CurrentFileName = "/p/x.hqx";
    HasFileName = true;
    ModelChanged = true;
    const auto before = Shapes();
    Dialogs.Choose(Dir.File("model.mvf"), 2);
    ImportModel();
    EXPECT_EQ(Shapes(), before);
    EXPECT_EQ(CurrentFileName, "/p/x.hqx");
    EXPECT_TRUE(ModelChanged);
}


// A legacy model file, chosen in the import dialog, becomes the live structure; saved as a project and
// read back in a project it is the same structure.
TEST_F(ImportExport, ALegacyFileIsImportedAndKeptThroughAProjectFile)
{
    std::string file;
    const auto put = [&](const auto& v) { file.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(int16_t{100});
    put(int32_t{2});
    put(int32_t{1});
    for (int n = 0; n < 2; ++n) {
        put(0.0), put(4.0 * n), put(0.0); // file (X, Y, Z): the model's x is the file's Y
        file.append(1, '\1').append(7, '\0');
        for (int k = 0; k < 6; ++k)
            put(n == 0 ? -1.0 : 0.0);
        file.append(20, '\0');
    }
    std::string bar(580, '\0');
    const int32_t ends[2] = {1, 2};
    std::memcpy(bar.data(), ends, sizeof ends);
    bar[8] = 1;
    const double up = 1.0; // the orientation point 1 m above the start node (file Z)
    std::memcpy(bar.data() + 188, &up, sizeof up);
    file += bar;
    file.append(1, '\1').append(1, 'Y').append(3, '\0');
    for (double v : {0.0, 4.0, -2.0, -2.0, 0.0})
        put(v);
    put(int32_t{0});
    file.append(1, '\0').append(19, '\0');
    test::WriteAll(Dir.File("old.vqe"), file);

    ResetAll();
    Dialogs.Choose(Dir.File("old.vqe"), 6);
    ImportModel();
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(NodeTable[2]->X, 4);
    EXPECT_EQ(NodeTable[1]->Support[1], -1);
    ASSERT_NE(BarTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(BarTable[1]->LoadChain[0]->Kind, 'X');

    const std::vector<TNodeData> nodes = {NodeTable[1]->Data(), NodeTable[2]->Data()};
    const TBarData barData = BarTable[1]->Data();
    const TBarLoadItemData load = *BarTable[1]->LoadChain[0];
    WriteProjectContainerFile(Dir.File("kept.hqx"), false);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    {
        BlockFile F;
        F.OpenRead(Dir.File("kept.hqx"));
        EXPECT_EQ(ReadProjectContainer(F, true, false), TProjectReadResult::Read);
    }
    ASSERT_EQ(NodeCount, 2);
    ASSERT_EQ(BarCount, 1);
    for (int32_t n = 1; n <= 2; ++n) {
        const TNodeData& a = nodes[static_cast<size_t>(n - 1)];
        const TNodeData& b = NodeTable[n]->Data();
        EXPECT_EQ(std::memcmp(&a.X, &b.X, 3 * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(a.Support, b.Support, sizeof a.Support), 0);
    }
    const TBarData& b = BarTable[1]->Data();
    EXPECT_EQ(b.StartNode, barData.StartNode);
    EXPECT_EQ(b.EndNode, barData.EndNode);
    EXPECT_EQ(+b.RotationAngle, barData.RotationAngle);
    EXPECT_EQ(std::memcmp(b.OrientationPoint, barData.OrientationPoint, sizeof b.OrientationPoint), 0);
    EXPECT_EQ(b.Section.Bytes, barData.Section.Bytes);
    ASSERT_NE(BarTable[1]->LoadChain[0], nullptr);
    EXPECT_EQ(std::memcmp(static_cast<const TBarLoadItemData*>(BarTable[1]->LoadChain[0]), &load, sizeof load), 0);
}

} // namespace
} // namespace veltrik
