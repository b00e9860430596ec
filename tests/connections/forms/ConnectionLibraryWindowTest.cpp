// The connection library window as the user sees it: the cards painted on a recording canvas, the
// controls of the three modes, the comment editor, the assigned-nodes list and the tube results drawing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

#include "../ConnectionLibraryFixtures.h"
#include "base/LanguageTable.h"
#include "base/forms/TAdvStringGrid.h"
#include "connections/forms/ConnectionLibraryRows.h"
#include "connections/forms/TCommentarEditForm.h"
#include "connections/forms/TConnectionLibraryForm.h"
#include "connections/forms/TDlg_LijstToegewezenKnopen.h"
#include "connections/forms/TubularConnectionResults.h"
#include "connections/library/ConnectionLibraryEditor.h"
#include "model/TSectie.h"
#include "platform/RecordingCanvas.h"
#include "platform/TIniFile.h"

namespace veltrik::test {
namespace {

std::vector<const TCanvasCall*> CallsOf(const TRecordingCanvas& c, TCanvasCall::TKind kind)
{
    std::vector<const TCanvasCall*> calls;
    for (const TCanvasCall& call : c.Calls)
        if (call.Kind == kind)
            calls.push_back(&call);
    return calls;
}

// Every text with its position: "x,y:text".
std::vector<std::string> Texts(const TRecordingCanvas& c)
{
    std::vector<std::string> texts;
    for (const TCanvasCall* call : CallsOf(c, TCanvasCall::TextOut))
        texts.push_back(std::to_string(call->Args[0]) + "," + std::to_string(call->Args[1]) + ":" + call->Text);
    return texts;
}

std::string At(int x, int y, const std::string& text)
{
    return std::to_string(x) + "," + std::to_string(y) + ":" + text;
}

// The fixture of the library editor's tests, with the language table read.
class ConnectionLibraryWindow : public ConnectionLibraryFixture {
public:
    void SetUp() override
    {
        ConnectionLibraryFixture::SetUp();
        FOldLanguage = CurrentLanguage;
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        Knee = Column(0);
        Beam = Bar(Knee.Node, Node(6, 4), IPE300);
        Base = Column(10);
        Support(Base.Foot, 1);
        auto knee = KneeJoint(Knee.Node, Knee.Column, Beam);
        knee->GetConnection(0)->SetDesignStiffness(5000);
        knee->GetConnection(0)->SetDesignStiffnessClass(2);
        knee->SetWithResults(true);
        recognition::TJointOut base;
        ASSERT_TRUE(recognition::TestNoeud10(Base.Foot, Base.Column, base));
        Library().StoreProjectEntry("N1", "{N1}", knee.get());
        Library().StoreProjectEntry("N2", "{N2}", base.get());
        Library().StoreUserEntry("N2", "{N2}", base.get());
        Library().StoreUserEntry("U1", "{U1}", knee.get());
        for (int k = 1; k <= 12; ++k)
            Library().AddUserEntryComment(1, "line " + std::to_string(k));
        Messages.Shown.clear();
    }

    void TearDown() override
    {
        CurrentLanguage = FOldLanguage;
        ConnectionLibraryFixture::TearDown();
    }

    TKnee Knee;
    int32_t Beam = 0;
    TKnee Base;

private:
    int FOldLanguage = 0;
};

TEST_F(ConnectionLibraryWindow, AnEmptyListPaintsEveryCellWhite)
{
    TJointLibrary empty;
    TConnectionLibraryEditor editor(empty, {});
    TRecordingCanvas canvas;
    ListDrawCell(canvas, editor, 0, true, {0, 0, 600, 130}, 600, kLibraryRowHeight);
    EXPECT_EQ(canvas.Log(),
              "SetPenColor(16777215)\nSetBrushColor(16777215)\nSetBrushStyle(0)\nPolygon((0,0),(599,0),(599,129),(0,129))\n");
}

TEST_F(ConnectionLibraryWindow, AKneeCardShowsNameMembersStiffnessAndNineComments)
{
    TConnectionLibraryEditor editor(Library(), {});
    editor.BuildEntryList();
    ASSERT_EQ(editor.EntryCount(), 3);
    TRecordingCanvas canvas;
    const int L = 0, T = 260; // the third row
    ListDrawCell(canvas, editor, 2, true, {L, T, L + 640, T + 130}, 640, kLibraryRowHeight);

    // The current row: a blue frame on silver.
    const auto polygons = CallsOf(canvas, TCanvasCall::Polygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0]->Points, (std::vector<TPoint>{{L, T}, {L + 639, T}, {L + 639, T + 129}, {L, T + 129}}));
    EXPECT_NE(canvas.Log().find("SetPenColor(16711680)\nSetBrushColor(12632256)\n"), std::string::npos);

    const std::string section = MemberSectionText(*Library().ProjectEntry(0)->GetNode()->GetConnection(0)->GetBar(0)->GetSection(),
                                                  *Library().ProjectEntry(0)->GetNode()->GetConnection(0));
    const std::string beam = MemberSectionText(*Library().ProjectEntry(0)->GetNode()->GetConnection(0)->GetBar(1)->GetSection(),
                                               *Library().ProjectEntry(0)->GetNode()->GetConnection(0));
    std::vector<std::string> expected{At(L + 5, T + 3, "U1"), At(L + 470, T + 3, LibraryText(711))};
    for (int k = 0; k < 9; ++k) // 12 (k + 1) < 130 - 20
        expected.push_back(At(L + 470, T + 3 + 12 * (k + 1), "line " + std::to_string(k + 1)));
    for (const std::string& s : {At(L + 160, T + 3, LibraryText(712)), At(L + 160, T + 18, LibraryText(545) + " : "),
                                 At(L + 160, T + 33, section), At(L + 160, T + 48, LibraryText(547) + " : "),
                                 At(L + 160, T + 63, beam), At(L + 270, T + 2, LibraryText(549)),
                                 At(L + 270, T + 17, "Sj = 5000 Rad/KNm"),
                                 At(L + 270, T + 32, LibraryText(786) + " : " + LibraryText(553))})
        expected.push_back(s);
    EXPECT_EQ(Texts(canvas), expected);
    EXPECT_EQ(LibraryText(553), "semi-rigid"); // the language table was read
    EXPECT_TRUE(CallsOf(canvas, TCanvasCall::LineTo).size() > 2); // the joint's sketch

    // Another row: a silver frame on light grey, and no cross unless marked.
    canvas.Clear();
    ListDrawCell(canvas, editor, 0, false, {0, 0, 640, 130}, 640, kLibraryRowHeight);
    EXPECT_NE(canvas.Log().find("SetPenColor(12632256)\nSetBrushColor(15132390)\n"), std::string::npos);
    EXPECT_EQ(canvas.Log().find("SetPenWidth(3)"), std::string::npos);
    ASSERT_TRUE(editor.SetDeleteMark(0, true));
    canvas.Clear();
    ListDrawCell(canvas, editor, 0, false, {0, 0, 640, 130}, 640, kLibraryRowHeight);
    const std::string log = canvas.Log();
    EXPECT_NE(log.find("SetPenWidth(3)\nSetPenColor(255)\nMoveTo(0,0)\nLineTo(640,130)\nMoveTo(0,130)\nLineTo(640,0)\n"),
              std::string::npos);
}

TEST_F(ConnectionLibraryWindow, AConnectionWithoutSjShowsAndKeepsItsPositiveStiffness)
{
    TConnectionLibraryEditor editor(Library(), {});
    editor.BuildEntryList();
    TConnexion& c = *editor.Entry(0)->GetNode()->GetConnection(0);
    c.SetDesignStiffness(-99);
    c.SetStiffnessPositive(7350.4);
    c.SetStiffnessClassPositive(1);
    TRecordingCanvas canvas;
    ListDrawCell(canvas, editor, 0, false, {0, 0, 640, 130}, 640, kLibraryRowHeight);
    const std::vector<std::string> texts = Texts(canvas);
    EXPECT_NE(std::find(texts.begin(), texts.end(), At(270, 17, "Sj = 7350 Rad/KNm")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), At(270, 32, LibraryText(786) + " : " + LibraryText(552))),
              texts.end());
    EXPECT_DOUBLE_EQ(c.GetDesignStiffness(), 7350.4);
    EXPECT_EQ(c.GetDesignStiffnessClass(), 1);
    // The library's own joint is not touched.
    EXPECT_DOUBLE_EQ(Library().ProjectEntry(0)->GetNode()->GetConnection(0)->GetDesignStiffness(), 5000);
}

TEST_F(ConnectionLibraryWindow, ATubeCardListsChordAndBracesWithoutStiffness)
{
    auto joint = std::make_unique<TNoeud>();
    joint->SetTubular(true);
    auto c = std::make_unique<TConnexion>();
    const char* names[] = {"CHS 193.7", "CHS 88.9a", "CHS 88.9b"};
    for (int j = 0; j < 3; ++j) {
        auto tube = std::make_unique<TTubeFC>();
        tube->SetTubeRole(j == 0 ? 1 : 2);
        tube->GetSection()->SetGroupName("Buis");
        tube->GetSection()->SetName(names[j]);
        c->AddTube(std::move(tube));
    }
    joint->AddConnection(std::move(c));
    TNodeInList entry;
    entry.SetName("K");
    entry.SetNode(joint.get());
    TRecordingCanvas canvas;
    DrawRowTexts(canvas, entry, false, 0, 0, kLibraryRowHeight);
    EXPECT_EQ(Texts(canvas), (std::vector<std::string>{At(5, 3, "K"), At(160, 3, LibraryText(712)),
                                                       At(160, 18, LibraryText(741) + " : "), At(160, 33, "Buis-CHS 193.7"),
                                                       At(160, 48, LibraryText(742) + " : "), At(160, 63, "Buis-CHS 88.9a"),
                                                       At(160, 78, "Buis-CHS 88.9b")}));
}

TEST_F(ConnectionLibraryWindow, ASectionWithoutGroupShowsItsHeightWithTheHaunch)
{
    TSectie section;
    section.SetGroupName("@P@");
    section.SetName("Plate girder");
    section.SetDimension(2, 300);
    TConnexion c;
    c.SetAddedHeightVariableSection(150);
    c.SetAddedLowerHeightVariableSection(-99);
    EXPECT_EQ(MemberSectionText(section, c), "Plate girder [450-300]");
    c.SetAddedLowerHeightVariableSection(50);
    EXPECT_EQ(MemberSectionText(section, c), "Plate girder [500-300]");
    section.SetGroupName("IPE");
    section.SetName("300");
    EXPECT_EQ(MemberSectionText(section, c), "IPE-300");
}

TEST_F(ConnectionLibraryWindow, BrowseModeShowsTheEntriesAndRefusesABadName)
{
    TConnectionLibraryForm form(Library(), {});
    ASSERT_EQ(form.Editor().Mode(), TLibraryMode::Browse);
    EXPECT_EQ(form.List->RowCount(), 3);
    EXPECT_EQ(form.Edit1->text().toStdString(), "N1");
    EXPECT_TRUE(form.Button3->isHidden());
    EXPECT_FALSE(form.SpeedButton2->isHidden());
    EXPECT_FALSE(form.SpeedButton1->isHidden());

    form.SetCurrentRow(1);
    EXPECT_EQ(form.Edit1->text().toStdString(), "N2");
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.CheckBox2->isChecked());
    EXPECT_TRUE(form.CheckBox1->isEnabled());
    EXPECT_FALSE(form.RightConnectionPanel->isHidden()); // a column base shows its six resistances

    form.Edit1->setText("a.b");
    EXPECT_EQ(form.Edit1->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(form.Editor().Entry(1)->GetName(), "N2");
    form.Edit1->setText("Foot");
    EXPECT_NE(form.Edit1->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(form.Editor().Entry(1)->GetName(), "Foot");
    EXPECT_TRUE(form.Editor().Changed);

    // Delete marks the entry and swaps the two deletion buttons; Insert takes the mark away.
    EXPECT_TRUE(form.ListKeyDown(Qt::Key_Delete));
    EXPECT_TRUE(form.Editor().IsMarked(1));
    EXPECT_FALSE(form.SpeedButton3->isHidden());
    EXPECT_TRUE(form.SpeedButton4->isHidden());
    EXPECT_TRUE(form.ListKeyDown(Qt::Key_Insert));
    EXPECT_FALSE(form.Editor().IsMarked(1));
    EXPECT_FALSE(form.ListKeyDown(Qt::Key_A));

    // Cancel keeps the libraries; the settings are written.
    form.Button2->click();
    EXPECT_EQ(Library().ProjectEntry(1)->GetName(), "N2");
}

TEST_F(ConnectionLibraryWindow, CandidateAndAssignedModesShowTheAssignmentButton)
{
    {
        TConnectionLibraryForm form(Library(), {Knee.Column, Beam});
        ASSERT_EQ(form.Editor().Mode(), TLibraryMode::Candidate);
        EXPECT_EQ(form.List->RowCount(), 2);
        EXPECT_FALSE(form.Button3->isHidden());
        EXPECT_EQ(form.Button3->text().toStdString(), LibraryText(710));
        EXPECT_TRUE(form.SpeedButton1->isHidden());
        EXPECT_TRUE(form.SpeedButton2->isHidden());
        EXPECT_TRUE(form.SpeedButton4->isHidden());
        EXPECT_FALSE(form.CheckBox1->isEnabled());
        EXPECT_FALSE(form.CheckBox2->isEnabled());
        form.Button3Click(); // assigns N1
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(BarTable[Beam]->StartConnection, ConnectionIdHandle("{N1}"));

    TConnectionLibraryForm form(Library(), {Knee.Column, Beam});
    ASSERT_EQ(form.Editor().Mode(), TLibraryMode::Assigned);
    EXPECT_EQ(form.Button3->text().toStdString(), LibraryText(709));
    EXPECT_FALSE(form.ToolButton1->isEnabled());
    EXPECT_FALSE(form.ToolButton2->isEnabled());
    EXPECT_FALSE(form.SpeedButton1->isHidden());
    form.Button3Click();
    EXPECT_EQ(BarTable[Beam]->StartConnection, 0u);
}

TEST_F(ConnectionLibraryWindow, BothViewsHiddenInTheSettingsListNothingAndSwitchNothing)
{
    {
        TIniFile ini(PreferenceFolder + ProgramIniName);
        ini.WriteBool("ConnectionLibraryForm_PREF", "ConnectionLibraryForm_VisualisationAvecBibliothequeExterne", false);
        ini.WriteBool("ConnectionLibraryForm_PREF", "ConnectionLibraryForm_VisualisationAvecBibliothequeInterne", false);
    }
    TConnectionLibraryForm form(Library(), {});
    EXPECT_EQ(form.Editor().EntryCount(), 0);
    EXPECT_EQ(form.Edit1->text().toStdString(), "- - -");
    EXPECT_FALSE(form.Edit1->isEnabled());
    form.ToolButton1Click();
    form.ToolButton2Click();
    EXPECT_FALSE(form.Editor().ShowUserLibrary);
    EXPECT_FALSE(form.Editor().ShowProjectLibrary);
}

TEST_F(ConnectionLibraryWindow, TheCommentEditorHandsBackItsLines)
{
    TCommentarEditForm editor;
    EXPECT_EQ(editor.LineCount(), 0);
    editor.AddLine("first");
    editor.AddLine("");
    editor.AddLine("third");
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.GetLine(0), "first");
    EXPECT_EQ(editor.GetLine(1), "");
    EXPECT_EQ(editor.GetLine(2), "third");
    EXPECT_EQ(editor.GetLine(3), "");
    EXPECT_EQ(editor.GetLine(-1), "");
}

TEST_F(ConnectionLibraryWindow, TheAssignedNodesListNamesEachNodeWithItsBars)
{
    TDlg_LijstToegewezenKnopen none;
    EXPECT_FALSE(FillAssignedNodes(none, "{N1}"));
    EXPECT_TRUE(Messages.WasShown(726));

    const uint32_t handle = ConnectionIdHandle("{N1}");
    SetReferenceAtNode(*BarTable[Knee.Column], Knee.Node, handle);
    SetReferenceAtNode(*BarTable[Beam], Knee.Node, handle);
    TDlg_LijstToegewezenKnopen dialog;
    ASSERT_TRUE(FillAssignedNodes(dialog, "{N1}"));
    EXPECT_EQ(dialog.Joint, Library().ProjectEntry(0)->GetNode());
    EXPECT_EQ(dialog.RichEdit1->toPlainText().toStdString(),
              LibraryText(724) + " " + std::to_string(Knee.Node) + "  " + LibraryText(725) + " " +
                  std::to_string(Knee.Column) + ", " + std::to_string(Beam));
}

// A K joint's first connection: the chord and braces at 90, 45, 135 and 60 degrees, with result records.
std::unique_ptr<TNoeud> TubeResultsJoint(const std::vector<int32_t>& keys)
{
    auto joint = std::make_unique<TNoeud>();
    joint->SetTubular(true);
    joint->SetWithResults(true);
    auto c = std::make_unique<TConnexion>();
    const double degrees[] = {0, 90, 45, 135, 60};
    for (int j = 0; j < 5; ++j) {
        auto tube = std::make_unique<TTubeFC>();
        tube->SetTubeRole(j == 0 ? 1 : 2);
        tube->SetAngle1(degrees[j] * M_PI / 180);
        c->AddTube(std::move(tube));
    }
    for (size_t r = 0; r < keys.size(); ++r) {
        c->SetTubeResistanceKey(static_cast<int>(r), keys[r]);
        for (int b = 0; b < 4; ++b)
            c->SetTubeResistance(static_cast<int>(r), b, b == 1 ? 1e99 : 250 + b);
    }
    joint->AddConnection(std::move(c));
    return joint;
}

// The arrow heads of a band in drawing order: true where the head is at the end towards the node.
std::vector<bool> HeadsAtNode(const TRecordingCanvas& canvas)
{
    std::vector<bool> heads;
    const auto& calls = canvas.Calls;
    for (size_t i = 0; i + 6 < calls.size(); ++i) {
        if (calls[i].Kind != TCanvasCall::SetPenColor || calls[i].Args[0] != static_cast<int64_t>(clRed))
            continue;
        // then MoveTo P, LineTo Q, MoveTo B2, LineTo tip, LineTo B1
        const TCanvasCall& p = calls[i + 1];
        const TCanvasCall& tip = calls[i + 4];
        heads.push_back(tip.Args == p.Args);
    }
    return heads;
}

TEST_F(ConnectionLibraryWindow, TubeBandsDrawTheBracesAndArrowsOfTheirLoadConfiguration)
{
    const auto joint = TubeResultsJoint({27, 50, 99});
    TRecordingCanvas canvas;
    DrawTubeResults(canvas, 300, 3 * 81, 1.0, joint.get());
    const std::vector<std::string> texts = Texts(canvas);
    // Band 1 (key 27): three braces; band 2 (key 50): four; band 3 (key 99): its number only.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("NRd") != std::string::npos; }),
              7);
    for (const std::string& t : {At(90, 10, "1)"), At(110, 10, "NRd1 = 250.0 kN"), At(110, 30, "NRd2 = ?"),
                                 At(110, 50, "NRd3 = 252.0 kN"), At(90, 90, "2)"), At(110, 80 + 27, "NRd2 = ?"),
                                 At(110, 80 + 61, "NRd4 = 253.0 kN"), At(90, 170, "3)")})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // Key 27 (m = 2): braces 1 and 3 pushed towards the node, brace 2 pulled; key 50 (m = 5): 1 and 2
    // towards the node, 3 and 4 away from it.
    EXPECT_EQ(HeadsAtNode(canvas), (std::vector<bool>{true, false, true, true, true, false, false}));

    // Brace 1 stands at 90 degrees: its arrow by hand, P = (40, 40 - 25), Q = P + (0, -12), the head's base
    // 5 up from P and 3 either side.
    const std::string log = canvas.Log();
    EXPECT_NE(log.find("MoveTo(40,15)\nLineTo(40,3)\nMoveTo(43,10)\nLineTo(40,15)\nLineTo(37,10)\n"), std::string::npos);
    // Band 3 draws its frame and number and nothing in red.
    const auto frames = CallsOf(canvas, TCanvasCall::Polyline);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2]->Points.front(), (TPoint{2, 160 + 2}));
}

TEST_F(ConnectionLibraryWindow, TubeScaleStaysWithinItsRangeAndSizesThePaintBox)
{
    const struct {
        double In, Out;
    } clamps[] = {{0, 1.0}, {1e9, 2.5}, {1.7, 1.7}, {-3, 1.0}, {NAN, 1.0}, {INFINITY, 1.0}};
    for (const auto& c : clamps)
        EXPECT_DOUBLE_EQ(ClampTubeResultsScale(c.In), c.Out) << c.In;

    const auto joint = TubeResultsJoint({27, 50, 99});
    // n = 3 records: height Round(3 × 1.5 × 80) + 3; the width the larger of 250 × scale and the box.
    EXPECT_EQ(TubeResultsPaintBoxSize(joint.get(), 1.5, 200).Cy, 363);
    EXPECT_EQ(TubeResultsPaintBoxSize(joint.get(), 1.5, 200).Cx, 375);
    EXPECT_EQ(TubeResultsPaintBoxSize(joint.get(), 1.0, 500).Cx, 498);
    EXPECT_EQ(TubeResultsPaintBoxSize(joint.get(), 1.0, 240).Cx, 250);
    const auto empty = TubeResultsJoint({});
    EXPECT_EQ(TubeResultsPaintBoxSize(empty.get(), 2.0, 500).Cx, 10);
    EXPECT_EQ(TubeResultsPaintBoxSize(empty.get(), 2.0, 500).Cy, 10);

    {
        TIniFile ini(PreferenceFolder + ProgramIniName);
        ini.WriteFloat("TubularConnectionResultsForm_PREF", "TubularConnectionResultsForm_Echelle", 1e9);
    }
    TTubularConnectionResultsForm form;
    EXPECT_DOUBLE_EQ(form.Scale, 2.5);
    form.SpeedButton2Click();
    EXPECT_DOUBLE_EQ(form.Scale, 2.5);
    form.Scale = 1.05;
    form.SpeedButton1Click();
    EXPECT_DOUBLE_EQ(form.Scale, 1.0);
    form.SetJoint(joint.get());
    EXPECT_EQ(form.PaintBox1->height(), 3 * 80 + 3);
}

TEST_F(ConnectionLibraryWindow, BraceNumbersStandBesideTheBraceEndByItsAngle)
{
    TRecordingCanvas canvas; // texts are 7 pixels a character and 16 high
    const struct {
        double Theta;
        int X, Y;
    } cases[] = {
        {0.5, 100 + 1, 50 + 2},        // up to 90 degrees: right of and below the end
        {2.0, 100 - 2 - 7, 50 - 1},    // up to 180: left of it
        {3.5, 100 + 1 - 7, 50 + 2 - 16}, // up to 270: left and above
        {-0.5, 100 - 1, 50 - 2 - 16},  // the rest: above
    };
    for (const auto& c : cases) {
        canvas.Clear();
        DrawBraceLabel(canvas, 3, {100, 50}, c.Theta, 1.0);
        EXPECT_EQ(Texts(canvas), (std::vector<std::string>{At(c.X, c.Y, "3")})) << c.Theta;
    }
}

} // namespace
} // namespace veltrik::test
