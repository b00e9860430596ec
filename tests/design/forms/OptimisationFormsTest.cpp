// The optimisation wizard, its confirmation and the utilisation histogram.

#include "../DesignFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdlib>

#include "ModalDialogWait.h"
#include "analysis/ResultWorkArrays.h"
#include "base/Real48.h"
#include "codes/OptimisationParameters.h"
#include "codes/TCheckNorm.h"
#include "codes/TEC3Norm.h"
#include "design/forms/TBevestigingOptimalisatieForm.h"
#include "design/forms/TGrafiekForm.h"
#include "design/forms/TID_700.h"
#include "model/BarSectionRecord.h"
#include "model/FileState.h"
#include "model/UndoSnapshot.h"
#include "project/DesignRunUndoStep.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

void Shot(QWidget& w, const char* name)
{
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
    }
}

void SetKind(int32_t Bar, int16_t Kind)
{
    byteimage::Put(BarTable[Bar]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
}
void SetIy(TFixedSectionRecord& r, double Iy)
{
    byteimage::PutReal48(r.Bytes, R::kProperties, DoubleToReal48(Iy));
}
// A hand-made I section (shape 4) with computed values.
void MakeHandMade(int32_t Bar, double Height)
{
    TFixedSectionRecord& r = BarTable[Bar]->Section;
    byteimage::PutShortString(r.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
    byteimage::Put(r.Bytes, R::kShape, int16_t{4});
    r.Bytes[R::kCompute] = 1;
    SetRecordDimension(r, 1, 150);
    SetRecordDimension(r, 2, Height);
}

class OptimisationForms : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        BuildPortal();
        for (int32_t b = 1; b <= BarCount; ++b) {
            SetKind(b, 1);
            SetIy(BarTable[b]->Section, 1000);
        }
        ResetOptimisationParameters();
    }
    void TearDown() override
    {
        BarCheckList.clear();
        TID_700::SetOptimiser({});
        TID_700::SetConfirmation({});
        ResetOptimisationParameters();
        MemberChecksDone = false;
        FreeResultWorkArrays();
        DesignFixture::TearDown();
    }
    // A check object for Bar that proposes Proposal.
    static void Propose(int32_t Bar, const TFixedSectionRecord& Proposal)
    {
        auto check = std::make_unique<TEC3Norm>(Bar);
        check->OptimalSection = Proposal;
        BarCheckList.push_back(std::move(check));
    }
};

} // namespace

TEST_F(OptimisationForms, TheWizardShowsTheHandMadePageOnlyWhenThereAreSuchSections)
{
    {
        TID_700 wizard;
        wizard.show();
        EXPECT_EQ(wizard.PageControl1->count(), 2);
        EXPECT_EQ(wizard.Edit1->text(), "100");
        EXPECT_TRUE(wizard.ID_60->isChecked());
        wizard.PageControl1->setCurrentIndex(1);
        EXPECT_FALSE(wizard.Button3->isEnabled()); // the last page
        EXPECT_TRUE(wizard.Button2->isEnabled());
    }
    MakeHandMade(2, 300);
    MakeHandMade(3, 300);
    BarTable[3]->Section.Bytes[R::kCompute] = 0; // values typed in: not counted
    TID_700 wizard;
    wizard.show();
    EXPECT_EQ(wizard.ManualBarCount(), 1);
    EXPECT_EQ(wizard.PageControl1->count(), 3);
    EXPECT_EQ(wizard.ID_40->text().toStdString(), GetLanguageText(0, 13, CurrentLanguage));
    ASSERT_EQ(wizard.ListBox1->count(), 1);
    EXPECT_EQ(wizard.ListBox1->item(0)->text().toStdString(), GetLanguageText(0, 3, CurrentLanguage));
    wizard.SelectType(0);
    EXPECT_EQ(wizard.CurrentType(), 4);
    EXPECT_FALSE(wizard.ID_38->isChecked()); // minimum -1: none
    EXPECT_TRUE(wizard.ID_31->isChecked());   // the width varies by default
    wizard.PageControl1->setCurrentIndex(2);
    Shot(wizard, "optimisation-wizard");
}

// "Optimise structure" is one undo step back to the sections before it; a wizard closed without a change
// leaves the engineer's own step (here a node moved) to be undone.
TEST_F(OptimisationForms, TheWizardIsOneUndoStepAndOneClosedWithoutAChangeKeepsTheEngineersStep)
{
    MemberChecksDone = true;
    const TFixedSectionRecord before = BarTable[2]->Section;
    UndoActionCode = 5;
    SaveUndoSnapshot();
    NodeTable[2]->X += 1;
    WithModalDialog([](QWidget* w) { ASSERT_NE(qobject_cast<TID_700*>(w), nullptr); }, [] { ShowOptimisationWizard(); },
                    3000);
    EXPECT_EQ(UndoActionCode, 5) << "closed without a change";

    TID_700::SetOptimiser([](uint8_t, uint8_t, const TOptimisationSettings&, double, bool, bool, bool) {
        byteimage::PutShortString(BarTable[2]->Section.Bytes, R::kName, R::kNameLength, "IPE 330");
        return true;
    });
    TID_700::SetConfirmation([](const TOptimisationSettings&, uint8_t) { return true; });
    WithModalDialog(
        [](QWidget* w) {
            auto* wizard = qobject_cast<TID_700*>(w);
            ASSERT_NE(wizard, nullptr);
            wizard->Start();
        },
        [] { ShowOptimisationWizard(); }, 3000);
    ASSERT_EQ(UndoActionCode, kUndoDesignRun); // "optimisation"
    TakeUndoStep();
    EXPECT_TRUE(BarTable[2]->Section == before);
}

TEST_F(OptimisationForms, StartStoresTheSettingsOnlyAfterARoundThatChangedSomething)
{
    bool answer = false;
    double target = 0;
    TID_700::SetOptimiser([&](uint8_t, uint8_t, const TOptimisationSettings&, double Target, bool, bool, bool) {
        target = Target;
        return answer;
    });
    {
        TID_700 wizard;
        wizard.Edit1->setText("85");
        wizard.ID_11->setChecked(true);
        wizard.Start();
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_EQ(target, 0.85);
        EXPECT_EQ(OptimisationParameters.TargetPercent, 100); // nothing stored
    }
    answer = true;
    int confirmations = 0;
    TID_700::SetConfirmation([&](const TOptimisationSettings&, uint8_t) {
        ++confirmations;
        return true;
    });
    TID_700 wizard;
    wizard.Edit1->setText("92,5");
    wizard.ID_61->setChecked(true);
    wizard.Start();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(OptimisationParameters.TargetPercent, 92.5);
    EXPECT_FALSE(OptimisationParameters.ReplaceAutomatically);
    // A target that is no number leaves the wizard open.
    TID_700 again;
    again.Edit1->setText("abc");
    again.Start();
    EXPECT_EQ(again.result(), 0);
    EXPECT_EQ(Messages.Beeps, 1);
}

TEST_F(OptimisationForms, TheConfirmationListsTheChangedBarsAndWritesTheCheckedOnes)
{
    TFixedSectionRecord larger = BarTable[1]->Section;
    SetIy(larger, 2000);
    byteimage::PutShortString(larger.Bytes, R::kName, R::kNameLength, "HEA 240");
    Propose(1, larger);
    Propose(2, BarTable[2]->Section); // the same I_y: unchanged
    TFixedSectionRecord concrete = larger;
    Propose(3, concrete);
    SetKind(3, 2); // concrete is never listed
    TBevestigingOptimalisatieForm form;
    form.Activate();
    ASSERT_EQ(form.CheckListBox1->count(), 1);
    EXPECT_EQ(form.BarNumbers(), std::vector<int32_t>{1});
    EXPECT_NE(form.CheckListBox1->item(0)->text().indexOf("HEA 240"), -1);
    EXPECT_TRUE(form.Label2->text().endsWith("1"));
    EXPECT_TRUE(form.Label1->text().endsWith("1"));
    form.show();
    Shot(form, "optimisation-confirmation");
    // "Alles uit" then OK changes nothing and is still accepted.
    form.Button3->click();
    EXPECT_TRUE(form.Label1->text().endsWith("0"));
    form.Button1->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, R::kName, R::kNameLength), "HEA 200");
    TBevestigingOptimalisatieForm second;
    second.Activate();
    second.Button1->click();
    EXPECT_EQ(byteimage::GetShortString(BarTable[1]->Section.Bytes, R::kName, R::kNameLength), "HEA 240");
}

TEST_F(OptimisationForms, TheHistogramShowsTheCountsPerBarAndPerPosition)
{
    AllocateResultWorkArrays(BarCount);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int s = 1; s <= 11; ++s) {
            BarResultBlock(b)[BarSectionRatioBase + s] = 0.1 * b;
            BarResultBlock(b)[BarStabilityRatioBase + s] = -1;
        }
    BarResultBlock(3)[BarSectionRatioBase + 5] = 1.0;
    TGrafiekForm form;
    form.show();
    EXPECT_TRUE(form.RadioButton1->isChecked());
    EXPECT_EQ(form.PageControl1->currentIndex(), 2);
    // 12 bars per chart: ten classes, the gap and ">100%".
    std::vector<int32_t> perBar = form.ChartValues(1);
    ASSERT_EQ(perBar.size(), 12u);
    EXPECT_EQ(perBar[1], 1);  // bar 1: 10 %
    EXPECT_EQ(perBar[2], 1);  // bar 2: 20 %
    EXPECT_EQ(perBar[10], 0); // the gap
    EXPECT_EQ(perBar[11], 1); // bar 3 reaches 1.00
    EXPECT_EQ(form.AxisTitle(1).toStdString(), GetLanguageText(0, 24, CurrentLanguage));
    Shot(form, "utilisation-histogram");
    form.RadioButton2->click();
    const std::vector<int32_t> perPosition = form.ChartValues(1);
    EXPECT_EQ(perPosition[1], 11);
    EXPECT_EQ(perPosition[3], 10); // 30 %
    EXPECT_EQ(perPosition[11], 1);
    EXPECT_EQ(form.AxisTitle(3).toStdString(), GetLanguageText(0, 23, CurrentLanguage));
}

} // namespace veltrik::test
