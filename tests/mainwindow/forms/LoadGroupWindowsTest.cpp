// The load-group dialog and the combinations window as the engineer reaches them: the dialog from the
// loads palette and the edit menu, its settings through a save and an open, typing errors refused; the
// combinations window from the menu and from the steel design dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DutchWords.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/Real48.h"
#include "base/forms/TAdvStringGrid.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "files/ProjectFile.h"
#include "UserMaterialLibrary.h"
#include "files/ProjectTestSupport.h"
#include "input/LoadGroupDialogData.h"
#include "input/forms/DialogDriving.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "input/forms/TDlgID_1003.h"
#include "mainwindow/forms/TMainform.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/StructureActions.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {
using namespace test;

void ChooseKind(TDlgID_1003& D, int Group, int16_t Kind)
{
    auto* box = qobject_cast<QComboBox*>(D.Grid->cellWidget(Group, TDlgID_1003::colKind));
    ASSERT_NE(box, nullptr);
    const int index = box->findData(Kind);
    ASSERT_GE(index, 0);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QString Cell(TDlgID_1003& D, int Group, int Column)
{
    return D.Grid->item(Group, Column)->text();
}

// A node load in load group Group, so that the group counts as used.
void LoadNodeInGroup(int32_t Node, int32_t Group)
{
    TNodeLoadItemData item{};
    item.Kind = 'P';
    item.ValueX = DoubleToReal48(1.0);
    AppendToChain(NodeTable[Node]->LoadChain[static_cast<size_t>(Group - 1)], item);
}

// A new combination made in the combinations window as the engineer does: its name typed, every factor
// set to 0 with the window's button, then factor 1 typed for Group.
void MakeByHand(TCombinatiesForm& Window, const std::string& Name, int32_t Group)
{
    Window.RunEditor = [&Name, Group](TCombinatieToevoegenForm& e) {
        e.FormActivate();
        e.Edit1->setText(QString::fromStdString(Name));
        e.SpeedButton2Click();
        const int row = Group + 1;
        e.AdvStringGrid1->SetCell(3, row, e.AcceptFactorEdit(3, row, "1"));
        return e.BitBtn1Click();
    };
    Window.NieuweCombinatieExecute();
}

std::vector<std::string> CombinationNames()
{
    std::vector<std::string> names;
    for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
        names.push_back(CurrentCombinaties->GetCombination(i)->Name);
    return names;
}

bool HasCombination(const std::string& Name)
{
    const std::vector<std::string> names = CombinationNames();
    return std::find(names.begin(), names.end(), Name) != names.end();
}

class LoadGroupWindows : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        // The one link of the program's start that these windows need (the rest stays as the other
        // tests expect it).
        SetCombinationsWindowOpener([] { ShowCombinationsWindow(); });
        ResetProgramWindows();
        ResetMassSettings();
        Window = std::make_unique<TMainform>();
        Window->InstallLinks();
        GetGeometryCollection().Reset();
        Window->ApplyLanguageAndSettings();
        Window->show();
        Messages.Clear();
    }
    void TearDown() override
    {
        SetCombinationsWindowOpener(nullptr);
        UndoActionCode = 0;
        SaveUndoSnapshot();
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        FinalizeModelResults();
        FreeResultWorkArrays();
        ResultsAvailable = false;
        ResetMassSettings();
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
        TProjectFixture::TearDown();
    }
    std::unique_ptr<TMainform> Window;
    TRecordingMessageUi Messages;
};

TEST_F(LoadGroupWindows, SettingsMadeFromTheLoadsPaletteComeBackAfterASaveAndAnOpen)
{
    AddRowToLiveModel(3, 0.0);
    bool shown = false;
    WhenShown([&shown, this](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        d->Grid->item(3, TDlgID_1003::colName)->setText("Sneeuw dak");
        ChooseKind(*d, 5, 5);
        d->Grid->item(5, TDlgID_1003::colMassFactor)->setText("0,3");
        ChooseKind(*d, 7, 9);
        // Typing errors: refused with a message, the old value kept.
        const QString psi0 = Cell(*d, 4, TDlgID_1003::colFirstFactor + 4);
        d->Grid->item(4, TDlgID_1003::colFirstFactor + 4)->setText("abc");
        EXPECT_EQ(Cell(*d, 4, TDlgID_1003::colFirstFactor + 4), psi0);
        d->Grid->item(4, TDlgID_1003::colMassFactor)->setText("-0.2");
        EXPECT_EQ(Cell(*d, 4, TDlgID_1003::colMassFactor), "1");
        d->Grid->item(4, TDlgID_1003::colCategory)->setText("x1");
        EXPECT_EQ(Messages.Shown.size(), 3u);
        EXPECT_TRUE(Messages.TextWasShown("\"abc\""));
        EXPECT_TRUE(d->isVisible()) << "the dialog stays open";
        d->OKButton->click();
    });
    Window->findChild<QToolButton*>("LoadGroupsButton")->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(LoadGroupTable[3].GetName(), "Sneeuw dak");
    EXPECT_EQ(MassFactors[4], 1.0);
    EXPECT_EQ(UndoActionCode, 32);

    const std::string path = WriteProject("lg.hqx");
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    ResetMassSettings();
    ResetLoadGroupDefaults();
    {
        BlockFile F;
        F.OpenRead(path);
        ASSERT_EQ(ReadProjectContainer(F, false, false), TProjectReadResult::Read);
    }

    shown = false;
    WhenShown([&shown](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        EXPECT_EQ(Cell(*d, 3, TDlgID_1003::colName), "Sneeuw dak");
        const auto kindOf = [d](int g) {
            return qobject_cast<QComboBox*>(d->Grid->cellWidget(g, TDlgID_1003::colKind))->currentData().toInt();
        };
        EXPECT_EQ(kindOf(5), 5);
        EXPECT_EQ(kindOf(7), 9);
        EXPECT_EQ(Cell(*d, 5, TDlgID_1003::colMassFactor), "0.3");
    });
    Window->MenuClick("Lastgroepen1");
    ASSERT_TRUE(shown);
}

TEST_F(LoadGroupWindows, TheSeismicCodeListSetsTheCodeAndShowsTheMassRule)
{
    WhenShown([](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->SeismicCodeBox->count(), 6);
        EXPECT_EQ(d->SeismicCodeBox->itemText(4), "ASCE 7-10 (US)");
        EXPECT_EQ(d->CombinationCodeBox->itemText(0), "EN 1990 (EU)");
        d->SeismicCodeBox->setCurrentIndex(4);
        emit d->SeismicCodeBox->activated(4);
        EXPECT_FALSE(d->MassRuleLabel->text().contains(QString::fromUtf8("ψ2")));
        d->OKButton->click();
    });
    Window->MenuClick("Lastgroepen1");
    EXPECT_EQ(SeismicCode, scASCE710);
}

// In English the mass rule that every seismic code shows, and a refused entry's message, speak English:
// they are put in after the window was translated.
TEST_F(LoadGroupWindows, InEnglishTheMassRuleOfEveryCodeAndTheRefusalsSpeakEnglish)
{
    TTranslatedWindows translated;
    bool shown = false;
    WhenShown([&shown, this](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        for (int code = d->SeismicCodeBox->count() - 1; code >= 0; --code) {
            SCOPED_TRACE(d->SeismicCodeBox->itemText(code).toStdString());
            d->SeismicCodeBox->setCurrentIndex(code);
            emit d->SeismicCodeBox->activated(code);
            // The first two codes combine the masses with psi2, the others take the mass factor alone.
            EXPECT_EQ(d->MassRuleLabel->text().toStdString(),
                      code > 1 ? "mass = mass factor × load" : "mass = mass factor × ψ2 × load");
            for (const std::string& t : DutchTextsOf(d))
                ADD_FAILURE() << "Dutch on the dialog: " << t;
        }
        d->Grid->item(4, TDlgID_1003::colMassFactor)->setText("-0.2");
        EXPECT_TRUE(Messages.TextWasShown("Load group 4, Mass factor: \"-0.2\""));
        d->CancelButton->click();
    });
    Window->MenuClick("Lastgroepen1");
    ASSERT_TRUE(shown);
}

TEST_F(LoadGroupWindows, TheCombinationsWindowOpensFromTheMenuAndFromTheSteelDesignDialog)
{
    int opened = 0;
    const auto expectCombinations = [&opened](QWidget* w) {
        ASSERT_NE(qobject_cast<TCombinatiesForm*>(w), nullptr);
        ++opened;
    };
    WhenShown(expectCombinations);
    Window->MenuClick("Combinaties1");
    EXPECT_EQ(opened, 1);

    Tq7_HalbekStaalAnalyseDlg steel(Window.get());
    ASSERT_FALSE(steel.SpeedButtonTest->isHidden()) << "the button is shown";
    WhenShown(expectCombinations);
    steel.SpeedButtonTest->click();
    EXPECT_EQ(opened, 2);
}

// A structure with loads in the imposed group (2, always together) and the first wind group (5), and the
// combinations "A imposed" and "B wind" made by hand in the combinations window, one group at factor 1 each.
class NamedCombinations : public LoadGroupWindows {
protected:
    void SetUp() override
    {
        LoadGroupWindows::SetUp();
        // The project is saved and opened: a library of the user's own, so that nothing asks for one.
        FKeptLibrary = MaterialLibraryFileName;
        test::GiveTheUserAMaterialLibrary(Dir.File("matbib.tvm"));
        AddRowToLiveModel(3, 0.0);
        Fix(1);
        // The imposed loads always together, so that "A imposed" has the factors of the group's own
        // combination.
        TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
        groups.Rows[2].Kind = 1;
        ASSERT_TRUE(ApplyLoadGroupDialogData(groups));
        LoadNodeInGroup(2, 2);
        LoadNodeInGroup(3, 5);
        TCombinatiesForm window(Window.get());
        MakeByHand(window, "A imposed", 2);
        MakeByHand(window, "B wind", 5);
        ASSERT_EQ(CombinationNames(), (std::vector<std::string>{"A imposed", "B wind"}));
        const TCombinatie& imposed = *CurrentCombinaties->GetCombination(1);
        ASSERT_EQ(imposed.Kind, ckLoadGroup);
        ASSERT_EQ(TCombinaties::SingleLoadGroup(imposed), 2);
        ASSERT_EQ(imposed.MaxFactor[2], 1.0);
    }
    void TearDown() override
    {
        MaterialLibraryFileName = FKeptLibrary;
        LoadGroupWindows::TearDown();
    }
    // The generation of the combinations window with the choices of its dialog: the load-group
    // combinations, ULS fundamental, SLS characteristic and SLS quasi-permanent.
    void Generate()
    {
        TCombinatiesForm window(Window.get());
        window.RunGenerationDialog = [](TSoortCombinatieForm& d) {
            for (const char* box : {"LastenGroepenBox", "UGTBox", "GGTZCBox", "GGTQPBox"})
                d.findChild<QCheckBox*>(box)->setChecked(true);
            d.accept();
            return d.result() == QDialog::Accepted;
        };
        window.GenereerCombinatiesActionExecute();
    }
    // "Bewaar als", "Sluit" and "Open" from the menus and the tool bar, as the engineer does them.
    void SaveAsCloseAndOpen()
    {
        TScriptedFileDialogs dialogs;
        const std::string file = Dir.File("named.hqx");
        ModelChanged = true;
        dialogs.Choose(file, 1);
        Window->MenuClick("ID_12906");
        ASSERT_TRUE(std::filesystem::exists(file));
        Window->MenuClick("ID_12903");
        ASSERT_EQ(CurrentCombinaties->Count(), 0);
        dialogs.Choose(file);
        Window->Button("ToolButton11")->click();
        ASSERT_EQ(CurrentFileName, file);
    }

private:
    std::string FKeptLibrary;
};

// The names typed for combinations of one load group are the engineer's data: they come back after a save
// as, a close and an open, and stay through a switch of the language; the combination the program called
// after its load group follows the group's name into the language, and a generated name its caption.
TEST_F(NamedCombinations, TypedNamesSurviveSaveAsCloseOpenAndALanguageSwitch)
{
    Generate();
    EXPECT_TRUE(HasCombination("Self weight")) << "the self weight's own combination";
    EXPECT_FALSE(HasCombination("Imposed load")) << "made by hand already";
    EXPECT_FALSE(HasCombination("Wind 1"));
    const std::vector<std::string> before = CombinationNames();

    SaveAsCloseAndOpen();
    EXPECT_EQ(CombinationNames(), before);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;

    Window->taalkeuze1Click(lngDutch);
    std::vector<std::string> dutch = before;
    std::replace(dutch.begin(), dutch.end(), std::string("Self weight"), LoadGroupTable[0].GetName());
    // The names the generation gave follow the language too, with their numbers.
    for (std::string& name : dutch)
        for (const auto& [english, inDutch] : {std::pair{"ULS ", "UGT "}, {"SLS CH ", "GGT ZC "}, {"SLS QP ", "GGT QP "}})
            if (name.starts_with(english))
                name = inDutch + name.substr(std::string(english).size());
    EXPECT_NE(dutch, before);
    EXPECT_NE(LoadGroupTable[0].GetName(), "Self weight");
    EXPECT_EQ(CombinationNames(), dutch);
    Window->taalkeuze1Click(lngEnglish);
    EXPECT_EQ(CombinationNames(), before);
}

// The factors typed in the load-group dialog and the groups that may not act together are the engineer's
// data, not texts of a language: a switch of the language there and back leaves them as they were, and
// the factors come back after a save as, a close and an open.
TEST_F(NamedCombinations, TypedFactorsAndExcludedPairsSurviveALanguageSwitchAndSaveAsCloseOpen)
{
    TLoadGroupDialogData groups = LoadGroupDialogDataFromModel();
    // Off every default: the imposed group's partial, service and psi factors, and the wind group's
    // unfavourable partial factor and psi0.
    groups.Rows[2].Factors = {1.45, 0.95, 1.05, 1.02, 0.65, 0.45, 0.25};
    groups.Rows[5].Factors[0] = 1.35;
    groups.Rows[5].Factors[4] = 0.55;
    ASSERT_TRUE(ApplyLoadGroupDialogData(groups));
    const TLoadGroupDialogData typed = LoadGroupDialogDataFromModel();
    ASSERT_EQ(typed.Rows[2].Factors, groups.Rows[2].Factors);
    ASSERT_EQ(typed.Rows[5].Factors, groups.Rows[5].Factors);
    // Imposed with the first wind group (numbers count from 1 for the self weight) excluded, the two snow
    // groups let act together.
    AnalyseModel->LoadGroupPairs().AddPair(3, 6);
    AnalyseModel->LoadGroupPairs().RemovePair(4, 5);

    const auto expectTyped = [&typed](const char* When) {
        SCOPED_TRACE(When);
        const TLoadGroupDialogData now = LoadGroupDialogDataFromModel();
        for (int g = 0; g < LoadGroupTableSize; ++g)
            EXPECT_EQ(now.Rows[static_cast<size_t>(g)].Factors, typed.Rows[static_cast<size_t>(g)].Factors)
                << "group " << g;
    };
    const auto expectPairs = [](const char* When) {
        SCOPED_TRACE(When);
        EXPECT_TRUE(AnalyseModel->LoadGroupPairs().Contains(3, 6));
        EXPECT_FALSE(AnalyseModel->LoadGroupPairs().Contains(4, 5));
        EXPECT_TRUE(AnalyseModel->LoadGroupPairs().Contains(6, 7)); // a default pair stays
    };
    for (const auto& [language, when] : {std::pair{lngFrench, "in French"}, {lngDutch, "in Dutch"},
                                         {lngEnglish, "in English again"}}) {
        Window->taalkeuze1Click(language);
        expectTyped(when);
        expectPairs(when);
    }

    SaveAsCloseAndOpen();
    expectTyped("after the save as, close and open");
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
}

// The generation of the combinations window keeps the combinations there are, and the regeneration by
// code keeps the engineer's when the engineer says so; a renamed load group renames only the combination
// called after it.
TEST_F(NamedCombinations, TypedNamesSurviveTheGenerationTheRegenerationAndARenamedGroup)
{
    Generate();
    EXPECT_TRUE(HasCombination("A imposed"));
    EXPECT_TRUE(HasCombination("B wind"));

    Messages.Answer(mrYes); // keep the combinations the code does not make, if asked
    ExecuteStructureAction(GetGeometryCollection().ActiveWindow(), "MaakCombinaties");
    EXPECT_TRUE(HasCombination("A imposed"));
    EXPECT_TRUE(HasCombination("B wind"));
    EXPECT_TRUE(HasCombination("Self weight"));
    EXPECT_FALSE(HasCombination("Imposed load")) << "made again once, under the engineer's name";

    bool shown = false;
    WhenShown([&shown](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        d->Grid->item(0, TDlgID_1003::colName)->setText("Dead weight");
        d->Grid->item(2, TDlgID_1003::colName)->setText("Office floor");
        d->OKButton->click();
    });
    Window->MenuClick("Lastgroepen1");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(HasCombination("Dead weight"));
    EXPECT_FALSE(HasCombination("Self weight"));
    EXPECT_TRUE(HasCombination("A imposed"));
    EXPECT_FALSE(HasCombination("Office floor"));
}

// What the program names itself follows the language: the combinations generated in English mode are
// named by the English captions of their limit states; in Dutch mode by the Dutch ones.
TEST_F(NamedCombinations, GeneratedCombinationsAreNamedInTheLanguageInForce)
{
    const struct {
        int Language;
        std::vector<std::string> Prefixes;
        std::vector<std::string> Foreign;
    } cases[] = {
        {lngEnglish, {"ULS ", "SLS CH ", "SLS QP "}, {"UGT", "GGT"}},
        {lngDutch, {"UGT ", "GGT ZC ", "GGT QP "}, {"ULS", "SLS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Window->taalkeuze1Click(c.Language);
        CurrentCombinaties->Clear(false);
        Generate();
        std::vector<std::string> generated;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            if (const TCombinatie* k = CurrentCombinaties->GetCombination(i); k->Kind != ckLoadGroup)
                generated.push_back(k->Name);
        ASSERT_FALSE(generated.empty());
        for (const std::string& prefix : c.Prefixes)
            EXPECT_TRUE(std::any_of(generated.begin(), generated.end(), [&prefix](const std::string& n) {
                return n.starts_with(prefix);
            })) << prefix;
        for (const std::string& name : generated)
            for (const std::string& foreign : c.Foreign)
                EXPECT_FALSE(name.starts_with(foreign)) << name;
    }
    Window->taalkeuze1Click(lngEnglish);
}

} // namespace
} // namespace veltrik

#include "model/LoadGroupCoverage.h"
#include "model/TCombinationGenerator.h"

namespace veltrik {
namespace {
using namespace test;

// The kind set in the load-group dialog holds in the combinations made before: "always together" set to
// "all combinations" patterns the group in every combination that has it, says so, and the undo of the
// dialog's step takes the combinations back with the kind.
TEST_F(LoadGroupWindows, AKindSetInTheDialogHoldsInTheCombinationsMadeBefore)
{
    AddRowToLiveModel(3, 0.0);
    LoadNodeInGroup(2, 1);
    LoadNodeInGroup(3, 1);
    LoadGroupKinds[1] = 1;
    LastCC& q = LoadGroupTable[1];
    q.GammaUnfavourable = 1.5, q.GammaFavourable = 0.0, q.ServiceFactor = 1.0, q.ExtraFactor = 0.0;
    TCombinationGenerator(*CurrentCombinaties).Generate(TGenerationOptions{});
    const auto modes = [] {
        std::vector<int> m;
        for (const auto& c : CurrentCombinaties->StaticCombinations)
            if (c && c->Kind != ckLoadGroup && std::fabs(c->MaxFactor[1]) > 1e-5)
                m.push_back(c->GroupModes[1]);
        return m;
    };
    ASSERT_FALSE(modes().empty());
    for (int m : modes())
        ASSERT_EQ(m, gmWhole);

    bool shown = false;
    WhenShown([&shown](QWidget* w) {
        auto* d = qobject_cast<TDlgID_1003*>(w);
        ASSERT_NE(d, nullptr);
        shown = true;
        ChooseKind(*d, 1, 2);
        d->OKButton->click();
    });
    Messages.Clear();
    Window->findChild<QToolButton*>("LoadGroupsButton")->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(LoadGroupKinds[1], 2);
    EXPECT_TRUE(Messages.WasShown(lktCombinationsFollowKind));
    for (int m : modes())
        EXPECT_EQ(m, gmPattern);

    TakeUndoStep();
    EXPECT_EQ(LoadGroupKinds[1], 1);
    for (int m : modes())
        EXPECT_EQ(m, gmWhole);
}

} // namespace
} // namespace veltrik
