#include "input/forms/TCombinatiesForm.h"
#include "input/PlotOptionsEditing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "base/MessageTexts.h"
#include "DialogDriving.h"
#include "TestEnvironment.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "base/FormPlacement.h"
#include "base/forms/TAdvStringGrid.h"
#include "files/CombinationFile.h"
#include "files/Preferences.h"
#include "input/forms/CombinationFormTexts.h"
#include "input/forms/TCombinatieFilterForm.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TFilterCriteriaForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "input/forms/TimeSignalForms.h"
#include "platform/PreferenceFolder.h"
#include "input/forms/TDlgID_600.h"
#include "input/forms/TDlgID_6002.h"
#include "model/ConcreteStrength.h"
#include "model/DesignTypes.h"
#include "model/FileState.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

void Shot(QWidget& w, const char* name)
{
    if (const char* dir = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        w.show();
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
}

std::unique_ptr<TCombinatie> Comb(const std::string& name, uint8_t kind, uint8_t ls, double g, double q)
{
    auto c = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*c);
    c->Name = name;
    c->Kind = kind;
    c->LimitState = ls;
    c->MaxFactor[0] = g;
    c->MinFactor[0] = g == 1.35 ? 1.0 : g;
    c->PsiFactor[0] = 1.0;
    for (int k = 1; k <= 4; ++k) {
        c->MaxFactor[k] = c->MinFactor[k] = q;
        c->PsiFactor[k] = 1.0;
    }
    return c;
}

std::unique_ptr<TResultatenReeks> Series(const std::string& name, double stress)
{
    auto s = std::make_unique<TResultatenReeks>(name);
    s->SetBarCount(1);
    auto bar = std::make_unique<TResultatenStaaf>();
    bar->SetStressMyPlus(6, stress);
    bar->SetDisplacement2(6, stress / 1e5);
    s->SetBar(1, std::move(bar));
    return s;
}

// The generation dialog answered with the fundamental combinations by (6.10) alone.
bool ChooseFundamental610(TSoortCombinatieForm& d)
{
    for (const char* box : {"LastenGroepenBox", "GGTZCBox", "GGTFCBox", "GGTQPBox", "UGTACBox"})
        d.findChild<QCheckBox*>(box)->setChecked(false);
    d.findChild<QCheckBox*>("UGTBox")->setChecked(true);
    d.findChild<QRadioButton*>("RadioButton1")->setChecked(true); // (6.10)
    d.accept();
    return d.result() == QDialog::Accepted;
}

// A frame with a node load in each of the groups 1..4 (four load groups beside the self weight), four
// static combinations with a result series each and two dynamic combinations.
class CombinationWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        SetDefaultUnits();
        LoadUnitLabels();
        FOldCode = SteelCodeId;
        FOldSeismic = SeismicCode;
        SteelCodeId = 0;
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        const char* names[5] = {"Eigen gewicht", "Permanent", "Nuttig", "Sneeuw", "Wind"};
        for (int g = 0; g <= 4; ++g)
            LoadGroupTable[g].SetName(names[g]);
        const int32_t n = AddModelNode(0, 0, 0);
        for (int g = 1; g <= 4; ++g) {
            auto* item = new TNodeLoadItem();
            item->Kind = 'p';
            NodeTable[n]->LoadChain[g - 1] = item;
        }
        TCombinaties& c = *CurrentCombinaties;
        c.StaticCombinations.push_back(Comb("G", ckLoadGroup, 0, 1.0, 0.0));
        c.StaticCombinations.push_back(Comb("ULS 1", ckUltimate, lsFundamental, 1.35, 1.5));
        c.StaticCombinations.push_back(Comb("SLS 1", ckServiceability, lsCharacteristic, 1.0, 1.0));
        c.StaticCombinations.push_back(Comb("QP 1", ckServiceability, lsQuasiPermanent, 1.0, 0.3));
        c.DynamicList.push_back(Comb("Dyn A", ckDynamic, 0, 0, 0));
        c.DynamicList.push_back(Comb("Dyn B", ckDynamic, 0, 0, 0));
        FinalizeModelResults();
        TResultaten& r = InitializeModelResults();
        r.CombinationResults().SetCount(4, true);
        const double stresses[4] = {10.0, 100.0, 85.0, 30.0};
        for (int i = 1; i <= 4; ++i)
            r.CombinationResults().SetSeries(i, Series(c.GetCombination(i)->Name, stresses[i - 1]));
        r.SetHasResults();
    }
    void TearDown() override
    {
        FinalizeModelResults();
        ResetStructureModel();
        SteelCodeId = FOldCode;
        SeismicCode = FOldSeismic;
    }
    uint8_t FOldCode = 0;
    int32_t FOldSeismic = 0;
};

TEST_F(CombinationWindows, EditorFactorsTypesAndGroundClasses)
{
    TCombinatie comb;
    TCombinaties::ResetCombination(comb);
    comb.Name = "New";
    TCombinatieToevoegenForm editor;
    editor.SetEditMode(false);
    editor.SetCombination(&comb);
    editor.FormActivate();
    Shot(editor, "TCombinatieToevoegenForm");
    // "2*0.6" in a maximum cell: 1.20 in both factor cells; a minimum above the maximum reverts.
    // (The grid stores what the accept handler returns.)
    editor.AdvStringGrid1->SetCell(3, 3, editor.AcceptFactorEdit(3, 3, "2*0.6"));
    EXPECT_EQ(editor.AdvStringGrid1->Cell(3, 3).toStdString(), "1.20");
    EXPECT_EQ(editor.AdvStringGrid1->Cell(4, 3).toStdString(), "1.20");
    EXPECT_EQ(editor.AcceptFactorEdit(4, 3, "1.5").toStdString(), "1.20");
    EXPECT_EQ(editor.AcceptFactorEdit(4, 3, "0.9").toStdString(), "0.90");
    editor.AdvStringGrid1->SetCell(4, 3, "0.90");
    // Group 2 is of kind 3 under this code family: the mark makes it separate.
    LoadGroupKinds[2] = 3;
    editor.MarkCellClick(3);
    EXPECT_EQ(editor.AdvStringGrid1->Cell(5, 3).toStdString(), "*");
    // Enter on the mark cell acts as a click: the mark goes, and comes back.
    editor.AdvStringGrid1->SetCurrentCell(5, 3);
    QTest::keyClick(editor.AdvStringGrid1, Qt::Key_Return);
    EXPECT_TRUE(editor.AdvStringGrid1->Cell(5, 3).isEmpty());
    QTest::keyClick(editor.AdvStringGrid1, Qt::Key_Return);
    EXPECT_EQ(editor.AdvStringGrid1->Cell(5, 3).toStdString(), "*");
    editor.MarkCellClick(1); // the self weight takes no mark
    EXPECT_TRUE(editor.AdvStringGrid1->Cell(5, 1).isEmpty());
    editor.TypeButtons[ctbFundamental]->setChecked(true);
    ASSERT_TRUE(editor.BitBtn1Click());
    EXPECT_EQ(comb.Kind, ckUltimate);
    EXPECT_EQ(comb.LimitState, lsFundamental);
    EXPECT_DOUBLE_EQ(comb.MaxFactor[2], 1.2);
    EXPECT_DOUBLE_EQ(comb.MinFactor[2], 0.9);
    EXPECT_EQ(comb.GroupModes[2], gmSeparate);

    // An empty name keeps the editor open with message 420.
    TRecordingMessageUi ui;
    editor.Edit1->setText("");
    EXPECT_FALSE(editor.BitBtn1Click());
    EXPECT_TRUE(ui.WasShown(420));
}

// A value typed in the editor that cannot be read is refused, never read as 0: a factor that would drop
// its group from the combination, a behaviour factor that would take the earthquake away, a ground
// acceleration. The message names the field with its range, in the chosen language; the field keeps or
// shows what the combination holds, and nothing is stored before every value is read.
TEST_F(CombinationWindows, AValueTheEditorCannotReadIsRefusedWithItsRange)
{
    const int language = CurrentLanguage;
    struct TRestore {
        int Language;
        ~TRestore() { CurrentLanguage = Language; }
    } restore{language};
    const struct {
        const char* Case;
        bool Multimodal;
        int Col;           // a grid cell of group 2's row, or 0 for a field of the multimodal panel
        const char* Field; // the field's object name
        const char* Typed;
        int Message;
        const char* Named; // what the message names (in Dutch)
    } cases[] = {
        {"a maximum factor that is no number", false, 3, nullptr, "1.5*", 31500, " (2 "},
        {"a psi factor that is no number", false, 2, nullptr, "abc", 31500, " (2 "},
        {"a factor beyond the range", false, 4, nullptr, "1e6", 31472, " (2 "},
        {"a behaviour factor that is no number", true, 0, "Edit2", "twee", 31500, "Gedragsfactor"},
        {"a behaviour factor of 0", true, 0, "Edit2", "0", 31472, "Gedragsfactor"},
        {"a ground acceleration that is no number", true, 0, "Edit3", "1,2,3", 31500, "Grond versnelling"},
        {"a negative ground acceleration", true, 0, "Edit3", "-2", 31472, "Grond versnelling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        CurrentLanguage = lngDutch;
        TCombinatie comb;
        TCombinaties::ResetCombination(comb);
        comb.Name = "C";
        comb.MaxFactor[2] = 1.35;
        comb.MinFactor[2] = 1.35;
        comb.PsiFactor[2] = 0.7;
        if (c.Multimodal) {
            comb.Kind = ckMultimodal;
            comb.BehaviourFactor = 1.5;
            comb.GroundAcceleration = 2.5;
        }
        const double maxBefore = comb.MaxFactor[2], psiBefore = comb.PsiFactor[2];
        const double qBefore = comb.BehaviourFactor, agBefore = comb.GroundAcceleration;
        TCombinatieToevoegenForm editor;
        editor.SetEditMode(true);
        editor.SetCombination(&comb);
        editor.FormActivate();
        TRecordingMessageUi ui;
        if (c.Col != 0) {
            const QString held = editor.AdvStringGrid1->Cell(c.Col, 3);
            // Typed into the cell: refused there, and the cell keeps its text.
            EXPECT_EQ(editor.AcceptFactorEdit(c.Col, 3, c.Typed), held);
            ASSERT_EQ(ui.Shown.size(), 1u);
            EXPECT_EQ(ui.Shown[0].Number, c.Message);
            EXPECT_NE(ui.Shown[0].Text.find(c.Named), std::string::npos) << ui.Shown[0].Text;
            EXPECT_NE(ui.Shown[0].Text.find("-100"), std::string::npos) << ui.Shown[0].Text;
            // Put in the cell all the same (a pasted text): OK refuses it too.
            editor.AdvStringGrid1->SetCell(c.Col, 3, c.Typed);
        } else {
            editor.findChild<QLineEdit*>(c.Field)->setText(c.Typed);
        }
        ui.Shown.clear();
        EXPECT_FALSE(editor.BitBtn1Click());
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_EQ(ui.Shown[0].Number, c.Message);
        EXPECT_NE(ui.Shown[0].Text.find(c.Named), std::string::npos) << ui.Shown[0].Text;
        EXPECT_NE(ui.Shown[0].Text.find(c.Typed), std::string::npos) << ui.Shown[0].Text;
        EXPECT_NE(ui.Shown[0].Text.find("tussen"), std::string::npos) << "in Dutch: " << ui.Shown[0].Text;
        EXPECT_EQ(comb.MaxFactor[2], maxBefore);
        EXPECT_EQ(comb.PsiFactor[2], psiBefore);
        EXPECT_EQ(comb.BehaviourFactor, qBefore);
        EXPECT_EQ(comb.GroundAcceleration, agBefore);
    }
    // The values it takes are stored.
    CurrentLanguage = lngDutch;
    TCombinatie comb;
    TCombinaties::ResetCombination(comb);
    comb.Name = "MM";
    comb.Kind = ckMultimodal;
    comb.BehaviourFactor = 1.5;
    TCombinatieToevoegenForm editor;
    editor.SetEditMode(true);
    editor.SetCombination(&comb);
    editor.FormActivate();
    editor.Edit2->setText("3,9");
    editor.Edit3->setText("1.96");
    ASSERT_TRUE(editor.BitBtn1Click());
    EXPECT_DOUBLE_EQ(comb.BehaviourFactor, 3.9);
    EXPECT_DOUBLE_EQ(comb.GroundAcceleration, 1.96);
}

// The editor opens where and as large as it was when last closed, like the other dialogs of the program.
TEST_F(CombinationWindows, EditorKeepsItsPlacementBetweenOpenings)
{
    test::TTempFolder dir;
    const std::string saved = PreferenceFolder;
    PreferenceFolder = dir.Path;
    TCombinatie comb;
    TCombinaties::ResetCombination(comb);
    comb.Name = "New";
    {
        TCombinatieToevoegenForm editor;
        editor.SetCombination(&comb);
        editor.show();
        editor.resize(700, 650);
        editor.move(40, 30);
        editor.hide();
    }
    const TFormPlacement stored =
        ReadFormPlacement(dir.File("Halbek.ini"), "Position of dialogs", "CombinatieToevoegenForm", psNormal);
    EXPECT_EQ(stored.Width, 700);
    EXPECT_EQ(stored.Height, 650);
    {
        TCombinatieToevoegenForm editor;
        editor.SetCombination(&comb);
        editor.show();
        EXPECT_EQ(editor.width(), 700);
        EXPECT_EQ(editor.height(), 650);
        editor.hide();
    }
    PreferenceFolder = saved;
}

// The history window of a dynamic combination's group empties its time function ("Delete all", yes,
// "Save"): Cancel in the editor leaves the combination with the function it had, OK takes the change.
TEST_F(CombinationWindows, CancelInTheEditorKeepsTheTimeFunctionsItsHistoryWindowChanged)
{
    TCombinatie& dynamic = *CurrentCombinaties->GetDynamic(1);
    dynamic.DynamicCoefficients[4].AddInterval(1.0, 2.0, 0.0);
    const size_t pieces = dynamic.DynamicCoefficients[4].Intervals.size();
    ASSERT_GT(pieces, 0u);
    TRecordingMessageUi ui;
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TCombinatieToevoegenForm editor;
        editor.SetEditMode(true);
        editor.SetCombination(&dynamic);
        editor.FormActivate();
        ui.Answer(mrYes); // delete every piece
        bool shown = false;
        test::WhenShown([&shown](QWidget* w) {
            auto* history = qobject_cast<TDynamischeLastenCoefficientForm*>(w);
            if (!history)
                return;
            shown = true;
            history->SpeedButton3Click();
            history->accept();
        });
        editor.EditDynamicCoefficient(5); // the row of group 4
        EXPECT_TRUE(shown);
        EXPECT_EQ(editor.AdvStringGrid2->Cell(2, 5), QLangText(419)); // no time function
        if (ok)
            ASSERT_TRUE(editor.BitBtn1Click());
        else
            editor.reject();
        EXPECT_EQ(dynamic.DynamicCoefficients[4].Intervals.size(), ok ? 0u : pieces);
    }
}

TEST_F(CombinationWindows, UnderAsceThePsiColumnIsHiddenAndANewCombinationKeepsPsiOne)
{
    SteelCodeId = 5;
    TCombinatiesForm window;
    TCombinatie* added = nullptr;
    window.RunEditor = [&](TCombinatieToevoegenForm& e) {
        e.FormActivate();
        EXPECT_FALSE(e.ShowPsiColumn);
        EXPECT_EQ(e.AdvStringGrid1->ColWidth(2), 0);
        EXPECT_TRUE(e.TypeButtons[ctbFrequent]->isHidden());
        EXPECT_TRUE(e.TypeButtons[ctbQuasiPermanent]->isHidden());
        EXPECT_TRUE(e.TypeButtons[ctbSeismic]->isHidden());
        EXPECT_FALSE(e.TypeButtons[ctbFire]->isHidden());
        e.TypeButtons[ctbFundamental]->setChecked(true);
        return e.BitBtn1Click();
    };
    const int32_t before = CurrentCombinaties->Count();
    window.NieuweCombinatieExecute();
    ASSERT_EQ(CurrentCombinaties->Count(), before + 1);
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        if (CurrentCombinaties->GetCombination(i)->Name == "Combination 7")
            added = CurrentCombinaties->GetCombination(i);
    ASSERT_NE(added, nullptr); // named by text 165 with the count of static and dynamic ones plus one
    EXPECT_EQ(added->PsiFactor[3], 1.0);
    EXPECT_EQ(added->MaxFactor[3], 1.0);
    EXPECT_FALSE(ResultsAvailable);
}

TEST_F(CombinationWindows, MultimodalGroundClassesSurviveOpenAndOk)
{
    struct TCase {
        const char* Name;
        int32_t Code, Class, Chosen, Stored;
    };
    const TCase cases[] = {
        {"EN ground type 5 kept", scEN1998, 5, -2, 5},
        {"ASCE class 4 kept", scASCE710, 4, -2, 4},
        {"ASCE Grondklasse C stores 2", scASCE710, 0, 2, 2},
        {"EN Grondklasse B stores 2", scEN1998, 1, 1, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SeismicCode = c.Code;
        TCombinatie comb;
        TCombinaties::ResetCombination(comb);
        comb.Name = "MM";
        comb.Kind = ckMultimodal;
        comb.GroundClass = c.Class;
        comb.BehaviourFactor = 1.5;
        comb.MultimodalDirection = 3.1415926535898 / 2;
        TCombinatieToevoegenForm editor;
        editor.SetEditMode(true);
        editor.SetCombination(&comb);
        editor.FormActivate();
        EXPECT_FALSE(editor.MultiModalPanel->isHidden());
        EXPECT_EQ(editor.Edit4->value(), 90);
        if (c.Chosen >= -1)
            editor.ComboBox1->setCurrentIndex(c.Chosen);
        ASSERT_TRUE(editor.BitBtn1Click());
        EXPECT_EQ(comb.GroundClass, c.Stored);
    }
}

TEST_F(CombinationWindows, WindowDeletesEditsAndKeepsFiles)
{
    TRecordingMessageUi ui;
    TCombinatiesForm window;
    Shot(window, "TCombinatiesForm");
    // Columns: number, name, limit state and the five groups.
    EXPECT_EQ(window.ShownGroups(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(window.AdvStringGrid1->ColCount(), 8);
    EXPECT_EQ(window.AdvStringGrid1->RowCount(), 1 + 4 + 2);
    EXPECT_EQ(window.AdvStringGrid1->Cell(3, 2).toStdString(), "1.00 x (1.35 ~ 1.00)");
    EXPECT_EQ(window.AdvStringGrid1->Cell(4, 2).toStdString(), "1.00 x 1.50");

    // Deleting rows 1..3 asks once (text 229) and deletes the last row first, with the series.
    ui.Answer(mrYes);
    window.SelectRows(1, 3);
    window.Button5Click();
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Number, 229);
    EXPECT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "QP 1");
    ASSERT_EQ(ModelResults->CombinationResults().Count(), 1);
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(1, false)->GetName(), "QP 1");
    EXPECT_TRUE(window.EnvelopesStale());

    // Editing dynamic combination 1: a static combination's name is refused, another one taken as typed.
    window.RunEditor = [](TCombinatieToevoegenForm& e) {
        e.FormActivate();
        EXPECT_FALSE(e.DynamischeCombinatiePanel->isHidden());
        e.Edit1->setText("qP 1");
        EXPECT_FALSE(e.BitBtn1Click());
        e.Edit1->setText("qP 2");
        return e.BitBtn1Click();
    };
    window.SelectRows(2, 2); // after the delete: dynamic combination 1
    ui.Clear();
    window.Button4Click();
    EXPECT_TRUE(ui.WasShown(32300));
    EXPECT_EQ(CurrentCombinaties->GetDynamic(1)->Name, "qP 2");
    EXPECT_EQ(CurrentCombinaties->GetDynamic(1)->Kind, ckDynamic);

    // Save and read back the ".tvc" file; reading asks first while static combinations exist.
    test::TTempFolder dir;
    TScriptedFileDialogs files;
    files.Choose(dir.File("set.tvc"), 1);
    window.OpslaanCombinatiesExecute();
    files.Choose(dir.File("set.txt"), 2);
    window.OpslaanCombinatiesExecute();
    CurrentCombinaties->StaticCombinations.push_back(Comb("extra", ckUltimate, lsFundamental, 1, 1));
    ui.Clear();
    ui.Answer(mrNo);
    window.InlezenCombinatiesExecute();
    EXPECT_TRUE(ui.WasShown(mtxReadCombinationsReplacesSome));
    EXPECT_EQ(CurrentCombinaties->Count(), 2); // "no" changes nothing
    ui.Answer(mrYes);
    files.Choose(dir.File("set.tvc"), 1);
    window.InlezenCombinatiesExecute();
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "QP 1");
    EXPECT_DOUBLE_EQ(CurrentCombinaties->GetCombination(1)->MaxFactor[3], 0.3);
    window.accept(); // closing rebuilds what the deletes left stale
}

// What the window writes as text it reads back the same, into the list that wrote it and into an emptied
// one: a seismic group (no loads of its own) that a combination uses has its column, in the grid and in the
// file; the rows of the dynamic combinations, whose time functions the text cannot hold, neither refuse the
// file nor come back as static combinations.
// A group of kind 2 (every pattern) with 15 loads: 2^15 patterns are too many to count, and its 15 loads are
// analysed separately before the patterns are summed. The status bar says so in the language chosen; it
// used to read "Loads taken one at a time", the name of kind 3, as if the group were of that kind.
TEST_F(CombinationWindows, TheStatusBarCountsThePatternsAndTheLoadsAnalysedSeparately)
{
    const int16_t kind = LoadGroupKinds[2];
    LoadGroupKinds[2] = 2;
    for (int i = 1; i <= 14; ++i) { // the fixture's node carries the 15th
        auto* item = new TNodeLoadItem();
        item->Kind = 'p';
        NodeTable[AddModelNode(i, 0, 0)]->LoadChain[2 - 1] = item;
    }
    CurrentCombinaties->GetCombination(2)->GroupModes[2] = gmPattern;
    const struct {
        TLanguage Language;
        const char* Cases;
        const char* Loads;
    } cases[] = {
        {lngEnglish, "Load cases: ??", "Loads analysed separately: 15"},
        {lngFrench, "Cas de charge: ??", "Charges calculées séparément: 15"},
        {lngDutch, "Belastingsgevallen: ??", "Afzonderlijk berekende lasten: 15"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Loads);
        CurrentLanguage = k.Language;
        TCombinatiesForm window;
        EXPECT_EQ(window.StatusPanels[1]->text().toStdString(), k.Cases);
        EXPECT_EQ(window.StatusPanels[2]->text().toStdString(), k.Loads);
    }
    CurrentLanguage = lngEnglish;
    LoadGroupKinds[2] = kind;

    // "manual" and "automatic" head their buttons on the buttons' row: "manual" before the new, read and save
    // buttons, "automatic" between those and the generation.
    TCombinatiesForm window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect manual = window.findChild<QLabel*>("StaticText1")->geometry();
    const QRect automatic = window.findChild<QLabel*>("StaticText2")->geometry();
    const QRect first = window.SpeedButton1->geometry(), save = window.SpeedButton2->geometry(),
                generate = window.SpeedButton4->geometry();
    EXPECT_LT(manual.right(), first.left());
    EXPECT_LT(save.right(), automatic.left());
    EXPECT_LT(automatic.right(), generate.left());
    for (const QRect& label : {manual, automatic})
        EXPECT_NEAR(label.center().y(), first.center().y(), first.height() / 2);
}

TEST_F(CombinationWindows, TheTextFormReadsBackWhatTheWindowWrote)
{
    const int16_t kindBefore = LoadGroupKinds[5];
    LoadGroupKinds[5] = 4;
    LoadGroupTable[5].SetName("Seismisch");
    auto seismic = Comb("ULS seismic", ckUltimate, lsSeismic, 1.0, 0.3);
    seismic->MaxFactor[5] = seismic->MinFactor[5] = 1.0;
    seismic->GroupModes[5] = gmSeismic;
    CurrentCombinaties->StaticCombinations.push_back(std::move(seismic));
    CurrentCombinaties->GetDynamic(1)->DynamicCoefficients[1].AddInterval(1.5, 2.0, 0.0);
    const auto factors = [] {
        std::vector<std::pair<std::string, std::vector<double>>> all;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i) {
            const TCombinatie& c = *CurrentCombinaties->GetCombination(i);
            std::vector<double> f;
            for (int32_t g = 0; g <= 5; ++g)
                f.push_back(std::round(100 * c.MaxFactor[g] * c.PsiFactor[g]) / 100);
            all.emplace_back(c.Name, f);
        }
        return all;
    };
    const auto before = factors();
    ASSERT_EQ(before.back().second[5], 1.0);

    TRecordingMessageUi ui;
    TCombinatiesForm window;
    EXPECT_EQ(window.ShownGroups(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(window.AdvStringGrid1->Cell(8, 0).toStdString(), "Seismisch");
    EXPECT_EQ(window.AdvStringGrid1->Cell(8, 5).toStdString(), "1.00 x 1.00");
    Shot(window, "TCombinatiesForm-seismic-column");
    test::TTempFolder dir;
    TScriptedFileDialogs files;
    files.Choose(dir.File("set.txt"), 1);
    window.Exporteercombinatiesnaartekstbestand1Click();

    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "read into an emptied list" : "read over the list that wrote it");
        ui.Clear();
        if (emptied) {
            ui.Answer(mrYes);
            window.Button6Click(); // delete all
            ASSERT_EQ(CurrentCombinaties->Count(), 0);
            EXPECT_EQ(window.ShownGroups(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
        } else {
            ui.Answer(mrYes); // read over the combinations there are
        }
        files.Choose(dir.File("set.txt"), 2);
        window.InlezenCombinatiesExecute();
        for (const auto& shown : ui.Shown)
            EXPECT_NE(shown.Type, TMsgDlgType::mtError) << shown.Text;
        EXPECT_EQ(factors(), before);
        EXPECT_EQ(CurrentCombinaties->DynamicCount(), 0);
        EXPECT_EQ(CurrentCombinaties->GetCombination(5)->LimitState, lsSeismic);
        EXPECT_EQ(CurrentCombinaties->GetCombination(5)->GroupModes[5], gmSeismic);
        EXPECT_EQ(window.AdvStringGrid1->Cell(8, 5).toStdString(), "1.00 x 1.00");
    }
    LoadGroupTable[5].SetName("");
    LoadGroupKinds[5] = kindBefore;
}

// "Read combinations" with a file the reader refuses (a newer, a nameless, a truncated or a missing ".tvc";
// a text form whose first line or a factor is no number, or that is missing) says why and changes nothing:
// the combinations, the results, the member checks and the reinforcement stay, and the project is not
// marked changed. A file that reads replaces the combinations and discards what was made of the old ones.
TEST_F(CombinationWindows, AReadCombinationFileThatIsRefusedChangesNothing)
{
    test::TTempFolder dir;
    const std::string reproducers = std::string(VELTRIK_FIXTURES) + "/../../fuzz/reproducers/";
    const auto write = [&](const char* Name, const std::string& Bytes) {
        std::ofstream(dir.File(Name), std::ios::binary) << Bytes;
        return dir.File(Name);
    };
    const auto int32 = [](int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    TCombinaties good;
    good.AddCombination(Comb("read", ckUltimate, lsFundamental, 1.35, 1.5), false, false, false);
    SaveCombinationFile(dir.File("good.tvc"), good);
    struct TCase {
        const char* Name;
        std::string Path;
        int Filter; // 1 ".tvc", 2 text
        bool Reads;
    };
    const TCase cases[] = {
        {"newer .tvc", write("newer.tvc", int32(FileVersion + 1) + int32(0)), 1, false},
        {"nameless .tvc", reproducers + "combination_file/nameless-combination.tvc", 1, false},
        {"truncated .tvc", write("short.tvc", int32(FileVersion) + int32(0x7fffffff)), 1, false},
        {"empty .tvc", write("empty.tvc", ""), 1, false},
        {"missing .tvc", dir.File("none.tvc"), 1, false},
        {"text whose version is no number", write("version.txt", "abc\n"), 2, false},
        {"text with a factor that is no number",
         write("factor.txt", "523\n\tName\tLimit state\tEigen gewicht\n1\tA\tULS fundamental\t1.00 x abc\n"), 2, false},
        {"nameless text", reproducers + "combination_text/nameless-combination.txt", 2, false},
        {"missing text", dir.File("none.txt"), 2, false},
        {"good .tvc", dir.File("good.tvc"), 1, true},
    };
    const auto names = [] {
        std::vector<std::string> n;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            n.push_back(CurrentCombinaties->GetCombination(i)->Name);
        return n;
    };
    const std::vector<std::string> before = names();
    TRecordingMessageUi ui;
    TScriptedFileDialogs files;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultsAvailable = true;
        MemberChecksDone = true;
        ReinforcementDesignDone = true;
        ModelChanged = false;
        TCombinatiesForm window;
        ui.Clear();
        ui.Answer(mrYes); // read over the combinations there are
        files.Choose(c.Path, c.Filter);
        window.InlezenCombinatiesExecute();
        EXPECT_EQ(ResultsAvailable, !c.Reads);
        EXPECT_EQ(MemberChecksDone, !c.Reads);
        EXPECT_EQ(ReinforcementDesignDone, !c.Reads);
        EXPECT_EQ(ModelChanged, c.Reads);
        EXPECT_EQ(names(), c.Reads ? std::vector<std::string>{"read"} : before);
        bool error = false;
        for (const auto& shown : ui.Shown)
            error = error || shown.Type == TMsgDlgType::mtError;
        EXPECT_EQ(error, !c.Reads);
    }
    ResultsAvailable = MemberChecksDone = ReinforcementDesignDone = false;
}

TEST_F(CombinationWindows, GeneratedEN1990FundamentalCombinationsShowTheirFactors)
{
    // EN 1990 Table A1.1 and A1.2(B): permanent 1.35 / 1.00, variable 1.50 / 0; psi0 imposed (category
    // B) 0.7, snow 0.5, wind 0.6.
    struct TGroup {
        double UlsMax, UlsMin, Psi0;
    };
    const TGroup groups[5] = {{1.35, 1.0, 1.0}, {1.35, 1.0, 1.0}, {1.5, 0.0, 0.7}, {1.5, 0.0, 0.5}, {1.5, 0.0, 0.6}};
    for (int g = 0; g <= 4; ++g) {
        LastCC& e = LoadGroupTable[g];
        e.GammaUnfavourable = groups[g].UlsMax;
        e.GammaFavourable = groups[g].UlsMin;
        e.ServiceFactor = 1.0;
        e.ExtraFactor = groups[g].UlsMin == 0.0 ? 0.0 : 1.0;
        e.Psi0 = groups[g].Psi0;
        e.Psi1 = e.Psi2 = groups[g].Psi0 == 1.0 ? 1.0 : 0.2;
        LoadGroupKinds[g] = 1;
    }
    CurrentCombinaties->Clear(true);
    test::TTempFolder dir;
    PreferenceFolder = dir.Path;
    TRecordingMessageUi ui;
    {
        TCombinatiesForm window;
        window.RunGenerationDialog = ChooseFundamental610;
        window.GenereerCombinatiesActionExecute();
        ASSERT_GT(CurrentCombinaties->CountFundamental(), 0);
        // (6.10) led by the imposed load (the fifth column is group 2): 1.35 G1 + 1.35 G2 + 1.5 Q + 1.5 x 0.5 S +
        // 1.5 x 0.6 W; the variants put each permanent group at its favourable 1.00 too.
        auto hasRow = [&](const std::vector<std::string>& wanted) {
            for (int r = 1; r < window.AdvStringGrid1->RowCount(); ++r) {
                std::vector<std::string> cells;
                for (int k = 3; k <= 7; ++k)
                    cells.push_back(window.AdvStringGrid1->Cell(k, r).toStdString());
                if (cells == wanted)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(hasRow({"1.00 x 1.35", "1.00 x 1.35", "1.00 x 1.50", "0.50 x 1.50", "0.60 x 1.50"}));
        EXPECT_TRUE(hasRow({"1.00 x 1.00", "1.00 x 1.35", "1.00 x 1.50", "0.50 x 1.50", "0.60 x 1.50"}));
        // Led by the snow: 1.5 x 0.7 Q + 1.5 S + 1.5 x 0.6 W.
        EXPECT_TRUE(hasRow({"1.00 x 1.35", "1.00 x 1.35", "0.70 x 1.50", "1.00 x 1.50", "0.60 x 1.50"}));
        EXPECT_TRUE(ui.Shown.empty());
        window.show();
        window.AdvStringGrid1->SetColWidth(3, 77);
        window.hide(); // the column widths are kept in the ini file
    }
    TCombinatiesForm again;
    EXPECT_EQ(again.AdvStringGrid1->ColWidth(3), 77);
    PreferenceFolder.clear();
}

// A name is the engineer's: the editor takes it as typed or says why it cannot (another static
// combination carries it, in any letter case), and never lists another one.
TEST_F(CombinationWindows, ANameIsTakenAsTypedOrRefusedWithTheReason)
{
    TRecordingMessageUi ui;
    bool first = true;
    // Static rows: 1 "G", 2 "ULS 1", 3 "SLS 1", 4 "QP 1"; row 5 is dynamic "Dyn A".
    const struct {
        const char* Name;
        int Row;                        // 0: a new combination
        std::vector<std::string> Typed; // in turn until one is taken
        int RefusedBy;                  // the combination named in the refusal, 0 when none
        const char* Listed;             // the name at the row afterwards
    } cases[] = {
        {"new, free name", 0, {"ULS 3"}, 0, "ULS 3"},
        {"new, name of combination 2 in other case", 0, {"uls 1", "ULS 3"}, 2, "ULS 3"},
        {"edit, own name again", 2, {"ULS 1"}, 0, "ULS 1"},
        {"edit, own name in other case", 2, {"uls 1"}, 0, "uls 1"},
        {"edit, name of combination 3", 2, {"SLS 1"}, 3, "ULS 1"},
        {"dynamic edit, a static name", 5, {"G"}, 1, "Dyn A"},
        // Blanks at either end read as nothing in the list: they make no second name.
        {"new, name of combination 2 with a blank after it", 0, {"ULS 1 ", "ULS 3"}, 2, "ULS 3"},
        {"new, name of combination 3 with a blank before it", 0, {" sls 1", "ULS 3"}, 3, "ULS 3"},
        {"new, free name with blanks about it", 0, {"  ULS 3 "}, 0, "ULS 3"},
        {"edit, own name with a blank after it", 2, {"ULS 1 "}, 0, "ULS 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        ui.Clear();
        TCombinatiesForm window;
        size_t next = 0;
        window.RunEditor = [&](TCombinatieToevoegenForm& e) {
            e.FormActivate();
            for (; next < c.Typed.size(); ++next) {
                e.Edit1->setText(QString::fromStdString(c.Typed[next]));
                if (e.BitBtn1Click())
                    return true;
            }
            return false; // every name refused: the engineer cancels
        };
        const int count = CurrentCombinaties->Count();
        if (c.Row == 0) {
            window.NieuweCombinatieExecute();
        } else {
            window.SelectRows(c.Row, c.Row);
            window.Button4Click();
        }
        const TCombinatie* listed = c.Row == 0   ? CurrentCombinaties->GetCombination(count + 1)
                                    : c.Row <= 4 ? CurrentCombinaties->GetCombination(c.Row)
                                                 : CurrentCombinaties->GetDynamic(c.Row - 4);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->Name, c.Listed);
        ASSERT_EQ(ui.WasShown(32300), c.RefusedBy != 0);
        if (c.RefusedBy != 0) {
            const TMessageRequest& m = ui.Shown.front();
            EXPECT_EQ(m.Text, "The name \"" + QString::fromStdString(c.Typed.front()).trimmed().toStdString() +
                                  "\" is already the name of combination " + std::to_string(c.RefusedBy) +
                                  ". Give another name.");
            EXPECT_EQ(m.Type, TMsgDlgType::mtError);
        }
        // No name in the list is another's, and none was changed behind the engineer's back.
        for (int i = 1; i <= CurrentCombinaties->Count(); ++i)
            EXPECT_EQ(CurrentCombinaties->GetCombination(i)->Name.find(" ("), std::string::npos);
    }
}

// An engineer's walk: the combinations generated by (6.10), then a new one typed with a generated name and
// a free one, and the free one typed again in the edit.
TEST_F(CombinationWindows, AfterGenerationATypedNameStaysAsTyped)
{
    CurrentCombinaties->Clear(true);
    for (int g = 0; g <= 4; ++g)
        LoadGroupKinds[g] = g == 0 ? 1 : 2;
    test::TTempFolder dir;
    PreferenceFolder = dir.Path;
    TRecordingMessageUi ui;
    TCombinatiesForm window;
    window.RunGenerationDialog = ChooseFundamental610;
    window.GenereerCombinatiesActionExecute();
    const int generated = CurrentCombinaties->Count();
    ASSERT_GE(generated, 3);
    const std::string taken = CurrentCombinaties->GetCombination(3)->Name;
    std::vector<std::string> typed{taken, "ULS own"};
    window.RunEditor = [&](TCombinatieToevoegenForm& e) {
        e.FormActivate();
        for (const std::string& name : typed) {
            e.Edit1->setText(QString::fromStdString(name));
            if (e.BitBtn1Click())
                return true;
        }
        return false;
    };
    window.NieuweCombinatieExecute();
    EXPECT_TRUE(ui.WasShown(32300));
    ASSERT_EQ(CurrentCombinaties->Count(), generated + 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(generated + 1)->Name, "ULS own");
    // Typed again in the edit: taken, not "ULS own (1)".
    typed = {"ULS own"};
    ui.Clear();
    window.SelectRows(generated + 1, generated + 1);
    window.Button4Click();
    EXPECT_TRUE(ui.Shown.empty());
    EXPECT_EQ(CurrentCombinaties->GetCombination(generated + 1)->Name, "ULS own");
    EXPECT_EQ(CurrentCombinaties->GetCombination(3)->Name, taken);
    PreferenceFolder.clear();
}

TEST_F(CombinationWindows, FilterRemovesEachCombinationOnceAndTheWindowDeletesThem)
{
    TRecordingMessageUi ui;
    TCombinatieFilterForm filter(nullptr, *CurrentCombinaties, ModelResults.get());
    filter.SetResultKind(ResultKindStress);
    Shot(filter, "TCombinatieFilterForm");
    ASSERT_EQ(filter.CheckListBox1->count(), 4);
    EXPECT_DOUBLE_EQ(filter.Maximum(), 100.0);
    // Check entries 2 and 4 and remove them, then remove the unchecked ones except... all the rest.
    filter.CheckListBox1->item(1)->setCheckState(Qt::Checked);
    filter.CheckListBox1->item(3)->setCheckState(Qt::Checked);
    ui.Answer(mrYes);
    filter.RemoveEntries(true);
    EXPECT_TRUE(ui.WasShown(405));
    EXPECT_EQ(filter.CheckListBox1->count(), 2);
    EXPECT_EQ(filter.RemovedCount(), 2);
    EXPECT_EQ(filter.RemovedCombinationIndex(1), 4); // walked from the last entry
    EXPECT_EQ(filter.RemovedCombinationIndex(2), 2);
    filter.CheckListBox1->item(0)->setCheckState(Qt::Checked);
    ui.Answer(mrYes);
    filter.RemoveEntries(false);
    EXPECT_EQ(filter.RemovedCount(), 3);
    EXPECT_EQ(filter.RemovedCombinationIndex(3), 3);
    EXPECT_EQ(filter.RemovedCombinationIndex(4), -1);

    // Criteria 0..30 % with load groups left out check only "QP 1" (30 %), never adding a removed one.
    TCombinatieFilterForm second(nullptr, *CurrentCombinaties, ModelResults.get());
    second.SetResultKind(ResultKindStress);
    second.Data().SetLowerBound(0);
    second.Data().SetUpperBound(30);
    second.Data().SetExclusions(1, 0, 0, 0, 0);
    second.Data().ApplyCriteria(ResultKindStress, second.Maximum(), *CurrentCombinaties);
    second.CheckMatches();
    EXPECT_EQ(second.CheckListBox1->item(3)->checkState(), Qt::Checked);
    EXPECT_EQ(second.CheckListBox1->item(0)->checkState(), Qt::Unchecked); // a load group, 10 %

    {
        TFilterCriteriaForm criteria(nullptr, second.Data(), *CurrentCombinaties);
        criteria.SetResultKindName("Stresses");
        criteria.SetMaximumText(second.MaximumText());
        criteria.SetResultKind(ResultKindStress);
        criteria.SetMaximum(second.Maximum());
        criteria.SetExclusions(1, 0, 0, 0, 0);
        criteria.FormActivate();
        EXPECT_TRUE(criteria.StatusText->text().endsWith("1"));
        criteria.SetUpperBound(100); // every change of a bound updates the count
        EXPECT_TRUE(criteria.StatusText->text().endsWith("3"));
        Shot(criteria, "TFilterCriteriaForm");
    }

    // The window deletes what the filter removed, with the series.
    TCombinatiesForm window;
    window.RunFilter = [&](TCombinatieFilterForm& f) {
        f.SetResultKind(ResultKindStress);
        f.CheckListBox1->item(0)->setCheckState(Qt::Checked);
        f.CheckListBox1->item(2)->setCheckState(Qt::Checked);
        ui.Answer(mrYes); // OK: remove what is still checked?
        ui.Answer(mrYes); // the removal's own confirmation
        f.OkClick();
        return true;
    };
    window.FilterButtonClick();
    ASSERT_EQ(CurrentCombinaties->Count(), 2);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->Name, "ULS 1");
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(2, false)->GetName(), "QP 1");
    EXPECT_TRUE(window.EnvelopesStale());
    EXPECT_FALSE(ModelResults->LimitStateResults().HasSeries()); // cleared by the filter's OK
    window.accept();                                             // closing rebuilds the envelopes from what is left
    EXPECT_TRUE(ModelResults->LimitStateResults().Uls());
    EXPECT_TRUE(ModelResults->LimitStateResults().SlsQuasiPermanent());
    EXPECT_FALSE(ModelResults->LimitStateResults().SlsCharacteristic());
}

// The window steps aside while its filter runs and comes back however the filter closes, still in its own
// modal showing; once it is closed, the program's main window takes input again.
TEST_F(CombinationWindows, TheWindowComesBackFromItsFilterAndTheProgramTakesInputAfterwards)
{
    TRecordingMessageUi ui;
    const struct {
        const char* Name;
        const char* FilterButton;
    } cases[] = {{"Annuleer", "CancelButton"}, {"OK", "OKButton"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget main;
        main.resize(400, 300);
        auto* press = new QPushButton("Press", &main);
        press->setGeometry(10, 10, 100, 30);
        int pressed = 0;
        QObject::connect(press, &QPushButton::clicked, [&pressed] { ++pressed; });
        main.show();
        QApplication::processEvents();

        TCombinatiesForm window(&main);
        ASSERT_TRUE(window.FilterButton->isEnabled());
        bool filterShown = false, hiddenWhileFiltering = false, backAfter = false;
        QWidget* modalAfter = nullptr;
        QTimer::singleShot(0, &window, [&] {
            QTimer::singleShot(0, &window, [&] {
                auto* filter = qobject_cast<TCombinatieFilterForm*>(QApplication::activeModalWidget());
                ASSERT_NE(filter, nullptr);
                filterShown = true;
                hiddenWhileFiltering = !window.isVisible();
                QTest::mouseClick(filter->findChild<QPushButton*>(c.FilterButton), Qt::LeftButton);
            });
            QTest::mouseClick(window.FilterButton, Qt::LeftButton);
            backAfter = window.isVisible();
            modalAfter = QApplication::activeModalWidget();
            // Had the window's showing ended with the filter, the window would be gone before this click.
            QTimer::singleShot(0, &window,
                               [&] { QTest::mouseClick(window.findChild<QPushButton*>("Button2"), Qt::LeftButton); });
        });
        EXPECT_EQ(window.exec(), QDialog::Accepted);
        EXPECT_TRUE(filterShown);
        EXPECT_TRUE(hiddenWhileFiltering);
        EXPECT_TRUE(backAfter);
        EXPECT_EQ(modalAfter, &window);
        EXPECT_EQ(CurrentCombinaties->Count(), 4);
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr) << "a closed window still blocks the program";
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, QPoint(40, 25));
        EXPECT_EQ(pressed, 1) << "the main window does not take input";
    }
}

TEST_F(CombinationWindows, FilterWithStaleResultsShowsTheErrorAndAnEmptyList)
{
    TRecordingMessageUi ui;
    CurrentCombinaties->StaticCombinations.push_back(Comb("extra", ckUltimate, lsFundamental, 1, 1));
    TCombinatieFilterForm filter(nullptr, *CurrentCombinaties, ModelResults.get());
    EXPECT_TRUE(ui.WasShown(399));
    EXPECT_EQ(filter.CheckListBox1->count(), 0);
    EXPECT_EQ(filter.Maximum(), 0.0);
}

TEST_F(CombinationWindows, GraphDefinitionsDialog)
{
    Prefs.GraphDefinitions.assign(2, {});
    TGraphDefinition a{}, c{};
    SetGraphDefinitionName(a, "Alpha");
    SetGraphDefinitionName(c, "Gamma");
    Prefs.GraphDefinitions = {a, c};
    Prefs.ChosenGraphDefinition = 2;
    TRecordingMessageUi ui;
    TDlgID_6002 dialog;
    Shot(dialog, "TDlgID_6002");
    dialog.AskName = [](int number) { return number == 6004 ? std::string("Beta") : std::string("Beta"); };
    dialog.Behandel(6); // new "Beta" from the current "Gamma"
    EXPECT_EQ(dialog.Working().Count(), 3);
    EXPECT_EQ(dialog.Working().Current, 2);
    // "Instellen plotgegevens...": the plot dialog of mode 1 edits the current working definition.
    SetPlotDialogOpener(1, [] {
        EXPECT_EQ(PlotOptionsMode, 1);
        PlotOptionsWorkingCopy.SetW(0, 11);
        return int{mrOk};
    });
    dialog.Behandel(13);
    SetPlotDialogOpener(1, {});
    EXPECT_EQ(GraphPlotOptions(dialog.Working().Items[1]).W(0), 11);
    EXPECT_EQ(GraphPlotOptions(Prefs.GraphDefinitions[1]).W(0), 0); // the table itself waits for OK
    dialog.Behandel(8);                                             // renamed to its own name: taken
    EXPECT_EQ(GraphDefinitionName(dialog.Working().Items[1]), "Beta");
    dialog.Behandel(1);
    ASSERT_EQ(Prefs.GraphDefinitions.size(), 3u);
    EXPECT_EQ(Prefs.ChosenGraphDefinition, 2);
    EXPECT_EQ(GraphDefinitionName(ActiveGraphDefinition), "Beta");
    EXPECT_EQ(GraphPlotOptions(ActiveGraphDefinition).W(0), 11);

    // Cancel keeps the table; deleting the last of one beeps.
    Prefs.GraphDefinitions = {a};
    Prefs.ChosenGraphDefinition = 1;
    TDlgID_6002 second;
    second.Behandel(7);
    EXPECT_EQ(ui.Beeps, 1);
    second.Behandel(2);
    EXPECT_EQ(Prefs.GraphDefinitions.size(), 1u);
}

TEST_F(CombinationWindows, DesignTypeDialog)
{
    MemberDesignSettings.DesignTypes.assign(2, TDesignTypeRecord{});
    SetDesignTypeNameOf(MemberDesignSettings.DesignTypes[0], "Kolom");
    SetDesignTypeNameOf(MemberDesignSettings.DesignTypes[1], "HE_200");
    MemberDesignSettings.DesignTypes[0].TypeNumber = 4;
    for (int i = 0; i < 2; ++i)
        BarTable[BarCount + 1] = new TBarRecord(), ++BarCount;
    BarTable[1]->Selected[0] = 1;
    BarTable[1]->DesignType = 1;
    TRecordingMessageUi ui;
    {
        TDlgID_600 dialog;
        Shot(dialog, "TDlgID_600");
        EXPECT_EQ(dialog.CurrentType(), 1);
        // A typed point becomes an underscore; the duplicate test compares the typed text.
        dialog.AskName = [] { return std::string("HE.200"); };
        dialog.Behandel(25);
        ASSERT_EQ(MemberDesignSettings.DesignTypes.size(), 3u);
        EXPECT_EQ(DesignTypeNameOf(MemberDesignSettings.DesignTypes[2]), "HE_200");
        EXPECT_EQ(dialog.CurrentType(), 3);
        dialog.Behandel(9 + 4); // colour box 13: index 5
        EXPECT_EQ(MemberDesignSettings.DesignTypes[2].TypeNumber, 5);
        dialog.Behandel(1);
        EXPECT_EQ(BarTable[1]->DesignType, 3);
    }
    {
        TDlgID_600 dialog;
        dialog.ChooseType(0); // "<nihil>"
        dialog.Behandel(26);  // nothing current: a beep
        EXPECT_EQ(ui.Beeps, 1);
        dialog.Behandel(1);
        EXPECT_EQ(BarTable[1]->DesignType, 0);
    }
    {
        TDlgID_600 dialog;
        dialog.ChooseType(1);
        dialog.Behandel(26);
        EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 2u);
        dialog.Behandel(2); // Cancel restores the table
        EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 3u);
    }
    {
        TDlgID_601 name;
        name.findChild<QLineEdit*>("ID_4")->setText("Kolom");
        name.Behandel(1);
        EXPECT_TRUE(ui.WasShown(139));
        EXPECT_EQ(name.result(), 0);
        // The typed text is compared: "HE.200" is no duplicate of the stored "HE_200".
        ui.Clear();
        name.findChild<QLineEdit*>("ID_4")->setText("HE.200");
        name.Behandel(1);
        EXPECT_TRUE(ui.Shown.empty());
        EXPECT_EQ(name.result(), mrOk);
        EXPECT_EQ(name.Name(), "HE.200");
    }
}

} // namespace
} // namespace veltrik
