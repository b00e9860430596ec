// The two files an assistant hands over, against hand-written files, with a point and a comma locale.

#include "assistants/AssistantFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "TestEnvironment.h"
#include "assistants/AssistantText.h"
#include "assistants/BeamGenerator.h"
#include "platform/IoError.h"

namespace veltrik {
namespace {

std::string Bytes(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Fixture(const std::string& Name)
{
    return Bytes(std::string(VELTRIK_FIXTURES) + "/assistants/" + Name);
}

class AssistantFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAssistantState();
        ResetBeamwizInputs();
        // A first run: no settings file, the steel defaults of grade 0 (what the wizard sets when it opens).
        LoadAssistantSettings(Folder.File("kvr.ini"), State);
        SetStressDefaults(State.Material);
        SetModulusDefaults(State.Material);
    }
    void TearDown() override { SetAssistantSeparators('.', 0); }
    TSystem Generate()
    {
        TSystem system;
        GenerateStructure(BeamwizInputs(), 3, system);
        return system;
    }
    void ChooseIpe300()
    {
        // The spans' section chosen; the cantilevers take it over.
        auto& in = BeamwizInputs();
        in.Sections[0].Id = "1|IPE|IPE 300";
        in.Sections[1].Assign(in.Sections[0]);
        in.Sections[1].Id = "2|IPE|IPE 300";
        for (int k = 0; k < 2; ++k)
            State.Slots[static_cast<size_t>(k)] = {"Section_Library.mvl", 1, 0, 1};
    }
    test::TTempFolder Folder;
    TAssistantState& State = AssistantState();
};

TEST_F(AssistantFilesTest, BeamAtLoadInBothLocales)
{
    SetAssistantSeparators('.', 0);
    EXPECT_EQ(StructureFileText(Generate(), State), Fixture("beam_point.ass.tmp"));
    // Coordinates and springs take the comma; material values and factors keep the point.
    SetAssistantSeparators(',', '.');
    EXPECT_EQ(StructureFileText(Generate(), State), Fixture("beam_comma.ass.tmp"));
    EXPECT_EQ(SectionFileText(State), Fixture("beam_empty.bib.tmp"));
}

TEST_F(AssistantFilesTest, WrittenFilesWithIpe300)
{
    SetAssistantSeparators(',', '.');
    ChooseIpe300();
    TSystem system = Generate();
    WriteAssistantFiles(Folder.Path, system, State);
    EXPECT_EQ(Bytes(Folder.File("ass.tmp")), Fixture("beam_ipe300_comma.ass.tmp"));
    EXPECT_EQ(Bytes(Folder.File("bib.tmp")), Fixture("beam_ipe300.bib.tmp"));
    EXPECT_TRUE(system.MemberGroups.empty());
}

TEST_F(AssistantFilesTest, ProjectAndRemarksInWindows1252)
{
    State.ProjectName = "Stra\xC3\x9F"
                        "e";
    State.Position = "Pos 1";
    State.RemarkText = "Tr\xC3\xA4ger\r\nzweite Zeile";
    State.PrintRemarks = false;
    const std::string f = StructureFileText(Generate(), State);
    EXPECT_NE(f.find("Projekt=Stra\xDF"
                     "e\r\nPosition=Pos 1\r\n"),
              std::string::npos);
    // Six characters, a line break of two and twelve more: 20.
    EXPECT_NE(f.find("DIN18800=1\r\n\r\n[Bemerkungen]\r\nL\xE4nge=20\r\nDrucken=0\r\nTr\xE4ger\r\nzweite Zeile\r\n\r\n"
                     "[Knoten]\r\n"),
              std::string::npos);
}

TEST_F(AssistantFilesTest, ConcreteWritesReinforcementAndCombinationWhenAsked)
{
    State.Material.MaterialClass = 2;
    State.Material.Bewehrung = {4, 4.5f};
    State.Material.BewehrungInt = 500;
    State.Material.BewehrungFlag = true;
    State.Options.UeberRechnen = true;
    const std::string f = StructureFileText(Generate(), State);
    EXPECT_NE(f.find("Bewehrung=      4.00      4.50       500 1\r\n"), std::string::npos);
    EXPECT_NE(f.find("\r\n\r\n\r\n[\xDC"
                     "berlagerung]\r\n1 1 1 1 1 1 1 1 1 1 1 1 0 1 0    1.35    1.00    1.35    1.00\r\n"
                     "\r\n[Optionen]\r\nUeberRechnen=1\r\n"),
              std::string::npos);
}

TEST_F(AssistantFilesTest, AFolderThatRefusesWritingLeavesNoFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into any folder";
    ::chmod(Folder.Path.c_str(), 0500);
    TSystem system = Generate();
    EXPECT_THROW(WriteAssistantFiles(Folder.Path, system, State), EInOutError);
    ::chmod(Folder.Path.c_str(), 0700);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("bib.tmp")));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("ass.tmp")));
}

TEST_F(AssistantFilesTest, AMissingFolderLeavesNoFile)
{
    TSystem system = Generate();
    EXPECT_THROW(WriteAssistantFiles(Folder.Path + "gone/", system, State), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("gone")));
    EXPECT_FALSE(system.MemberGroups.empty()); // kept for another try
}

} // namespace
} // namespace veltrik
