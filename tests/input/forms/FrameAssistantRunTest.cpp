// The portal-frame, two-post frame and arch assistants ("pitchwiz.so", "postwiz.so", "archwiz.so") listed
// and run by the program as the user runs them: IPE 300 chosen in every slot in the section library's
// dialog, the structure taken into the model after Finish, loaded, analysed, and the reactions against
// hand values.

#include "exchange/TWizzardConstruct.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "SectionChoiceDriver.h"
#include "base/LanguageTable.h"
#include "input/AssistantPlugins.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/ByteImage.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"
#include "platform/Folders.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;

// The plug-ins sit beside the section library and the program's data files; the structure they hand
// over is analysed by the program's own run.
class FrameAssistantRunTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        InitializeStructureModel();
        FPreviousFolder = ProgramFolder();
        SetProgramFolder(fs::path(VELTRIK_PROFBANK).parent_path().string() + "/");
    }
    void TearDown() override
    {
        SetProgramFolder(FPreviousFolder);
        CurrentLanguage = FLanguage;
        AnalysisDriverTest::TearDown();
    }
    // Runs the plug-in; Drive works the wizard (named Form) once it is open and ends it.
    void RunWizard(const char* Plugin, const char* Form, std::function<void(QWidget&)> Drive)
    {
        QTimer::singleShot(200, [Form, Drive] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == Form && w->isVisible())
                    Drive(*w);
        });
        ASSERT_TRUE(FRun.RunAssistant(Plugin));
        ASSERT_TRUE(FRun.ReadResultFile());
        ASSERT_TRUE(FRun.ApplyToModel());
        using R = TFixedSectionRecord;
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "IPE 300") << b;
    }
    // Clicks a section button of the wizard and takes IPE 300 in the section library's dialog.
    static void ChooseIpe300(QWidget& Wizard, const char* Button)
    {
        TDialogDriver driver([](QWidget& dialog) {
            PickSection(dialog, "StaalBox", "IPE", "IPE 300");
            ClickChoiceOk(dialog);
        });
        Wizard.findChild<QPushButton*>(Button)->click();
        EXPECT_TRUE(driver.Shown) << Button;
    }
    static void Click(QWidget& Wizard, const char* Name) { Wizard.findChild<QAbstractButton*>(Name)->click(); }
    // The model node at (X, Y); 0 when there is none.
    static int32_t NodeAt(double X, double Y)
    {
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (std::fabs(NodeTable[n]->X - X) < 1e-4 && std::fabs(NodeTable[n]->Y - Y) < 1e-4)
                return n;
        ADD_FAILURE() << "no node at " << X << ", " << Y;
        return 0;
    }
    // The plane structure analysed in its plane: every node held out of it, which changes nothing in it.
    static void HoldOutOfPlane()
    {
        for (int32_t n = 1; n <= NodeCount; ++n)
            for (int k : {2, 3, 4})
                NodeTable[n]->Support[k] = SupportRestrained;
    }
    // One load group "Q" with the node force, one combination of it, and the run.
    static void LoadAndRun(int32_t Node, double Fx, double Fy)
    {
        AddNodeLoad(Node, 1, 'p', Fx, Fy, 0);
        LoadGroupTable[1].SetName("Q");
        AddCombination("Q", {{1, 1.0}});
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
    }
    static const TResultatenKnoop& NodeResult(int32_t Node)
    {
        const TResultatenKnoop* r = CombinationSeriesOf(1).GetNode(Node);
        EXPECT_NE(r, nullptr);
        static const TResultatenKnoop none;
        return r ? *r : none;
    }
    TWizzardConstruct FRun;

private:
    std::string FPreviousFolder;
    int FLanguage = CurrentLanguage;
};

TEST_F(FrameAssistantRunTest, ListedWithTheirNamesAndAPictureOfWhatTheyBuild)
{
    CurrentLanguage = 4;
    const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
    for (const auto& [file, name] : {std::pair{"pitchwiz.so", "Portal frame"}, std::pair{"postwiz.so", "Gantry"},
                                     std::pair{"archwiz.so", "Arc"}}) {
        const auto p = std::find_if(list.begin(), list.end(), [&](const TAssistantPlugin& a) { return a.FileName == file; });
        ASSERT_NE(p, list.end()) << file;
        EXPECT_EQ(p->Name, name);
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(p->Picture.data(), static_cast<int>(p->Picture.size()), "PNG")) << file;
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(drawn, 50) << file;
    }
}

// The program's language numbers (1 Dutch, 2 French, 3 German, 4 English, 5 Spanish) against the names each
// assistant is listed by, as the plug-ins hold them: 0 counts as German, a language without names lists the
// assistant unnamed. "Hallenrahmen " and "Bogen " keep their blank.
TEST_F(FrameAssistantRunTest, EveryAssistantIsListedByItsNameInEachLanguage)
{
    struct Row {
        const char* File;
        std::array<const char*, 7> Names; // languages 0 to 6
    };
    const Row rows[] = {
        {"beamwiz.so",
         {"Durchlaufträger", "Doorlopende ligger", "Poutre continue", "Durchlaufträger", "Continuous beam",
          "Viga continua", ""}},
        {"rigidwiz.so", {"Stockwerksrahmen", "Raamwerken", "Ossature", "Stockwerksrahmen", "Structure", "Estructura", ""}},
        {"trusswiz.so",
         {"Fachwerken", "Vakwerken", "Construction en treillis", "Fachwerken", "Lattice work", "Cercha", ""}},
        {"roofwiz.so", {"Kehlbalkendach", "Dakconstruktie", "Toit", "Kehlbalkendach", "Roof", "Cubierta", ""}},
        {"pitchwiz.so", {"Hallenrahmen ", "Portiek", "Portique2", "Hallenrahmen ", "Portal frame", "Pórtico2", ""}},
        {"postwiz.so",
         {"Zweistieliger Rahmen", "Tweebenig spant", "Portique", "Zweistieliger Rahmen", "Gantry", "Pórtico", ""}},
        {"archwiz.so", {"Bogen ", "Boog", "Arc", "Bogen ", "Arc", "Arco", ""}},
    };
    for (int language = 0; language <= 6; ++language) {
        CurrentLanguage = language;
        const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
        for (const Row& row : rows) {
            const auto p =
                std::find_if(list.begin(), list.end(), [&](const TAssistantPlugin& a) { return a.FileName == row.File; });
            ASSERT_NE(p, list.end()) << row.File;
            EXPECT_EQ(p->Name, row.Names[static_cast<size_t>(language)]) << row.File << " in language " << language;
        }
    }
}

// Hinged feet 10 m apart, 10 kN sideways at the left eaves 5 m up: moments about a foot give vertical
// reactions of 10 · 5 / 10 = 5 kN, down at the left foot and up at the right; the feet share the 10 kN.
TEST_F(FrameAssistantRunTest, PortalWithHingedFeetCarriesASidewaysLoad)
{
    RunWizard("pitchwiz.so", "PitchwizForm", [](QWidget& w) {
        Click(w, "RadioButton1");
        Click(w, "RadioButton3");
        ChooseIpe300(w, "Btnliggerl");
        ChooseIpe300(w, "Btnkoloml");
        Click(w, "BtnEnde");
    });
    ASSERT_EQ(NodeCount, 5);
    ASSERT_EQ(BarCount, 4);
    const int32_t left = NodeAt(0, 0), right = NodeAt(10, 0), eaves = NodeAt(0, 5);
    NodeAt(5, 5 + 5 * 0.2125566); // tan 12°
    NodeAt(10, 5);
    EXPECT_EQ(NodeTable[left]->Support[5], 0.0); // hinged
    EXPECT_EQ(NodeTable[right]->Support[0], SupportRestrained);
    HoldOutOfPlane();
    LoadAndRun(eaves, 10, 0);
    // A reaction is the force of the structure on its support: the left foot pulls up on it.
    EXPECT_NEAR(NodeResult(left).GetReactionY(), 5, 1e-6);
    EXPECT_NEAR(NodeResult(right).GetReactionY(), -5, 1e-6);
    EXPECT_NEAR(NodeResult(left).GetReactionX() + NodeResult(right).GetReactionX(), 10, 1e-6);
}

// Pinned feet at x 3 and 8, 10 kN down at the left cantilever's end (x 0): moments about the right foot
// give 10 · 8 / 5 = 16 kN at the left foot, and the right foot holds the beam down with 10 - 16 = -6 kN.
TEST_F(FrameAssistantRunTest, TwoPostFrameCarriesTheLoadOnItsCantilever)
{
    RunWizard("postwiz.so", "AssZweiRahmForm", [](QWidget& w) {
        ChooseIpe300(w, "BtnQRiegel");
        Click(w, "BtnEnde");
    });
    ASSERT_EQ(NodeCount, 7);
    ASSERT_EQ(BarCount, 6);
    const int32_t tip = NodeAt(0, 4), left = NodeAt(3, 0), right = NodeAt(8, 0);
    for (double x : {3.0, 5.5, 8.0, 11.0})
        NodeAt(x, 4);
    HoldOutOfPlane();
    LoadAndRun(tip, 0, 10);
    // Downward loads push the feet down on their supports: a negative reaction.
    EXPECT_NEAR(-NodeResult(left).GetReactionY(), 16, 1e-6);
    EXPECT_NEAR(-NodeResult(right).GetReactionY(), -6, 1e-6);
    EXPECT_NEAR(NodeResult(left).GetReactionX() + NodeResult(right).GetReactionX(), 0, 1e-6);
}

// The quarter circle clamped at its top (0, 10), 10 kN down at its free end (10, 0): the clamp carries
// 10 kN and the moment 10 kN · 10 m = 100 kNm.
TEST_F(FrameAssistantRunTest, ArchClampedAtItsTopCarriesTheLoadAtItsFreeEnd)
{
    RunWizard("archwiz.so", "ArchwizForm", [](QWidget& w) {
        ChooseIpe300(w, "Btnstukken");
        Click(w, "BtnEnde");
    });
    ASSERT_EQ(NodeCount, 6);
    ASSERT_EQ(BarCount, 5);
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (double s : NodeTable[n]->Support)
            EXPECT_EQ(s, 0.0) << n; // the arch comes without supports
    const double c18 = 0.9510565, s18 = 0.3090170, c36 = 0.8090170, s36 = 0.5877853;
    for (const auto& [x, y] : {std::pair{c18, s18}, std::pair{c36, s36}, std::pair{s36, c36}, std::pair{s18, c18}})
        NodeAt(10 * x, 10 * y);
    const int32_t top = NodeAt(0, 10), end = NodeAt(10, 0);
    Fix(top);
    HoldOutOfPlane();
    LoadAndRun(end, 0, 10);
    EXPECT_NEAR(-NodeResult(top).GetReactionY(), 10, 1e-6);
    EXPECT_NEAR(NodeResult(top).GetReactionX(), 0, 1e-6);
    EXPECT_NEAR(std::fabs(NodeResult(top).GetMomentZ()), 100, 1e-6);
}

} // namespace
} // namespace veltrik::test
