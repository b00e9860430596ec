#include "files/ImportExportCommands.h"

#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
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
    EXPECT_EQ(Dialogs.Requests.back().Filter, "DXF (*.dxf)|*.DXF");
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

} // namespace
} // namespace veltrik
