// The timber design dialog: the optimiser rounds and what stops them, the design categories on every
// exit, the strength class and kmod, the rectangles' trial size and range, the ini keys and the cases
// where "Bereken" closes without a run.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "SectionLibraryFixtures.h"
#include "WorkflowDialogFixture.h"
#include "codes/OptimisationStatus.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "files/LibraryCommands.h"
#include "files/ModelMaterials.h"
#include "library/LibraryFiles.h"
#include "platform/Folders.h"
#include "model/ModelBlockSettings.h"
#include "model/TimberClasses.h"
#include "platform/TIniFile.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

void SetText(QLineEdit* Edit, double Mm)
{
    Edit->setText(QString::fromStdString(FormatQuantity(10030, Mm)));
}

std::string SectionName(int32_t Bar)
{
    return byteimage::GetShortString(BarTable[Bar]->Section.Bytes, R::kName, R::kNameLength);
}

// The material record a bar's section holds.
TFixedMaterialRecord BarMaterial(int32_t Bar)
{
    TFixedMaterialRecord m;
    std::copy_n(BarTable[Bar]->Section.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, m.Bytes.begin());
    return m;
}

// The shipped material library copied into Folder and used while the object lives.
class TShippedMaterialLibrary {
public:
    explicit TShippedMaterialLibrary(const std::string& Folder) : FOld(MaterialLibraryFileName)
    {
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", Folder + "/MatBib.tvm");
        MaterialLibraryFileName = Folder + "/MatBib.tvm";
    }
    ~TShippedMaterialLibrary() { MaterialLibraryFileName = FOld; }
    TShippedMaterialLibrary(const TShippedMaterialLibrary&) = delete;
    TShippedMaterialLibrary& operator=(const TShippedMaterialLibrary&) = delete;

private:
    std::string FOld;
};

class TimberDialogTest : public StubbedWorkflowFixture {
protected:
    void SetUp() override
    {
        StubbedWorkflowFixture::SetUp();
        FTimber = MemberDesignSettings.Timber;
        TTimberDesignServices t;
        t.NewOptimisationHistory = [this] {
            return [this] {
                ++HistoryCalls;
                return HistoryCalls >= StopAtHistoryCall;
            };
        };
        t.Optimise = [this](const TTimberDesignServices::TOptimiseCall& Call) {
            Calls.push_back("optimise");
            LastCall = Call;
            for (int32_t b = 1; b <= BarCount; ++b)
                CategoriesSeen.push_back(BarTable[b]->DesignType);
            if (OptimiseThrows)
                throw std::runtime_error("optimiser failed");
            const bool changed = Changes > 0;
            --Changes;
            return changed;
        };
        FOld = SetTimberDesignServices(t);
        for (int32_t b = 1; b <= BarCount; ++b) {
            byteimage::Put(BarTable[b]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{3});
            BarTable[b]->DesignType = 10 + b;
            BarTable[b]->MemberNumber = b == 3 ? 2 : 1;
        }
    }
    void TearDown() override
    {
        SetTimberDesignServices(FOld);
        MemberDesignSettings.Timber = FTimber;
        StubbedWorkflowFixture::TearDown();
    }
    // Page 1, varied height 100 x (200..400 by 50), no deflection step.
    static void Rectangles(Tq7_HalbekHoutAnalyseDlg& Dlg)
    {
        Dlg.PageIndex1->setCurrentIndex(1);
        Dlg.RadioButton7->setChecked(true);
        SetText(Dlg.Edit1, 100);
        SetText(Dlg.Edit2, 200);
        SetText(Dlg.Edit3, 400);
        SetText(Dlg.Edit7, 50);
        Dlg.Label10->setChecked(false);
    }

    int HistoryCalls = 0;
    int StopAtHistoryCall = 1000;
    int Changes = 0;
    bool OptimiseThrows = false;
    TTimberDesignServices::TOptimiseCall LastCall;
    std::vector<int32_t> CategoriesSeen;

private:
    TTimberDesignServices FOld;
    std::array<double, 8> FTimber{};
};

} // namespace

// The classes come from the libraries where the engineer keeps the current one, so a group added to it is
// offered; a run on a class walks that class's library, and the current library stays the current one.
TEST_F(TimberDialogTest, AClassOfTheCurrentLibraryIsOfferedAndTheLibraryStaysCurrent)
{
    TTempFolder user, program;
    const std::string current = user.File("steel.tvs");
    WriteFixtureLibrary(current, {{"IPE", "IPE 200"}, {"W", "W100x200", 3}, {"W", "W100x220", 3}});
    WriteFixtureLibrary(program.File("Section_Library.mvl"), {{"GL24h", "100x300", 3}});
    const std::string oldProgram = ProgramFolder();
    SetProgramFolder(program.Path);
    SectionLibraryFileName = current;
    Changes = 0;
    std::string walked, currentDuringRun;
    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        EXPECT_EQ(dlg.ComboBox1->count(), 1);
        ASSERT_GE(dlg.ComboBox1->count(), 1);
        EXPECT_EQ(dlg.ComboBox1->itemText(0).toStdString(), "W");
        TTimberDesignServices t = TimberDesignServices();
        auto optimise = t.Optimise;
        t.Optimise = [&](const TTimberDesignServices::TOptimiseCall& Call) {
            walked = OptimiserSectionLibrary();
            currentDuringRun = SectionLibraryFileName;
            return optimise(Call);
        };
        const TTimberDesignServices before = SetTimberDesignServices(t);
        dlg.PageIndex1->setCurrentIndex(0);
        dlg.RadioButton3->setChecked(true);
        dlg.ComboBox1->setCurrentIndex(0);
        dlg.Button4->click();
        SetTimberDesignServices(before);
        // The trial section of a class of two: the middle one, number 2 div 2 + 1.
        EXPECT_EQ(SectionName(1), "W100x220");
    }
    EXPECT_EQ(walked, current);
    EXPECT_EQ(currentDuringRun, current);
    EXPECT_EQ(SectionLibraryFileName, current);
    // After the dialog the optimiser walks the current library again.
    EXPECT_EQ(OptimiserSectionLibrary(), current);
    SetProgramFolder(oldProgram);
    SectionLibraryFileName.clear();
}

TEST_F(TimberDialogTest, RoundsStopWhenNothingChanges)
{
    Changes = 2; // two rounds change, the third does not
    Tq7_HalbekHoutAnalyseDlg dlg;
    Rectangles(dlg);
    dlg.Button4->click();
    EXPECT_EQ(Count("optimise"), 3);
    EXPECT_EQ(Count("analysis"), 2 + 3);
    EXPECT_EQ(Count("steel and timber"), 1 + 3);
    EXPECT_EQ(HistoryCalls, 1 + 2) << "once before the rounds, then after every round that changed";
    EXPECT_EQ(UndoActionCode, kUndoDesignSizing);
    EXPECT_EQ(SectionName(1), "100x300") << "the trial rectangle, renamed after the rounds";
    // During the rounds the design categories held the member numbers; afterwards they are back.
    EXPECT_EQ(CategoriesSeen[0], 1);
    EXPECT_EQ(CategoriesSeen[2], 2);
    EXPECT_EQ(BarTable[1]->DesignType, 11);
    EXPECT_EQ(BarTable[3]->DesignType, 13);
    EXPECT_TRUE(LastCall.Rectangle);
    EXPECT_EQ(LastCall.VariedDimension, 2);
    EXPECT_DOUBLE_EQ(LastCall.Target, 1.0);
}

// The optimiser's status reports in the run's progress dialog from the first round on.
TEST_F(TimberDialogTest, TheOptimiserReportsInTheRunsProgressDialog)
{
    struct TRecordingStatus : TOptimisationStatusState {
        void AttachToAnalysisDialog(ICalculationDialog* Dialog) override { Attached.push_back(Dialog); }
        std::vector<ICalculationDialog*> Attached;
    } status;
    IOptimisationStatus* const kept = SetOptimisationStatus(&status);
    Changes = 1; // the first round changes, the second does not
    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        Rectangles(dlg);
        dlg.Button4->click();
    }
    SetOptimisationStatus(kept);
    EXPECT_EQ(Count("optimise"), 2);
    ASSERT_EQ(status.Attached.size(), 2u);
    EXPECT_NE(status.Attached[0], nullptr);
    EXPECT_EQ(status.Attached[0], status.Attached[1]);
}

TEST_F(TimberDialogTest, RoundsStopOnTheRepeatGuard)
{
    Changes = 100; // every round changes
    StopAtHistoryCall = 3;
    Tq7_HalbekHoutAnalyseDlg dlg;
    Rectangles(dlg);
    dlg.Button4->click();
    EXPECT_EQ(Count("optimise"), 2);
}

TEST_F(TimberDialogTest, AHistoryThatStopsAtOnceRunsNoRound)
{
    StopAtHistoryCall = 1;
    Tq7_HalbekHoutAnalyseDlg dlg;
    Rectangles(dlg);
    dlg.Button4->click();
    EXPECT_EQ(Count("optimise"), 0);
    EXPECT_EQ(Count("analysis"), 2);
}

TEST_F(TimberDialogTest, AThrowingOptimiserLeavesTheDesignCategories)
{
    OptimiseThrows = true;
    Tq7_HalbekHoutAnalyseDlg dlg;
    Rectangles(dlg);
    dlg.Button4->click();
    EXPECT_EQ(Count("optimise"), 1);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(BarTable[b]->DesignType, 10 + b) << b;
    EXPECT_TRUE(Messages.TextWasShown("optimiser failed"));
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(TimberDialogTest, CustomValuesSurviveAndAClassLoadsItsValues)
{
    MemberDesignSettings.Timber = {0.8, 1.3, 14.5, 21.5, 24.5, 4.0, 1.15e7, 7.2e5};
    const std::array<double, 8> custom = MemberDesignSettings.Timber;
    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        EXPECT_EQ(dlg.ComboBoxStaalkwal->currentIndex(), -1) << "no built-in class matches";
        EXPECT_EQ(dlg.ID_8->text(), "0.8");
        dlg.ID_8->setText("0,6");
        dlg.RadioButton1->setChecked(true);
        dlg.Button4->click();
    }
    EXPECT_EQ(MemberDesignSettings.Timber[6], custom[6]);
    EXPECT_EQ(MemberDesignSettings.Timber[4], custom[4]);
    EXPECT_EQ(MemberDesignSettings.Timber[0], 0.6) << "kmod read with the comma";

    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        dlg.ComboBoxStaalkwal->setCurrentIndex(4); // C24
        dlg.RadioButton1->setChecked(true);
        dlg.Button4->click();
    }
    THoutKarakteristieken now;
    EXPECT_EQ(FindTimberClass(now), 4);
    EXPECT_EQ(now.Name, "C24");
    {
        SCOPED_TRACE("C14 is class 0, told from no match by its values");
        LoadTimberClass(0);
        Tq7_HalbekHoutAnalyseDlg dlg;
        EXPECT_EQ(dlg.ComboBoxStaalkwal->currentText(), "C14");
    }
}

// The material a run gives the bars carries the values the material library gives its name, so that the
// project opens again without a question about its materials: C24 weighs 420 kg/m3 x 9.80665 N/kg =
// 4.11879 kN/m3 in the shipped library (a fixed table would give 4.2), also with no class chosen.
TEST_F(TimberDialogTest, TheBarsMaterialTakesTheLibrarysUnitWeightOfItsName)
{
    const TShippedMaterialLibrary library(Folder.Path);
    const auto unitWeight = [&](int32_t Bar) {
        return Real48ToDouble(byteimage::GetReal48(BarMaterial(Bar).Bytes, TFixedMaterialRecord::kValues + 12));
    };
    const auto name = [&](int32_t Bar) {
        return byteimage::GetShortString(BarMaterial(Bar).Bytes, TFixedMaterialRecord::kName,
                                         TFixedMaterialRecord::kNameLength);
    };
    {
        SCOPED_TRACE("strength class C24");
        Tq7_HalbekHoutAnalyseDlg dlg;
        Rectangles(dlg);
        dlg.ComboBoxStaalkwal->setCurrentIndex(4);
        dlg.Button4->click();
        EXPECT_EQ(name(1), "C24");
        EXPECT_NEAR(unitWeight(1), 4.11879, 1e-5);
        // What an opening of the saved project does with the bars' materials: nothing is asked.
        Messages.Clear();
        ReconcileModelMaterials();
        EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryValues))
            << (Messages.Shown.empty() ? "" : Messages.Shown.front().Text);
    }
    {
        SCOPED_TRACE("a class of timber sections of the shipped catalogue, strength class C24");
        for (const char* file : {"Section_Library.mvl", "STEEL.TVS"})
            std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/" + file, Folder.Path + "/" + file);
        Tq7_HalbekHoutAnalyseDlg dlg;
        dlg.PageIndex1->setCurrentIndex(0);
        dlg.ComboBoxStaalkwal->setCurrentIndex(4);
        QStringList offered;
        for (int i = 0; i < dlg.ComboBox1->count(); ++i)
            offered << dlg.ComboBox1->itemText(i);
        ASSERT_FALSE(offered.isEmpty());
        dlg.ComboBox1->setCurrentIndex(0);
        dlg.RadioButton3->setChecked(true);
        dlg.Label10->setChecked(false);
        dlg.Button4->click();
        TFixedMaterialRecord listed;
        ASSERT_TRUE(LibraryMaterialNamed(3, name(1), listed)) << name(1) << " of " << offered.join(", ").toStdString();
        EXPECT_TRUE(BarMaterial(1) == listed) << "the library's material of that name, as it stands";
        Messages.Clear();
        ReconcileModelMaterials();
        EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryValues))
            << (Messages.Shown.empty() ? "" : Messages.Shown.front().Text);
    }
    {
        SCOPED_TRACE("no strength class: custom values in force");
        MemberDesignSettings.Timber = {0.8, 1.3, 14.5, 21.5, 24.5, 4.0, 1.15e7, 7.2e5};
        Tq7_HalbekHoutAnalyseDlg dlg;
        ASSERT_EQ(dlg.ComboBoxStaalkwal->currentIndex(), -1);
        Rectangles(dlg);
        dlg.Button4->click();
        TFixedMaterialRecord listed;
        ASSERT_TRUE(LibraryMaterialNamed(3, name(1), listed)) << name(1);
        EXPECT_EQ(unitWeight(1),
                  Real48ToDouble(byteimage::GetReal48(listed.Bytes, TFixedMaterialRecord::kValues + 12)));
        EXPECT_NE(unitWeight(1), 3.7);
    }
}

// "Current sections" with a strength class chosen: every timber bar becomes of that class whole, as the
// material library lists it (name, E, density: the check, the report and the estimate read the name, the
// analysis E, the self weight the density), and the project opens again without a question; with no class
// chosen (custom values) every bar keeps its own material byte for byte.
TEST_F(TimberDialogTest, CurrentSectionsGiveTheChosenClassWhole)
{
    const TShippedMaterialLibrary library(Folder.Path);
    TFixedMaterialRecord c24, c16;
    ASSERT_TRUE(LibraryMaterialNamed(3, "C24", c24));
    ASSERT_TRUE(LibraryMaterialNamed(3, "C16", c16));
    const auto makeC24 = [&] {
        for (int32_t b = 1; b <= BarCount; ++b) {
            auto& bytes = BarTable[b]->Section.Bytes;
            byteimage::PutShortString(bytes, R::kGroupName, R::kGroupNameLength, "@P@");
            byteimage::PutShortString(bytes, R::kName, R::kNameLength, "200x500");
            std::copy(c24.Bytes.begin(), c24.Bytes.end(), bytes.begin() + R::kMaterial);
        }
    };
    {
        SCOPED_TRACE("C16 chosen");
        makeC24();
        Tq7_HalbekHoutAnalyseDlg dlg;
        dlg.PageIndex1->setCurrentIndex(0);
        ASSERT_TRUE(dlg.RadioButton1->isEnabled());
        dlg.RadioButton1->setChecked(true);
        dlg.ComboBoxStaalkwal->setCurrentIndex(1); // C16
        dlg.Label10->setChecked(false);
        dlg.Button4->click();
        for (int32_t b = 1; b <= BarCount; ++b) {
            EXPECT_TRUE(BarMaterial(b) == c16) << "bar " << b << ": "
                                            << byteimage::GetShortString(BarMaterial(b).Bytes, TFixedMaterialRecord::kName,
                                                                         TFixedMaterialRecord::kNameLength);
            EXPECT_EQ(SectionName(b), "200x500") << "the section stays";
        }
        Messages.Clear();
        ReconcileModelMaterials();
        EXPECT_FALSE(Messages.WasShown(kMsgTakeLibraryValues))
            << (Messages.Shown.empty() ? "" : Messages.Shown.front().Text);
    }
    {
        SCOPED_TRACE("no class: custom values in force");
        makeC24();
        MemberDesignSettings.Timber = {0.8, 1.3, 14.5, 21.5, 24.5, 4.0, 1.15e7, 7.2e5};
        std::vector<TFixedSectionRecord> before;
        for (int32_t b = 1; b <= BarCount; ++b)
            before.push_back(BarTable[b]->Section);
        Tq7_HalbekHoutAnalyseDlg dlg;
        ASSERT_EQ(dlg.ComboBoxStaalkwal->currentIndex(), -1);
        dlg.PageIndex1->setCurrentIndex(0);
        dlg.RadioButton1->setChecked(true);
        dlg.Label10->setChecked(false);
        dlg.Button4->click();
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_TRUE(BarTable[b]->Section == before[static_cast<size_t>(b - 1)]) << "bar " << b;
    }
}

TEST_F(TimberDialogTest, ReversedRangeTrialBelowTheMinimumAndTheRangeAsTyped)
{
    Changes = 0;
    Tq7_HalbekHoutAnalyseDlg dlg;
    Rectangles(dlg);
    SetText(dlg.Edit2, 400);
    SetText(dlg.Edit3, 200);
    dlg.Button4->click();
    // Not swapped: 400 + 50 x (Round(-4) div 2) = 300, below the minimum typed.
    EXPECT_EQ(SectionName(1), "100x300");
    EXPECT_EQ(LastCall.Minimum, 400);
    EXPECT_EQ(LastCall.Maximum, 200);
}

TEST_F(TimberDialogTest, NothingToDesignWithClosesTheDialog)
{
    Tq7_HalbekHoutAnalyseDlg dlg;
    dlg.PageIndex1->setCurrentIndex(0);
    dlg.RadioButton3->setChecked(true);
    dlg.ComboBox1->setCurrentIndex(-1);
    dlg.Button4->click();
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);

    Tq7_HalbekHoutAnalyseDlg second;
    second.PageIndex1->setCurrentIndex(0);
    second.RadioButton2->setChecked(true); // no section chosen
    second.Button4->click();
    EXPECT_TRUE(Calls.empty());
}

TEST_F(TimberDialogTest, IniKeys)
{
    {
        Tq7_HalbekHoutAnalyseDlg dlg;
        EXPECT_TRUE(dlg.RadioZC->isChecked()) << "ZCOrQP defaults to true here";
        EXPECT_TRUE(dlg.RadioButton5->isChecked());
        Rectangles(dlg);
        dlg.RadioButton8->setChecked(true);
        SetText(dlg.Edit7, 25);
        dlg.ComboBoxStaalkwal->setCurrentIndex(17);
        dlg.reject();
    }
    TIniFile ini(PreferenceFolder + ProgramIniName);
    EXPECT_EQ(ini.ReadInteger("Analysis Timber", "Mode", 0), 8);
    EXPECT_EQ(ini.ReadFloat("Analysis Timber", "Dimension4", 0), 25);
    EXPECT_EQ(ini.ReadInteger("Analysis Timber", "TimberIndex", 0), 17);
    EXPECT_FALSE(ini.ValueExists("Analysis Timber", "ClassName"));
    EXPECT_FALSE(ini.ValueExists("Analysis Timber", "ProfileN1"));
    {
        SCOPED_TRACE("the mode is read while not every bar is real and of timber");
        byteimage::Put(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
        Tq7_HalbekHoutAnalyseDlg dlg;
        EXPECT_EQ(dlg.PageIndex1->currentIndex(), 1);
        EXPECT_TRUE(dlg.RadioButton8->isChecked());
        EXPECT_EQ(dlg.Label5->text(), "H =");
    }
}

} // namespace veltrik::test
