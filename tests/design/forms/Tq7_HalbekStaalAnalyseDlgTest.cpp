// The steel design dialog: the section classes of the libraries, a run refused without a class or with a
// bad limit, and the optimisation rounds that stop at a repeat with the best passing round.

#include "WorkflowDialogFixture.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "analysis/ResultWorkArrays.h"
#include "base/LanguageTable.h"
#include "codes/OptimisationStatus.h"
#include "design/WorkflowProgress.h"
#include "design/forms/DesignFormItems.h"
#include "design/SteelDesignSections.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"
#include "platform/TIniFile.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

std::unique_ptr<TSectie> SteelSection(const std::string& Group, const std::string& Name, double Iy, int16_t Kind = 1)
{
    auto s = std::make_unique<TSectie>();
    s->SetGroupName(Group);
    s->SetName(Name);
    s->SetIy(Iy);
    s->SetDimension(1, Iy / 10); // the history tells sections apart by their dimensions
    s->GetMaterial().SetKind(Kind);
    return s;
}

// A library file Name in Folder with the groups given (name, section count, material kind).
void WriteLibrary(const std::string& Folder, const std::string& Name,
                  std::initializer_list<std::tuple<const char*, int, int16_t>> Groups)
{
    TSektieBibliotheek library(CurrentLanguage);
    int g = 0;
    for (const auto& [group, count, kind] : Groups) {
        library.AddGroup(group);
        ++g;
        for (int k = 1; k <= count; ++k)
            library.AddSection(g, SteelSection(group, std::string(group) + " " + std::to_string(k), 100.0 * k, kind));
    }
    library.Save(Folder + Name);
}

void Shot(QWidget& w, const char* name)
{
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
    }
}

std::string SectionName(int32_t Bar)
{
    return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, R::kName, R::kNameLength);
}

// "Bereken" on the first class offered, without the initial sections first.
void CalculateTheFirstClass(Tq7_HalbekStaalAnalyseDlg& Dlg)
{
    Dlg.ComboBox1->setCurrentIndex(0);
    Dlg.Label10->setChecked(false);
    Dlg.Button4->click();
}

class SteelDialogTest : public WorkflowDialogFixture {
protected:
    void SetUp() override
    {
        WorkflowDialogFixture::SetUp();
        FProgramFolder = ProgramFolder();
        SetProgramFolder(Folder.Path + "/");
        // Bars without a section: the dialog opens in class mode.
        for (int32_t b = 1; b <= BarCount; ++b) {
            byteimage::PutShortString(BarTable[b]->Section.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
            byteimage::PutShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength, "?");
        }
        TDesignWorkflowServices s;
        s.MakeCombinations = [this](ICalculationDialog&) { Calls.push_back("combinations"); };
        s.RunAnalysis = [this](ICalculationDialog&) {
            Calls.push_back("analysis");
            ResultsAvailable = AnalysisGivesResults;
        };
        s.BucklingLengths = [this](ICalculationDialog&) {
            Calls.push_back("buckling");
            return true;
        };
        s.RebuildMemberGroups = [this] { Calls.push_back("members"); };
        s.CalculateReinforcement = [this](IDesignRunProgress&) { Calls.push_back("reinforcement"); };
        s.FillReinforcementRecords = [] {};
        s.CalculateSteelAndTimber = [this](IDesignRunProgress&) {
            Calls.push_back("checks");
            MemberChecksDone = true;
            // The ratio of a bar follows its section: "K 1" 0.95, "K 2" 1.10, anything else 1.20.
            AllocateResultWorkArrays(BarCount);
            for (int32_t b = 1; b <= BarCount; ++b) {
                const std::string n = SectionName(b);
                const double r = n == "K 1" ? 0.95 : n == "K 2" ? 1.10 : 1.20;
                for (int st = 1; st <= 11; ++st)
                    BarResultBlock(b)[BarSectionRatioBase + st] = r;
            }
        };
        s.DeflectionResize = [this](const TDeflectionResizeRequest&) {
            Calls.push_back("deflection");
            return false;
        };
        s.RecalculateDeflectionGroups = [](TGeometry&) {};
        s.AddDeflectionSummaryLines = [this] { Calls.push_back("summary"); };
        s.ShowResultSeries = [] {};
        s.RefreshAfterRun = [] {};
        SetDesignWorkflowServices(s);
    }
    void TearDown() override
    {
        Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound({});
        SetProgramFolder(FProgramFolder);
        MemberChecksDone = false;
        FreeResultWorkArrays();
        WorkflowDialogFixture::TearDown();
    }
    std::string IniValue(const std::string& Key)
    {
        TIniFile ini(PreferenceFolder + "Halbek.ini");
        return ini.ReadString("Analysis Steel", Key, "<none>");
    }
    std::vector<std::string> Calls;
    bool AnalysisGivesResults = true;

private:
    std::string FProgramFolder;
};

} // namespace

TEST_F(SteelDialogTest, ClassesOfTheLibrariesWithTheirSuffixesAndStartSections)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"IPE", 1, 1}, {"HEA", 4, 1}, {"GL", 3, 3}});
    WriteLibrary(Folder.Path, "b.mvl", {{"ipe", 5, 1}});
    WriteLibrary(Folder.Path, "b.tvs", {{"OLD", 2, 1}}); // the older twin of b.mvl is not read
    WriteLibrary(Folder.Path, "c.tvs", {{"UPE", 2, 1}});
    const std::vector<SectionClassEntry> classes = CollectSectionClasses(Folder.Path, CurrentLanguage, 1);
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes[0].GroupName + classes[0].Suffix, "IPE (a.mvl)");
    EXPECT_EQ(classes[1].GroupName + classes[1].Suffix, "HEA");
    EXPECT_EQ(classes[2].GroupName + classes[2].Suffix, "ipe (b.mvl)");
    EXPECT_EQ(classes[3].GroupName + classes[3].Suffix, "UPE");
    EXPECT_EQ(classes[3].LibraryFile, Folder.Path + "c.tvs");
    // The section a class run starts from: of 1 the first, of 4 and of 5 the second.
    EXPECT_EQ(ClassStartSection(1), 1);
    EXPECT_EQ(ClassStartSection(4), 2);
    EXPECT_EQ(ClassStartSection(5), 2);
}

// A fresh installation: the section classes come from the catalogue that ships beside the program. The
// steel families are offered (twice: the whole catalogue and the steel library, each named by its file),
// the timber ones are not.
TEST_F(SteelDialogTest, TheShippedCatalogueOffersItsSteelFamilies)
{
    for (const char* name : {"Section_Library.mvl", "STEEL.TVS", "MatBib.tvm"})
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/" + name, Folder.Path + "/" + name);
    Tq7_HalbekStaalAnalyseDlg dlg;
    dlg.show();
    QStringList offered;
    for (int i = 0; i < dlg.ComboBox1->count(); ++i)
        offered << dlg.ComboBox1->itemText(i);
    EXPECT_TRUE(offered.contains("IPE (section_library.mvl)")) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.contains("IPE (steel.tvs)"));
    EXPECT_TRUE(offered.contains("HEA (section_library.mvl)"));
    EXPECT_TRUE(offered.contains("W (section_library.mvl)"));
    EXPECT_FALSE(offered.contains("Timber (section_library.mvl)"));
    EXPECT_FALSE(offered.contains("Glulam"));
    dlg.ComboBox1->setCurrentIndex(static_cast<int>(offered.indexOf("IPE (section_library.mvl)")));
    Shot(dlg, "steel-design-dialog-catalogue");
}

// A run on a family of the shipped catalogue gives the bars its sections with the material the catalogue
// gives them; the shipped material library lists that material with the same values, so the project
// opens again without a question about its materials.
TEST_F(SteelDialogTest, TheMaterialOfACatalogueRunIsTheLibrarysAndOpeningAsksNothing)
{
    for (const char* name : {"Section_Library.mvl", "STEEL.TVS", "MatBib.tvm"})
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/" + name, Folder.Path + "/" + name);
    const std::string oldLibrary = MaterialLibraryFileName;
    MaterialLibraryFileName = Folder.Path + "/MatBib.tvm";
    struct TRestore {
        const std::string& Old;
        ~TRestore() { MaterialLibraryFileName = Old; }
    } restore{oldLibrary};
    Tq7_HalbekStaalAnalyseDlg dlg;
    QStringList offered;
    for (int i = 0; i < dlg.ComboBox1->count(); ++i)
        offered << dlg.ComboBox1->itemText(i);
    ASSERT_TRUE(offered.contains("IPE (section_library.mvl)"));
    dlg.ComboBox1->setCurrentIndex(static_cast<int>(offered.indexOf("IPE (section_library.mvl)")));
    dlg.RadioButton3->setChecked(true);
    dlg.Label10->setChecked(false);
    dlg.Button4->click();
    ASSERT_NE(SectionName(1), "?");
    Messages.Clear();
    ReconcileModelMaterials();
    EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryValues))
        << (Messages.Shown.empty() ? "" : Messages.Shown.front().Text);
}

TEST_F(SteelDialogTest, WithoutIniBerekenAtOnceLeavesTheDialogOpenAndTheModelAsItWas)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 3, 1}});
    Tq7_HalbekStaalAnalyseDlg dlg;
    dlg.show();
    EXPECT_TRUE(dlg.RadioButton3->isChecked());
    EXPECT_TRUE(dlg.RadioButton4->isChecked());
    EXPECT_TRUE(dlg.RadioZC->isChecked());
    EXPECT_TRUE(dlg.Label10->isChecked());
    EXPECT_EQ(dlg.Edit4->text(), "200");
    EXPECT_FALSE(dlg.RadioButton1->isEnabled()); // bars without a section
    Shot(dlg, "steel-design-dialog");
    const std::vector<uint8_t> loads = LoadBytes();
    dlg.Button4->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), 0);
    // Not a beep alone: the message says what is missing and where to choose it.
    ASSERT_TRUE(Messages.WasShown(33854));
    EXPECT_EQ(Messages.Shown.back().Text,
              "No section class has been chosen for \"Alle staven van dezelfde profielklasse\" yet: choose one in "
              "the list.");
    dlg.RadioButton2->setChecked(true);
    Messages.Clear();
    dlg.Button4->click();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_TRUE(Messages.WasShown(33853));
    EXPECT_EQ(Messages.Shown.back().Text,
              "No section has been chosen for \"Voor alle staven profiel\" yet: choose one with \"Kies profiel\".");
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(SectionName(1), "?");
    EXPECT_EQ(LoadBytes(), loads);
}

// The fabrication list offers the kinds in the order the run stores them: item k is kind k, named by the
// kind's own text (rolled 10071, cold-formed 10073, welded 10072), so "welded" gives the welded curves.
TEST_F(SteelDialogTest, TheFabricationListIsInTheOrderOfTheKindsStored)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 3, 1}});
    Tq7_HalbekStaalAnalyseDlg dlg;
    ASSERT_EQ(dlg.ComboBox2->count(), 3);
    const int texts[3] = {10071, 10073, 10072};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dlg.ComboBox2->itemText(k).toStdString(), GetLanguageText(0, texts[k], CurrentLanguage)) << k;
    dlg.show();
    dlg.ComboBox2->setCurrentIndex(2);
    Shot(dlg, "steel-design-dialog-welded");
}

TEST_F(SteelDialogTest, ABadLimitIsRefusedAndClosingKeepsTheStoredLimit)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 3, 1}});
    {
        TIniFile ini(PreferenceFolder + "Halbek.ini");
        ini.WriteInteger("Analysis Steel", "Doorbuiging", 300);
    }
    {
        Tq7_HalbekStaalAnalyseDlg dlg;
        dlg.show();
        EXPECT_EQ(dlg.Edit4->objectName(), "Edit2");
        dlg.ComboBox1->setCurrentIndex(0);
        for (const char* bad : {"abc", "0", "2.5"}) {
            SCOPED_TRACE(bad);
            Messages.Clear();
            dlg.Edit4->setText(bad);
            dlg.Button4->click();
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_TRUE(Calls.empty());
            ASSERT_TRUE(Messages.WasShown(33860));
            EXPECT_EQ(Messages.Shown.back().Text, "Maximale relatieve doorbuiging 1 / " + std::string(bad) +
                                                      ": the limit must be a whole number of at least 1.");
        }
        dlg.Button3->click();
    }
    EXPECT_EQ(IniValue("Doorbuiging"), "300");
    EXPECT_EQ(IniValue("ClassName"), "K");
    EXPECT_EQ(IniValue("Mode"), "3");
}

TEST_F(SteelDialogTest, RoundsThatAlternateStopAtTheRepeatWithTheBetterPassingRound)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 5, 1}});
    int rounds = 0;
    // The optimiser's stand-in gives every bar "K 1" and "K 2" in turn.
    Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound([&rounds](bool, bool, bool) {
        TSektieBibliotheek library(CurrentLanguage);
        library.SetFileName(ProgramFolder() + "a.mvl");
        library.LoadFromFile(true);
        const TFixedSectionRecord record = library.GetSection(1, rounds % 2 == 0 ? 1 : 2)->ToFixedRecord();
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Section = record;
        ++rounds;
        return true;
    });
    Tq7_HalbekStaalAnalyseDlg dlg;
    CalculateTheFirstClass(dlg);
    // Start "K 2" (of five, 1.10), then "K 1" (0.95), "K 2" again: a repeat. "K 1" is the one that passes.
    EXPECT_EQ(rounds, 2);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(SectionName(b), "K 1");
    EXPECT_EQ(Calls.back(), "summary");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The optimiser's status reports in the run's progress dialog from the first round on, and each round's
// check phase names both what ended and what starts.
TEST_F(SteelDialogTest, TheOptimiserReportsInTheRunsProgressDialog)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 5, 1}});
    struct TRecordingStatus : TOptimisationStatusState {
        void AttachToAnalysisDialog(ICalculationDialog* Dialog) override { Attached.push_back(Dialog); }
        std::vector<ICalculationDialog*> Attached;
    } status;
    IOptimisationStatus* const kept = SetOptimisationStatus(&status);
    std::vector<ICalculationDialog*> dialogs;
    std::vector<std::pair<int, std::string>> phases;
    struct TLog : TWorkflowProgressLog {
        std::vector<std::pair<int, std::string>>* Out = nullptr;
        ~TLog() override { *Out = Phases; }
    };
    const TWorkflowProgressFactory keptFactory = SetWorkflowProgressFactory([&dialogs, &phases] {
        auto log = std::make_unique<TLog>();
        log->Out = &phases;
        dialogs.push_back(&log->Dialog());
        return std::unique_ptr<IWorkflowProgress>(std::move(log));
    });
    int rounds = 0;
    std::vector<size_t> attachedBefore;
    Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound([&](bool, bool, bool) {
        attachedBefore.push_back(status.Attached.size());
        ++rounds;
        return true;
    });
    {
        Tq7_HalbekStaalAnalyseDlg dlg;
        CalculateTheFirstClass(dlg);
    }
    SetWorkflowProgressFactory(keptFactory);
    SetOptimisationStatus(kept);
    // The sections stand still: the history ends the rounds at the first repeat.
    ASSERT_GE(rounds, 1);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_EQ(attachedBefore.size(), static_cast<size_t>(rounds));
    EXPECT_EQ(attachedBefore[0], 1u) << "attached before the optimiser's first pass";
    for (ICalculationDialog* d : status.Attached)
        EXPECT_EQ(d, dialogs.front());
    const std::string checks = MainTextOr(590, "Na optimalisatie :") + " " + MainTextOr(296, "Controle van de staven");
    EXPECT_EQ(std::count(phases.begin(), phases.end(), std::pair<int, std::string>{95, checks}), rounds);
}

// A progress dialog whose stop flag holds: the optimiser writes into it while its rounds run.
class TStoppableProgress : public TWorkflowProgressLog {
public:
    explicit TStoppableProgress(std::vector<std::string>& Log) : FLog(Log) {}
    bool CheckStop() override { return Going; }
    void SetStop(bool Continue) override { Going = Continue; }
    void SetBarProgress(int Position, const std::string& Text) override
    {
        FLog.push_back(std::to_string(Position) + " " + Text);
    }
    bool Going = true;

private:
    std::vector<std::string>& FLog;
};

// The optimiser's status, attached or on its own.
class TRecordingStatus : public TOptimisationStatusState {
public:
    void AttachToAnalysisDialog(ICalculationDialog* Dialog) override { Attached = Dialog; }
    void DetachFromAnalysisDialog() override { Attached = nullptr; }
    bool IsAttached() const override { return Attached != nullptr; }
    void SetStopped(bool Value) override
    {
        if (Attached)
            Attached->SetStop(!Value);
        else
            Stopped = Value;
    }
    bool IsStopped() override { return Attached ? !Attached->CheckStop() : Stopped; }
    void SetText(const std::string& Value) override
    {
        if (Attached)
            Attached->SetBarProgress(-1, OptimisationStatusText(Value));
        else
            TOptimisationStatusState::SetText(Value);
    }
    ICalculationDialog* Attached = nullptr;
};

TEST_F(SteelDialogTest, TheRoundsReportIntoTheRunsProgressDialogAndAStopThereEndsOnlyTheRounds)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 5, 1}});
    std::vector<std::string> barLines;
    TStoppableProgress* progress = nullptr;
    SetWorkflowProgressFactory([&] {
        auto p = std::make_unique<TStoppableProgress>(barLines);
        progress = p.get();
        return p;
    });
    TRecordingStatus status;
    IOptimisationStatus* const old = SetOptimisationStatus(&status);
    struct TRestore {
        IOptimisationStatus* Old;
        ~TRestore() { SetOptimisationStatus(Old); }
    } restore{old};
    std::vector<bool> attachedInRound;
    bool goingAtChecks = false;
    TDesignWorkflowServices s = DesignWorkflowServices();
    const auto checks = s.CalculateSteelAndTimber;
    s.CalculateSteelAndTimber = [&](IDesignRunProgress& P) {
        goingAtChecks = progress && progress->Going;
        checks(P);
    };
    SetDesignWorkflowServices(s);
    Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound([&](bool, bool, bool) {
        IOptimisationStatus& st = OptimisationStatus();
        attachedInRound.push_back(st.IsAttached() && status.Attached == &progress->Dialog());
        st.SetText("INF %");
        // A section search that finds no next section stops the optimiser.
        st.SetStopped(true);
        EXPECT_TRUE(st.IsStopped());
        return false;
    });
    Tq7_HalbekStaalAnalyseDlg dlg;
    CalculateTheFirstClass(dlg);
    ASSERT_EQ(attachedInRound, std::vector<bool>{true});
    EXPECT_EQ(barLines, std::vector<std::string>{"-1 1000 %"});
    // The checks after the round run with the dialog going again; the status is back on its own window.
    EXPECT_TRUE(goingAtChecks);
    EXPECT_FALSE(status.IsAttached());
    EXPECT_EQ(Calls.back(), "summary");
}

TEST_F(SteelDialogTest, ARepeatingStructureGetsItsLoadsBackAfterAFailedAnalysis)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 3, 1}});
    Geometry().StructureKind = RepeatingStructure;
    Geometry().RepeatSpacing = 5.0;
    const std::vector<uint8_t> loads = LoadBytes();
    AnalysisGivesResults = false;
    Tq7_HalbekStaalAnalyseDlg dlg;
    dlg.SetStructureKind(RepeatingStructure);
    dlg.ComboBox1->setCurrentIndex(0);
    dlg.show();
    Shot(dlg, "steel-design-dialog-repeating");
    dlg.Button4->click();
    EXPECT_EQ(LoadBytes(), loads);
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "analysis"), 1);
    EXPECT_EQ(SectionName(1), "K 1"); // of three, the first: the sections stay assigned
}

// "Voor alle staven profiel" with the two columns selected gives the chosen section to the columns alone:
// the beam, without a section and not selected, keeps having none.
// The section chosen for "all bars" is what the dialog offers at its next opening, also after a run in
// class mode, whose start section (and every section the optimiser tried) is the run's, not the choice.
TEST_F(SteelDialogTest, TheNextOpeningOffersTheSectionTheEngineerChose)
{
    WriteLibrary(Folder.Path, "a.mvl", {{"K", 3, 1}});
    const std::string library = Folder.Path + "a.mvl";
    // The optimiser's stand-in tries "K 1" (which passes) on every bar.
    Tq7_HalbekStaalAnalyseDlg::SetOptimiseRound([library](bool, bool, bool) {
        TSektieBibliotheek sections(CurrentLanguage);
        sections.SetFileName(library);
        sections.LoadFromFile(true);
        const TFixedSectionRecord record = sections.GetSection(1, 1)->ToFixedRecord();
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Section = record;
        return true;
    });
    Tq7_HalbekStaalAnalyseDlg::SetChooseSection([library](std::unique_ptr<TSectie>& Section) {
        Section = SteelSection("K", "K 3", 300);
        Section->SetLibraryName(library);
        return 1;
    });
    struct TForget {
        ~TForget() { Tq7_HalbekStaalAnalyseDlg::SetChooseSection({}); }
    } forget;
    {
        Tq7_HalbekStaalAnalyseDlg dlg;
        dlg.Button1->click(); // "Kies profiel": K 3
        const QString chosen = dlg.Button1->text();
        ASSERT_TRUE(chosen.endsWith("K 3")) << chosen.toStdString();
        dlg.RadioButton3->setChecked(true);
        CalculateTheFirstClass(dlg); // then the class run, which starts at K 2 and keeps K 1
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(SectionName(1), "K 1");
        EXPECT_EQ(dlg.Button1->text(), chosen) << "the run changed the choice shown";
    }
    EXPECT_EQ(IniValue("ProfileN1"), "K");
    EXPECT_EQ(IniValue("ProfileN2"), "K 3");
    EXPECT_EQ(IniValue("ProfileBibName"), library);
    Tq7_HalbekStaalAnalyseDlg again;
    EXPECT_TRUE(again.Button1->text().endsWith("K 3")) << again.Button1->text().toStdString();
}

TEST_F(SteelDialogTest, TheChosenSectionGoesToTheSelectedBarsOnly)
{
    BarTable[1]->Selected[0] = 1;
    BarTable[3]->Selected[0] = 1;
    Tq7_HalbekStaalAnalyseDlg::SetChooseSection([](std::unique_ptr<TSectie>& Section) {
        Section = SteelSection("HEA", "HEA 200", 36.92e6);
        return 1;
    });
    struct TForget {
        ~TForget() { Tq7_HalbekStaalAnalyseDlg::SetChooseSection({}); }
    } forget;
    Tq7_HalbekStaalAnalyseDlg dlg;
    dlg.Button1->click(); // "Kies profiel"
    EXPECT_TRUE(dlg.RadioButton2->isChecked());
    dlg.Button4->click(); // "Bereken"
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(SectionName(1), "HEA 200");
    EXPECT_EQ(SectionName(3), "HEA 200");
    EXPECT_EQ(SectionName(2), "?");
    EXPECT_EQ(BarTable[2]->Selected[0], 0);
}

} // namespace veltrik::test

namespace veltrik::test {

// "Current sections" checks the bars in their own grade and fabrication kind: the lists open on what the
// bars in scope share (not the grade of the last run), and a list left as it opened leaves the bars'
// own, also where they differ; a grade or kind the engineer picks goes to every bar in scope.
TEST_F(SteelDialogTest, CurrentSectionsKeepTheBarsGradeUnlessTheEngineerPicksOne)
{
    // The grades as the preferences install them: the list offers only rows that name a grade.
    struct TGrades {
        TSteelGradeRecord Kept[SteelGradeCount];
        TGrades()
        {
            std::copy(std::begin(SteelGradeTable), std::end(SteelGradeTable), std::begin(Kept));
            const char* names[SteelGradeCount] = {"S235", "S275", "S355", "S275 N", "S355 N"};
            for (int i = 0; i < SteelGradeCount; ++i)
                FillSteelGradeRecord(names[i], SteelGradeTable[i], 235, 360, 215, 340);
        }
        ~TGrades() { std::copy(std::begin(Kept), std::end(Kept), std::begin(SteelGradeTable)); }
    } grades;
    const auto grade = [](int32_t Bar) {
        return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes, R::kSteelGrade);
    };
    const auto fabrication = [](int32_t Bar) {
        return Real48ToDouble(byteimage::GetReal48(BarTable[Bar]->Section.Bytes, R::kProperties + 6 * 10));
    };
    const struct {
        const char* Case;
        int16_t Grades[3];       // of bars 1 .. 3, 1-based
        int PickGrade;           // list index, -1: untouched
        int PickFabrication;     // list index, -1: untouched
        int ShownGrade;          // the list as it opens
        int16_t After[3];        // the grades after the run
        double FabricationAfter; // of every bar
    } cases[] = {
        {"one grade, untouched", {2, 2, 2}, -1, -1, 1, {2, 2, 2}, 1},
        {"two grades, untouched", {2, 3, 2}, -1, -1, 0, {2, 3, 2}, 1},
        {"a grade picked", {2, 3, 2}, 2, -1, 0, {3, 3, 3}, 1},
        {"a fabrication picked", {2, 3, 2}, -1, 0, 0, {2, 3, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        {
            TIniFile ini(PreferenceFolder + "Halbek.ini");
            ini.WriteInteger("Analysis Steel", "IndexStaal", 0); // the last run's grade: the first
            ini.WriteInteger("Analysis Steel", "Index2", 0);
        }
        for (int32_t b = 1; b <= BarCount; ++b) {
            auto& bytes = BarTable[b]->Section.Bytes;
            byteimage::PutShortString(bytes, R::kGroupName, R::kGroupNameLength, "HEA");
            byteimage::PutShortString(bytes, R::kName, R::kNameLength, "HEA 200");
            byteimage::Put(bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
            byteimage::Put(bytes, R::kSteelGrade, b <= 3 ? c.Grades[b - 1] : int16_t{2});
            byteimage::PutReal48(bytes, R::kProperties + 6 * 10, DoubleToReal48(1));
        }
        Tq7_HalbekStaalAnalyseDlg dlg;
        ASSERT_TRUE(dlg.RadioButton1->isChecked());
        EXPECT_EQ(dlg.ComboBoxStaalkwal->currentIndex(), c.ShownGrade);
        EXPECT_EQ(dlg.ComboBox2->currentIndex(), 1);
        if (c.PickGrade >= 0)
            dlg.ComboBoxStaalkwal->setCurrentIndex(c.PickGrade);
        if (c.PickFabrication >= 0)
            dlg.ComboBox2->setCurrentIndex(c.PickFabrication);
        dlg.Label10->setChecked(false);
        dlg.Button4->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);
        for (int32_t b = 1; b <= 3 && b <= BarCount; ++b) {
            EXPECT_EQ(grade(b), c.After[b - 1]) << "bar " << b;
            EXPECT_EQ(fabrication(b), c.FabricationAfter) << "bar " << b;
        }
    }
}

} // namespace veltrik::test
