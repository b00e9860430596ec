// Starting a structure assistant from "Standaard structuren" for each kind of structure: a single or
// repeating structure takes the frame, a concrete slab refuses it before the wizard opens and says why.

#include "input/forms/TDlgID_290.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "EnglishTexts.h"
#include "base/LanguageTable.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

// A portal of two posts and a beam, clamped at its feet, all of one IPE 200.
const char* const kPortal = "[Allgemein]\nRigidwiz\n\n[Knoten]\n"
                            "1         0.000000        0.000000\n2         0.000000        3.000000\n"
                            "3         5.000000        3.000000\n4         5.000000        0.000000\n"
                            "\n[St\xE4"
                            "be]\n1 1 1 2 0 0 1 0\n2 2 2 3 0 0 1 0\n3 3 4 3 0 0 1 0\n"
                            "\n[Lager]\n1 1 1 1 0 0 0\n4 1 1 1 0 0 0\n"
                            "\n[Querschnitte]\n1|IPE|IPE 200, 200, 100\n\n[Ende]\n";

class AssistantStructureKindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
        InitProjectStructures();
        FFolder = fs::temp_directory_path() / ("veltrik_wizkind_" + std::to_string(::getpid()));
        fs::remove_all(FFolder);
        fs::create_directories(FFolder / "result");
        fs::copy_file(fs::path(VELTRIK_STUB_ASSISTANTS) / "stub_alpha.so", FFolder / "framewiz.so");
        fs::copy_file(fs::path(VELTRIK_DATA) / "Section_Library.mvl", FFolder / "Section_Library.mvl");
        FPrevious = ProgramFolder();
        SetProgramFolder(FFolder.string() + "/");
        std::ofstream(FFolder / "result" / "bib.tmp") << "Section_Library.mvl\n1\n0\nx\n0\n0\nx\n0\n0\nx\n0\n0\n";
        std::ofstream(FFolder / "result" / "ass.tmp", std::ios::binary) << kPortal;
        ::setenv("VELTRIK_STUB_RESULT", (FFolder / "result").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VELTRIK_STUB_RESULT");
        SetProgramFolder(FPrevious);
        fs::remove_all(FFolder);
        FreeProjectStructures();
        ResetStructureModel();
    }
    // Starts the listed assistant as the user does.
    static void Start()
    {
        TDlgID_290 d;
        ASSERT_EQ(d.SelectedFile(), "framewiz.so");
        d.findChild<QPushButton*>("StartButton")->click();
    }

    fs::path FFolder;
    std::string FPrevious;
    TRecordingMessageUi Messages;
};

TEST_F(AssistantStructureKindTest, OnlyAStructureThatHoldsSteelFramesTakesTheAssistantsFrame)
{
    const test::TEnglishTexts texts;
    const struct {
        int32_t Kind;
        int Language;
        bool Taken;
        const char* Says; // the start of the refusal
    } cases[] = {
        {SingleStructure, lngEnglish, true, ""},
        {RepeatingStructure, lngEnglish, true, ""},
        {ConcreteSlab, lngEnglish, false, "The structure assistants build frames of steel sections"},
        {ConcreteSlab, lngDutch, false, "De wizzards bouwen raamwerken van stalen profielen"},
        {ConcreteSlab, lngFrench, false, "Les assistants construisent des portiques en profilés d'acier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + c.Says);
        ResetStructureModel();
        InitializeStructureModel();
        Messages.Clear();
        CurrentLanguage = c.Language;
        GetGeometryCollection().ActiveGeometry()->StructureKind = c.Kind;
        Start();
        EXPECT_EQ(BarCount, c.Taken ? 3 : 0);
        EXPECT_EQ(NodeCount, c.Taken ? 4 : 0);
        // The kind the user chose stays: the assistant never changes it behind the user's back.
        EXPECT_EQ(GetGeometryCollection().ActiveGeometry()->StructureKind, c.Kind);
        if (c.Taken) {
            EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
        } else {
            ASSERT_EQ(Messages.Shown.size(), 1u);
            EXPECT_EQ(Messages.Shown.front().Text.rfind(c.Says, 0), 0u) << Messages.Shown.front().Text;
        }
    }
    CurrentLanguage = lngEnglish;
}

} // namespace
} // namespace veltrik
