// The shared settings file "kvr.ini" and the material defaults of the wizards.

#include "assistants/AssistantSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "assistants/AssistantText.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

std::string SettingsBytes(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class AssistantSettingsTest : public ::testing::Test {
protected:
    void TearDown() override { SetAssistantSeparators('.', 0); }
    test::TTempFolder Folder;
    std::string File = Folder.File("kvr.ini");
    TAssistantState State;
};

TEST_F(AssistantSettingsTest, FirstRunWritesTheDefaults)
{
    LoadAssistantSettings(File, State);
    EXPECT_TRUE(State.ProjectNames.empty());
    SaveAssistantSettings(File, State);
    const std::string expected = "[Material]\n"
                                 "Material=1 0\n"
                                 "EModul=10000.00\n"
                                 "AlphaT=4.00\n"
                                 "AlphaTExp=6\n"
                                 "Spannungen=0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\n"
                                 "Bewehrung=      0.00      0.00      0.00 0\n"
                                 "DIN18800=1\n"
                                 "EuroCode=0\n"
                                 "\n"
                                 "[Grafik]\n"
                                 "Faktoren=    1.00    1.00    1.00    1.00    1.00    1.00\n"
                                 "MasstabAuto=1\n";
    EXPECT_EQ(SettingsBytes(File), expected);
    EXPECT_EQ(State.Options.Th2Teilung, 4);
    EXPECT_TRUE(State.Options.UeMaxM);
}

TEST_F(AssistantSettingsTest, CommaLocaleRoundTrip)
{
    SetAssistantSeparators(',', '.');
    State.Material.EModul = 10000;
    State.Material.Spannungen[1] = 12.5f;
    State.Material.Bewehrung = {4, 4};
    State.Material.BewehrungInt = 500;
    State.Material.BewehrungFlag = true;
    SaveAssistantSettings(File, State);
    EXPECT_NE(SettingsBytes(File).find("EModul=10000,00\n"), std::string::npos);
    TAssistantState read;
    LoadAssistantSettings(File, read);
    EXPECT_FLOAT_EQ(read.Material.EModul, 10000);
    EXPECT_FLOAT_EQ(read.Material.Spannungen[1], 12.5f);
    EXPECT_EQ(read.Material.BewehrungInt, 500);
    EXPECT_TRUE(read.Material.BewehrungFlag);
}

TEST_F(AssistantSettingsTest, ABadExponentEndsTheReading)
{
    std::ofstream(File) << "[Material]\nMaterial=0 3\nEModul=900\nAlphaTExp=5.5\nDIN18800=0\n"
                           "[Grafik]\nMasstabAuto=0\n[Projekte]\nHall=\n";
    TRecordingMessageUi messages;
    LoadAssistantSettings(File, State);
    EXPECT_TRUE(messages.TextWasShown("5.5"));
    EXPECT_EQ(State.Material.MaterialClass, 0);
    EXPECT_FLOAT_EQ(State.Material.EModul, 900);
    // What follows keeps its start values.
    EXPECT_FLOAT_EQ(State.Material.Spannungen[4], 240);
    EXPECT_EQ(State.Material.BewehrungInt, 500);
    EXPECT_TRUE(State.Material.DIN18800);
    EXPECT_TRUE(State.Graphic.MasstabAuto);
    EXPECT_TRUE(State.ProjectNames.empty());
    EXPECT_EQ(State.Options.Th2Teilung, 0);
}

TEST_F(AssistantSettingsTest, ProjectNames)
{
    std::vector<std::string> names{"Hall"};
    AddProjectName(names, "  ");
    AddProjectName(names, "Hall");
    EXPECT_EQ(names, (std::vector<std::string>{"Hall"}));
    AddProjectName(names, " HALL ");
    EXPECT_EQ(names, (std::vector<std::string>{"HALL", "Hall"}));
    // The file's keys ignore case: one line stands for both.
    State.ProjectNames = names;
    SaveAssistantSettings(File, State);
    TAssistantState read;
    LoadAssistantSettings(File, read);
    EXPECT_EQ(read.ProjectNames.size(), 1u);
}

TEST_F(AssistantSettingsTest, MaterialDefaults)
{
    struct TCase {
        const char* Name;
        uint8_t Class, Grade;
        bool EuroCode;
        float EModul;
        std::array<float, 6> Stresses;
    };
    const TCase cases[] = {
        {"timber 0", 0, 0, false, 1000, {13, 16.25f, 0.9f, 1.125f, 0, 0}},
        {"timber 7", 0, 7, false, 1700, {25, 31.25f, 2.0f, 2.5f, 0, 0}},
        {"steel 0", 1, 0, false, 21000, {160, 180, 92, 104, 240, 1.1f}},
        {"steel 1", 1, 1, false, 21000, {240, 270, 139, 156, 360, 1.1f}},
        {"concrete 4 older", 2, 4, false, 3900, {0, 0, 0, 0, 0, 0}},
        {"concrete 8 Eurocode", 2, 8, true, 3700, {0, 0, 0, 0, 0, 0}},
        {"other", 3, 0, false, 0, {0, 0, 0, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMaterialSettings m;
        m.MaterialClass = c.Class;
        m.Grade = c.Grade;
        m.EuroCode = c.EuroCode;
        m.Spannungen[7] = 9;
        SetStressDefaults(m);
        SetModulusDefaults(m);
        EXPECT_FLOAT_EQ(m.EModul, c.EModul);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(m.Spannungen[i], c.Stresses[i]) << i;
        EXPECT_FLOAT_EQ(m.Spannungen[7], 9); // values 7 to 10 untouched
        if (c.Class == 2) {
            EXPECT_FLOAT_EQ(m.AlphaT, 1.15f);
            EXPECT_EQ(m.AlphaTExp, 5);
        }
    }
}

} // namespace
} // namespace veltrik
