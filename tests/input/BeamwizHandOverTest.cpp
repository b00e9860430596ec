// The continuous beam as the beam assistant writes it (three 4 m spans, 3 m cantilevers, IPE 300) read
// into the model, and the beam it describes carrying 10 kN/m: the reactions of the three-moment equation.

#include "exchange/TWizzardConstruct.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "analysis/RekenhartTestSupport.h"
#include "model/ByteImage.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

class BeamwizHandOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
        FFolder = fs::temp_directory_path() / ("veltrik_beam_" + std::to_string(::getpid()));
        fs::remove_all(FFolder);
        fs::create_directories(FFolder / "result");
        fs::copy_file(fs::path(VELTRIK_STUB_ASSISTANTS) / "stub_alpha.so", FFolder / "beamwiz.so");
        fs::copy_file(fs::path(VELTRIK_DATA) / "Section_Library.mvl", FFolder / "Section_Library.mvl");
        const fs::path fixtures = fs::path(VELTRIK_FIXTURES) / "assistants";
        fs::copy_file(fixtures / "beam_ipe300_comma.ass.tmp", FFolder / "result" / "ass.tmp");
        fs::copy_file(fixtures / "beam_ipe300.bib.tmp", FFolder / "result" / "bib.tmp");
        FPrevious = ProgramFolder();
        SetProgramFolder(FFolder.string() + "/");
        ::setenv("VELTRIK_STUB_RESULT", (FFolder / "result").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VELTRIK_STUB_RESULT");
        SetProgramFolder(FPrevious);
        fs::remove_all(FFolder);
        ResetStructureModel();
    }
    fs::path FFolder;
    std::string FPrevious;
    TRecordingMessageUi Messages;
};

TEST_F(BeamwizHandOverTest, BeamSupportsAndIpe300ReachTheModelAndCarryTheLoad)
{
    TWizzardConstruct run;
    ASSERT_TRUE(run.RunAssistant("beamwiz.so"));
    ASSERT_TRUE(run.ReadResultFile());
    ASSERT_TRUE(run.ApplyToModel()) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    EXPECT_EQ(NodeCount, 9);
    EXPECT_EQ(BarCount, 8);
    using R = TFixedSectionRecord;
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "IPE 300") << b;
    // Rollers at x 3, 7 and 11, pinned at 15.
    const double x[] = {0, 3, 5, 7, 9, 11, 13, 15, 18};
    const auto& nodes = run.Nodes();
    ASSERT_EQ(nodes.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(nodes[i].X, x[i]);
        const bool support = i == 1 || i == 3 || i == 5 || i == 7;
        EXPECT_EQ(nodes[i].Support[1], support ? SupportRestrained : 0.0) << i;
        EXPECT_EQ(nodes[i].Support[0], i == 7 ? SupportRestrained : 0.0) << i;
    }

    // The beam in the plane: IPE 300 (A 53.8 cm², I 8356 cm⁴), 10 kN/m down on every bar.
    TRecordingMessageUi ui;
    test::TStoreGuard guard(8, 9, 1, 0);
    TRekenhart core(1, 0);
    for (const auto& n : nodes)
        core.AddNode(n.X, n.Y, 0, 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const auto& s = nodes[i].Support;
        // Out of the plane every node is held: the beam bends in its plane only.
        core.AddSupport(static_cast<int32_t>(i + 1), false, s[0], s[1], -1, -1, -1, 0, false);
    }
    const auto section = test::Prismatic(53.8e-4, 8356e-8);
    int32_t element = 0;
    for (const auto& bar : run.Bars()) {
        test::Frame(core, bar.Start, bar.End, section);
        core.AddLineLoad(++element, 1, 1, 0, 0, 0, 0, -10, -10, 0, 0, {});
    }
    ASSERT_TRUE(test::SolveAll(core));
    // Three-moment equation over the supports B, C, D, E (x 3, 7, 11, 15; spans 4 m; q = 10 kN/m):
    // M_B = M_E = -q 3² / 2 = -45 kNm (the cantilevers); by symmetry M_C = M_D = M, and
    // M_B L + 2 M (L + L) + M L = -q L³ / 2  ->  -180 + 20 M = -320  ->  M = -7 kNm.
    // R_B = 30 (cantilever) + 20 + (M_C - M_B) / 4 = 59.5 kN; R_C = 20 - 9.5 + 20 + 0 = 30.5 kN.
    const double reactions[] = {59.5, 30.5, 30.5, 59.5};
    const int32_t supported[] = {2, 4, 6, 8};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(-core.GetReaction(supported[k], "RY", 1), reactions[k], 1e-6) << supported[k];
    // The moment over C from the left: R_B 4 m - q 7² / 2 = -7 kNm.
    EXPECT_NEAR(-core.GetReaction(2, "RY", 1) * 4 - 10 * 7 * 7 / 2.0, -7, 1e-6);
    EXPECT_NEAR(core.GetReaction(8, "RX", 1), 0, 1e-9);
}

} // namespace
} // namespace veltrik
