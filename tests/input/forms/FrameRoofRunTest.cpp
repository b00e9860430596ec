// The multi-storey frame "rigidwiz.so" and the collar-beam roof "roofwiz.so" listed and run by the
// program, their structures taken in with IPE 300 on every bar, loaded and analysed against hand values.

#include "mainwindow/AnalysisDriverFixture.h"

#include "AssistantRunDriver.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "base/LanguageTable.h"
#include "exchange/TWizzardConstruct.h"
#include "input/AssistantPlugins.h"
#include "platform/Folders.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;

// The plug-ins sit beside the section library and the program's data files; the analysis of the tables
// is the program's own.
class FrameRoofRunTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        FPrevious = ProgramFolder();
        SetProgramFolder(fs::path(VELTRIK_PROFBANK).parent_path().string() + "/");
        InitializeStructureModel();
    }
    void TearDown() override
    {
        SetProgramFolder(FPrevious);
        CurrentLanguage = FLanguage;
        AnalysisDriverTest::TearDown();
    }
    // Runs the plug-in with Act done in its wizard, and takes in what it hands over.
    void Run(const char* Plugin, const QString& Form, std::function<void(QWidget*)> Act)
    {
        ActInWizard(Form, std::move(Act));
        TWizzardConstruct run;
        ASSERT_TRUE(run.RunAssistant(Plugin));
        ASSERT_TRUE(run.ReadResultFile()) << (Ui.Shown.empty() ? "" : Ui.Shown[0].Text);
        ASSERT_TRUE(run.ApplyToModel());
    }
    static int32_t NodeAt(double X, double Y)
    {
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (std::fabs(NodeTable[n]->X - X) < 1e-3 && std::fabs(NodeTable[n]->Y - Y) < 1e-3)
                return n;
        ADD_FAILURE() << "no node at " << X << ", " << Y;
        return 1;
    }
    static int32_t BarBetween(int32_t A, int32_t B)
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            if ((BarTable[b]->StartNode == A && BarTable[b]->EndNode == B) ||
                (BarTable[b]->StartNode == B && BarTable[b]->EndNode == A))
                return b;
        ADD_FAILURE() << "no bar between " << A << " and " << B;
        return 1;
    }
    static void ExpectIpe300Everywhere()
    {
        using R = TFixedSectionRecord;
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "IPE 300") << b;
    }
    // The in-plane moment of a node's reaction or of a bar at a station, whichever axis carries it.
    static double ReactionMoment(int32_t Node)
    {
        const TResultatenKnoop* n = CombinationSeriesOf(1).GetNode(Node);
        EXPECT_NE(n, nullptr);
        return n ? std::max({std::fabs(n->GetMomentX()), std::fabs(n->GetMomentY()), std::fabs(n->GetMomentZ())}) : 0;
    }
    static double BarMoment(int32_t Bar, int32_t Station)
    {
        const TResultatenStaaf* b = CombinationSeriesOf(1).GetBar(Bar);
        EXPECT_NE(b, nullptr);
        return b ? std::max(std::fabs(b->GetMy(Station)), std::fabs(b->GetMz(Station))) : 0;
    }
    static double ReactionX(int32_t Node)
    {
        const TResultatenKnoop* n = CombinationSeriesOf(1).GetNode(Node);
        EXPECT_NE(n, nullptr);
        return n ? n->GetReactionX() : 0;
    }
    std::string FPrevious;
    int FLanguage = CurrentLanguage;
};

TEST_F(FrameRoofRunTest, BothAreListedWithNameAndPicture)
{
    CurrentLanguage = 4;
    const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
    for (const auto& [file, name] : {std::pair{"rigidwiz.so", "Structure"}, std::pair{"roofwiz.so", "Roof"}}) {
        const auto p = std::find_if(list.begin(), list.end(), [&](const TAssistantPlugin& a) { return a.FileName == file; });
        ASSERT_NE(p, list.end()) << file;
        EXPECT_EQ(p->Name, name);
        ASSERT_GT(p->Picture.size(), 8u);
        EXPECT_EQ(p->Picture[1], 'P'); // a PNG
    }
}

TEST_F(FrameRoofRunTest, FrameDefaultsReachTheTables)
{
    Run("rigidwiz.so", "RigidwizForm", [](QWidget* w) { w->findChild<QPushButton*>("BtnEnde")->click(); });
    EXPECT_EQ(NodeCount, 12);
    EXPECT_EQ(BarCount, 14);
    // Pinned under each of the four column lines.
    for (double x : {0.0, 5.0, 10.0, 15.0}) {
        const int32_t n = NodeAt(x, 0);
        EXPECT_EQ(NodeTable[n]->Support[0], SupportRestrained);
        EXPECT_EQ(NodeTable[n]->Support[5], 0.0);
    }
}

// A clamped portal of one 5 m span and storey with 10 kN sideways at the top: with the beam as stiff as a
// column (k = Ib h / (Ic L) = 1) each base takes H h / 2 (3k + 1) / (6k + 1) = 25 x 4 / 7 = 14.29 kNm,
// each foot H / 2 sideways, and what the base moments leave of the overturning, (H h - 2 M) / L = 4.29 kN,
// up and down.
TEST_F(FrameRoofRunTest, ClampedPortalUnderASideLoad)
{
    Run("rigidwiz.so", "RigidwizForm", [](QWidget* w) {
        w->findChild<QLineEdit*>("EditFeld")->setText("1");
        w->findChild<QLineEdit*>("EditStockw")->setText("1");
        w->findChild<QRadioButton*>("RBAEinsp")->click();
        ChooseInSectionDialog("IPE", "IPE 300");
        w->findChild<QPushButton*>("BtnQRiegel")->click();
        w->findChild<QPushButton*>("BtnEnde")->click();
    });
    ASSERT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 3);
    ExpectIpe300Everywhere();
    AddNodeLoad(NodeAt(0, 5), 1, 'p', 10, 0, 0);
    AddCombination("H", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const double base = 10.0 * 5 / 2 * 4 / 7;
    for (double x : {0.0, 5.0}) {
        EXPECT_NEAR(ReactionMoment(NodeAt(x, 0)), base, 0.01 * base) << x;
        EXPECT_NEAR(std::fabs(ReactionX(NodeAt(x, 0))), 5.0, 0.05) << x;
        EXPECT_NEAR(std::fabs(ReactionY(1, NodeAt(x, 0))), (10.0 * 5 - 2 * base) / 5, 0.01 * base) << x;
    }
}

// The roof as a three-hinged frame: 10 kN at the ridge of a span L = 4 x 2.5 / tan 35° = 14.2815 m and rise
// f = 5 m puts 5 kN on each foot and a thrust P L / (4 f) = 7.14 kN; the rafters stay straight under their
// end forces, so the collar between their mid-heights carries nothing and no bar bends at the ridge.
TEST_F(FrameRoofRunTest, RoofUnderARidgeLoad)
{
    Run("roofwiz.so", "RoofwizForm", [](QWidget* w) {
        ChooseInSectionDialog("IPE", "IPE 300");
        w->findChild<QPushButton*>("BtnQSpl")->click();
        w->findChild<QPushButton*>("BtnEnde")->click();
    });
    ASSERT_EQ(NodeCount, 7);
    ASSERT_EQ(BarCount, 7);
    ExpectIpe300Everywhere();
    const double run = 2.5 / std::tan(35 * 3.14159265358979 / 180);
    const double L = 4 * run;
    const int32_t ridge = NodeAt(2 * run, 5);
    const int32_t left = NodeAt(0, 0), right = NodeAt(L, 0);
    EXPECT_NEAR(L, 14.2815, 1e-4);
    AddNodeLoad(ridge, 1, 'p', 0, 10, 0); // downwards
    AddCombination("P", {{1, 1.0}});
    // Analysed as the plane frame the hand values are for: every node held out of its plane (the feet as
    // handed over hold their translations only, and the run finds the roof free to move out of its plane).
    for (int32_t n = 1; n <= NodeCount; ++n)
        for (int k : {2, 3, 4})
            NodeTable[n]->Support[k] = SupportRestrained;
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable) << (Ui.Shown.empty() ? "" : Ui.Shown.back().Text);
    const double thrust = 10 * L / (4 * 5);
    EXPECT_NEAR(thrust, 7.14, 0.005);
    for (int32_t foot : {left, right}) {
        EXPECT_NEAR(std::fabs(ReactionY(1, foot)), 5.0, 0.01);
        EXPECT_NEAR(std::fabs(ReactionX(foot)), thrust, 0.01 * thrust);
    }
    const int32_t collar = BarBetween(NodeAt(run, 2.5), NodeAt(3 * run, 2.5));
    const TResultatenStaaf* c = CombinationSeriesOf(1).GetBar(collar);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->GetN(6), 0, 0.01);
    for (int32_t s : {1, 11}) {
        EXPECT_NEAR(BarMoment(BarBetween(NodeAt(run, 2.5), ridge), s), 0, 0.01) << s;
        EXPECT_NEAR(BarMoment(BarBetween(ridge, NodeAt(3 * run, 2.5)), s), 0, 0.01) << s;
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// Every assistant's structure as it comes with its defaults and IPE 300 in its section slots: F9 analyses
// it at once, without holding anything out of its plane by hand (its supports leave it free to turn about
// their line, which the analysis holds with its temporary springs), and every bar belongs to a member, so
// that a length taken "of the group" is the length of the bar's own column or beam. The arch comes without
// supports: the row clamps its top, as the engineer must.
TEST_F(FrameRoofRunTest, EveryAssistantsFrameAnalysesAtOnceAndItsBarsHaveMembers)
{
    struct TRow {
        const char* Plugin;
        const char* Form;
        std::vector<const char*> SectionButtons;
        bool NeedsSupport;
    };
    const TRow rows[] = {
        {"beamwiz.so", "BeamwizForm", {"BtnQRiegel"}, false},
        {"rigidwiz.so", "RigidwizForm", {"BtnQRiegel"}, false},
        {"trusswiz.so", "TrusswizForm", {"BtnQOG"}, false},
        {"roofwiz.so", "RoofwizForm", {"BtnQSpl"}, false},
        {"pitchwiz.so", "PitchwizForm", {"Btnliggerl", "Btnkoloml"}, false},
        {"postwiz.so", "AssZweiRahmForm", {"BtnQRiegel"}, false},
        {"archwiz.so", "ArchwizForm", {"Btnstukken"}, true},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Plugin);
        Reset();
        InitializeStructureModel();
        Ui.Shown.clear();
        const std::vector<const char*> buttons = row.SectionButtons;
        Run(row.Plugin, row.Form, [buttons](QWidget* w) {
            for (const char* button : buttons) {
                ChooseInSectionDialog("IPE", "IPE 300");
                w->findChild<QPushButton*>(button)->click();
            }
            w->findChild<QPushButton*>("BtnEnde")->click();
        });
        ASSERT_GT(BarCount, 0);
        ExpectIpe300Everywhere();
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_GT(BarTable[b]->MemberNumber, 0) << "bar " << b;
        // Their own weight and 10 kN down at the highest node.
        int32_t top = 1;
        for (int32_t n = 2; n <= NodeCount; ++n)
            if (NodeTable[n]->Y > NodeTable[top]->Y + 1e-6)
                top = n;
        if (row.NeedsSupport)
            Fix(top);
        AddNodeLoad(top, 1, 'p', 0, -10, 0);
        AddCombination("G + Q", {{0, 1.0}, {1, 1.0}});
        RunAnalysis(Headless());
        EXPECT_TRUE(ResultsAvailable);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << "message " << m.Number << " " << m.Text;
    }
}

// The help window a plug-in shows: its page's file name and the topic it is opened at ("#" alone: the
// contents); empty when none shows.
std::string ShownHelp()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->objectName() == "HelpWindow" && b->isVisible())
            return (QFileInfo(b->source().toLocalFile()).fileName() + "#" + b->source().fragment()).toStdString();
    return {};
}

// Every assistant's own "Help", in its plug-in as the program runs it, opens the program's help file of the
// language the program runs in, at the assistant's own page; in a language without help it says so in a box of
// its own.
// The two-post frame hides its "Help". The help window closes with the run, before the plug-in goes.
TEST_F(FrameRoofRunTest, EveryAssistantsHelpOpensTheProgramsHelpInTheProgramsLanguage)
{
    struct TRow {
        const char* Plugin;
        const char* Form;
        bool ShowsHelp;
        const char* Page; // the assistant's page of the help
    };
    const TRow rows[] = {
        {"beamwiz.so", "BeamwizForm", true, "Section903"},      {"rigidwiz.so", "RigidwizForm", true, "Section902"},
        {"trusswiz.so", "TrusswizForm", true, "Section904"},    {"roofwiz.so", "RoofwizForm", true, "Section905"},
        {"pitchwiz.so", "PitchwizForm", true, "Section900"},    {"archwiz.so", "ArchwizForm", true, "Section906"},
        {"postwiz.so", "AssZweiRahmForm", false, "Section901"},
    };
    struct TLanguageCase {
        int Language;
        const char* Shown;   // empty: no help in that language
        const char* Message; // what is said instead, in that language
    };
    const TLanguageCase languages[] = {{1, "HELP_Halbek_NL.html#", ""},
                                       {2, "HELP_Halbek_FR.html#", ""},
                                       {4, "", "The help pages exist in Dutch and French only"}};
    for (const TRow& row : rows) {
        for (const TLanguageCase& language : languages) {
            SCOPED_TRACE(std::string(row.Plugin) + ", language " + std::to_string(language.Language));
            CurrentLanguage = language.Language;
            struct TSeen {
                bool HelpShown = false;
                std::string Help, Message;
            };
            auto seen = std::make_shared<TSeen>();
            ActInWizard(row.Form, [seen](QWidget* w) {
                auto* help = w->findChild<QPushButton*>("BtnHelp");
                seen->HelpShown = help && help->isVisible();
                if (seen->HelpShown) {
                    // The box that says there is no help waits for its answer inside the click.
                    QTimer::singleShot(100, w, [seen] {
                        for (QWidget* t : QApplication::topLevelWidgets())
                            if (auto* box = qobject_cast<QMessageBox*>(t); box && box->isVisible()) {
                                seen->Message = box->text().toStdString();
                                box->accept();
                            }
                    });
                    help->click();
                    seen->Help = ShownHelp();
                }
                w->findChild<QPushButton*>("BtnEnde")->click();
            });
            TWizzardConstruct run;
            ASSERT_TRUE(run.RunAssistant(row.Plugin));
            EXPECT_EQ(seen->HelpShown, row.ShowsHelp);
            if (!row.ShowsHelp)
                continue;
            EXPECT_EQ(seen->Help, *language.Shown ? std::string(language.Shown) + row.Page : std::string());
            if (*language.Message)
                EXPECT_NE(seen->Message.find(language.Message), std::string::npos) << seen->Message;
            else
                EXPECT_EQ(seen->Message, "");
            EXPECT_EQ(ShownHelp(), "") << "the plug-in's help window outlived the run";
            for (const auto& m : Ui.Shown)
                ADD_FAILURE() << "message " << m.Number << " " << m.Text;
            Ui.Shown.clear();
        }
    }
}

} // namespace
} // namespace veltrik::test
