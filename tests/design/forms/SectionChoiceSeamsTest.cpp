// "Kies profiel" of the steel and timber design dialogs through the built section library beside the
// program: the choice limited to the dialog's material, a missing library that does nothing, and an error
// inside the choice that keeps the section chosen before.

#include "WorkflowDialogFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <stdexcept>

#include "SectionChoiceDriver.h"
#include "SectionLibraryFixtures.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "files/LibraryCommands.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "library/LibraryFiles.h"
#include "library/forms/TDlgID_394.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"

namespace veltrik::test {

namespace {

class SectionChoiceSeams : public WorkflowDialogFixture {
protected:
    void SetUp() override
    {
        WorkflowDialogFixture::SetUp();
        FProgramFolder = ProgramFolder();
        SetProgramFolder(Program.Path);
        // The program folder holds the built library and its language file, as the installed program does.
        const std::filesystem::path built(VELTRIK_PROFBANK);
        std::filesystem::create_symlink(built, Program.File("libprofbank.so"));
        std::filesystem::create_directory_symlink(built.parent_path() / "lang", Program.File("lang"));
        WriteFixtureLibrary(Program.File("steel.mvl"), {{"IPE", "IPE 200"}, {"IPE", "IPE 300"}});
    }
    void TearDown() override
    {
        Tq7_HalbekStaalAnalyseDlg::SetChooseSection({});
        SetProgramFolder(FProgramFolder);
        WorkflowDialogFixture::TearDown();
    }
    TTempFolder Program;

private:
    std::string FProgramFolder;
};

TEST_F(SectionChoiceSeams, SteelKiesProfielChoosesASteelSectionOfTheLibraries)
{
    WriteFixtureLibrary(Program.File("timber.mvl"), {{"GL24h", "100x300", 3}});
    Tq7_HalbekStaalAnalyseDlg dlg;
    bool timberTab = true;
    TDialogDriver choose([&](QWidget& d) {
        timberTab = d.findChild<QTabWidget*>("PageControl1")->isTabVisible(2);
        PickSection(d, "StaalBox", "IPE", "IPE 300");
        ClickChoiceOk(d);
    });
    dlg.Button1->click();
    EXPECT_TRUE(choose.Shown);
    EXPECT_FALSE(timberTab); // limited to steel
    EXPECT_TRUE(dlg.RadioButton2->isChecked());
    ASSERT_NE(dlg.ChosenSection(), nullptr);
    EXPECT_EQ(dlg.ChosenSection()->GetName(), "IPE 300");
    EXPECT_EQ(dlg.ChosenSection()->GetLibraryName(), Program.File("steel.mvl"));
    EXPECT_EQ(dlg.Button1->text().toStdString(), "IPE 300");

    // The next choice starts at the section chosen; a cancel keeps it.
    std::string preselected;
    TDialogDriver cancel([&](QWidget& d) {
        auto* names = d.findChild<QListWidget*>("StaalBox2");
        preselected = names->currentItem() ? names->currentItem()->text().toStdString() : "";
        ClickChoiceCancel(d);
    });
    dlg.Button1->click();
    EXPECT_EQ(preselected, "IPE 300");
    ASSERT_NE(dlg.ChosenSection(), nullptr);
    EXPECT_EQ(dlg.ChosenSection()->GetName(), "IPE 300");
    EXPECT_TRUE(Messages.Shown.empty());
}

// An engineer's walk: the engineer's current library "steel.tvs" lives in a folder of theirs, beside the
// program's libraries. A timber section added to it in the section library editor is offered by "Kies
// profiel" of the timber design dialog, and neither the choice nor the run makes another library the
// current one, before or after the preferences are written and read again.
TEST_F(SectionChoiceSeams, ASectionAddedInTheEditorIsOfferedAndTheLibraryStaysCurrent)
{
    TTempFolder user;
    const std::string current = user.File("steel.tvs");
    WriteFixtureLibrary(current, {{"IPE", "IPE 200"}, {"Timber", "W80x160", 3}});
    WriteFixtureLibrary(Program.File("Section_Library.mvl"), {{"GL24h", "100x300", 3}});
    SectionLibraryFileName = current;
    SectionLibraryName = "steel.tvs";

    // Edit > Section library > Edit: Timber, New section W100x220 through the section dialog, OK.
    TLibraryCommandHost host;
    host.EditSectionLibrary = [](TSektieBibliotheek& Library, bool) {
        TDlgID_394 editor;
        editor.SetLibrary(Library);
        editor.EditSectionRecord = [](TFixedSectionRecord& Record) {
            TFixtureSection typed{"Timber", "W100x220", 3};
            Record = FixtureSection(typed)->ToFixedRecord();
            return true;
        };
        editor.show();
        auto* groups = qobject_cast<QListWidget*>(editor.DialogItem(3));
        groups->setCurrentRow(groups->row(groups->findItems("Timber", Qt::MatchExactly).value(0)));
        qobject_cast<QAbstractButton*>(editor.DialogItem(9))->click();
        qobject_cast<QAbstractButton*>(editor.DialogItem(1))->click();
        return editor.result() == QDialog::Accepted;
    };
    const TLibraryCommandHost* before = LibraryCommandHost();
    SetLibraryCommandHost(&host);
    EditSectionLibraryCommand();
    SetLibraryCommandHost(before);
    TSektieBibliotheek saved(1);
    saved.LoadFromFile(true, current);
    ASSERT_NE(saved.FindSection(saved.FindGroup("Timber"), "W100x220"), nullptr);

    // Timber design dialog > Section for all bars > Choose section: the current library's timber is
    // offered, W100x220 among it.
    Tq7_HalbekHoutAnalyseDlg dlg;
    std::vector<std::string> offered;
    TDialogDriver choose([&](QWidget& d) {
        auto* libraries = d.findChild<QListWidget*>("CheckListBox1");
        for (int i = 0; i < libraries->count(); ++i)
            offered.push_back(libraries->item(i)->text().toStdString());
        PickSection(d, "HoutBox", "Timber", "W100x220");
        ClickChoiceOk(d);
    });
    dlg.Button1->click();
    EXPECT_TRUE(choose.Shown);
    EXPECT_EQ(offered, std::vector<std::string>{"steel.tvs"});
    ASSERT_NE(dlg.ChosenSection(), nullptr);
    EXPECT_EQ(dlg.ChosenSection()->GetName(), "W100x220");
    EXPECT_EQ(dlg.ChosenSection()->GetLibraryName(), current);
    EXPECT_EQ(SectionLibraryFileName, current);

    // The current library after the preferences went out and came back (a restart).
    const std::string preferences = PreferencesFileName;
    PreferencesFileName = user.File("Halbek.prf");
    WritePreferencesFile();
    SectionLibraryFileName.clear();
    ReadPreferencesFile();
    PreferencesFileName = preferences;
    EXPECT_EQ(SectionLibraryFileName, current);
    SectionLibraryFileName.clear();
    SectionLibraryName.clear();
}

// Concrete dialog, "Section for all bars", the shipped catalogue's R C30/37 400x400 chosen on the concrete
// tab: every bar takes the section in its own class C30/37, with the modulus of the concrete code in force
// here, 9500 (30 + 8)^(1/3) = 31939 N/mm2, never the class the list showed before (C25/30: 30476 N/mm2);
// also when the dialog opens again with the section chosen last time and the list left at another class.
TEST_F(SectionChoiceSeams, ALibraryConcreteSectionKeepsItsOwnClass)
{
    std::filesystem::create_symlink(std::string(VELTRIK_DATA) + "/Section_Library.mvl",
                                    Program.File("Section_Library.mvl"));
    TDesignWorkflowServices quiet;
    quiet.MakeCombinations = [](ICalculationDialog&) {};
    quiet.RunAnalysis = [](ICalculationDialog&) { ResultsAvailable = true; };
    quiet.BucklingLengths = [](ICalculationDialog&) { return true; };
    quiet.RebuildMemberGroups = [] {};
    quiet.CalculateReinforcement = [](IDesignRunProgress&) {};
    quiet.FillReinforcementRecords = [] {};
    quiet.CalculateSteelAndTimber = [](IDesignRunProgress&) {};
    quiet.DeflectionResize = [](const TDeflectionResizeRequest&) { return false; };
    quiet.RecalculateDeflectionGroups = [](TGeometry&) {};
    quiet.AddDeflectionSummaryLines = [] {};
    quiet.ShowResultSeries = [] {};
    quiet.RefreshAfterRun = [] {};
    SetDesignWorkflowServices(quiet);
    struct TRestore {
        ~TRestore() { ResetConcreteDesignSettings(); }
    } restore;
    using R = TFixedSectionRecord;
    const auto expectC3037 = [](const char* When) {
        SCOPED_TRACE(When);
        EXPECT_DOUBLE_EQ(ConcreteFck, 30.0);
        for (int32_t b = 1; b <= BarCount; ++b) {
            const auto& bytes = BarTable[b]->Section.Bytes;
            EXPECT_EQ(byteimage::GetShortString(bytes, R::kGroupName, R::kGroupNameLength), "R C30/37");
            EXPECT_EQ(byteimage::GetShortString(bytes, R::kName, R::kNameLength), "400x400");
            EXPECT_EQ(byteimage::GetShortString(bytes, R::kMaterial + TFixedMaterialRecord::kName,
                                                TFixedMaterialRecord::kNameLength),
                      "C30/37");
            const double e = Real48ToDouble(byteimage::GetReal48(bytes, R::kMaterial + TFixedMaterialRecord::kValues));
            EXPECT_NEAR(e / 1000, 31939, 0.002 * 31939) << "bar " << b;
        }
    };
    ApplyConcreteDesignValues(25, 500, 35);
    {
        Tq7_HalbekBetonAnalyseDlg dlg;
        dlg.Label10->setChecked(false);
        dlg.RadioButton8->setChecked(true);
        TDialogDriver choose([](QWidget& d) {
            PickSection(d, "BetonBox", "R C30/37", "400x400");
            ClickChoiceOk(d);
        });
        dlg.Button1->click();
        ASSERT_TRUE(choose.Shown);
        dlg.Button4->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
    }
    expectC3037("chosen");

    ApplyConcreteDesignValues(25, 500, 35);
    {
        Tq7_HalbekBetonAnalyseDlg dlg;
        dlg.Label10->setChecked(false);
        dlg.RadioButton8->setChecked(true);
        ASSERT_EQ(dlg.Button1->text(), "R C30/37 400x400") << "the section chosen last time";
        dlg.ComboBox1->setCurrentIndex(0); // C 20 / 25
        dlg.Button4->click();
    }
    expectC3037("chosen last time");
}

TEST_F(SectionChoiceSeams, WithoutTheLibraryKiesProfielDoesNothing)
{
    std::filesystem::remove(Program.File("libprofbank.so"));
    Tq7_HalbekStaalAnalyseDlg steel;
    steel.Button1->click();
    EXPECT_EQ(steel.ChosenSection(), nullptr);
    Tq7_HalbekHoutAnalyseDlg timber;
    timber.Button1->click();
    EXPECT_EQ(timber.ChosenSection(), nullptr);
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(SectionChoiceSeams, AnErrorInsideTheChoiceIsShownAndTheSectionChosenBeforeStays)
{
    Tq7_HalbekStaalAnalyseDlg dlg;
    auto before = FixtureSection({"HEA", "HEA 200"});
    dlg.SetChosenSection(std::move(before));
    Tq7_HalbekStaalAnalyseDlg::SetChooseSection([](std::unique_ptr<TSectie>& Section) -> int {
        Section.reset();
        throw std::runtime_error("library damaged");
    });
    dlg.Button1->click();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "DLL error : library damaged");
    ASSERT_NE(dlg.ChosenSection(), nullptr);
    EXPECT_EQ(dlg.ChosenSection()->GetName(), "HEA 200");
}

TEST_F(SectionChoiceSeams, TimberOverSteelLibrariesFindsNothingAndKeepsNoSection)
{
    Tq7_HalbekHoutAnalyseDlg dlg;
    bool nothingFound = false;
    bool steelNamesShown = true;
    TDialogDriver driver([&](QWidget& d) {
        nothingFound = !d.findChild<QLabel*>("StaticText5")->isHidden();
        steelNamesShown = d.findChild<QListWidget*>("StaalBox")->count() > 0;
        ClickChoiceOk(d);
    });
    dlg.Button1->click();
    EXPECT_TRUE(driver.Shown);
    EXPECT_TRUE(nothingFound);
    EXPECT_FALSE(steelNamesShown);
    EXPECT_EQ(dlg.ChosenSection(), nullptr);
    EXPECT_EQ(dlg.Button1->text().toStdString(), "Kies profiel");
}

} // namespace

} // namespace veltrik::test
