// The portal-frame, two-post frame and arch wizards driven as a user drives them: units on the inputs,
// every change rebuilding the structure, the section slots, the pages, and Finish refusing an input of
// zero length with the input's name while keeping every input.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <memory>

#include "TestEnvironment.h"
#include "assistants/ArchGenerator.h"
#include "assistants/AssistantSettings.h"
#include "assistants/PortalGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/TwoPostGenerator.h"
#include "assistants/forms/TArchwizForm.h"
#include "assistants/forms/TAssZweiRahmForm.h"
#include "assistants/forms/TPitchwizForm.h"
#include "assistants/forms/TZahlEdit.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

enum : int32_t { kFormMm = 1, kFormM = 3, kFormDegree = 1, kFormGrad = 3 };

// Each wizard starts as its plug-in starts it: fresh inputs, no settings file, a run folder of its own,
// and a section library that hands back the section named in Chosen.
class FrameWizardFormsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InitPreferenceFolder());
        fs::remove(AssistantSettingsFile());
        ResetAssistantState();
        ResetPitchwizInputs();
        ResetPostwizInputs();
        ResetArchwizInputs();
        TAssistantState& s = AssistantState();
        s.RunFolder = Run.Path;
        s.SectionPageFlag = 1;
        SetSectionChooser([this](TSectionChoice& c) {
            ++Choices;
            c.Group = "IPE";
            c.Name = Chosen;
            c.LibraryName = "Section_Library.mvl";
            c.MaterialKind = 1;
            return int32_t{1};
        });
    }
    void TearDown() override { SetSectionChooser(nullptr); }
    // Finish is refused: the message names the input, nothing is handed over, the wizard stays open.
    void ExpectRefused(QDialog& Form, const QString& Input)
    {
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text.rfind(Input.toStdString() + ": ", 0), 0u) << Messages.Shown[0].Text;
        EXPECT_TRUE(Form.isVisible());
        EXPECT_EQ(AssistantState().AssistantResult, 0);
        EXPECT_FALSE(fs::exists(Run.File("ass.tmp")));
    }
    test::TTempFolder Run;
    TRecordingMessageUi Messages;
    std::string Chosen = "IPE 300";
    int Choices = 0;
};

TEST_F(FrameWizardFormsTest, PortalInMillimetresAndGrad)
{
    TAssistantState& s = AssistantState();
    s.LengthUnit = kFormMm;
    s.AngleUnit = kFormGrad;
    TPitchwizForm form(nullptr);
    form.SetLanguage(1);
    form.ApplyRunUnits(kFormMm, 0, kFormGrad, 4);
    form.show();
    EXPECT_EQ(form.Editbreedte->text(), "10000");
    EXPECT_EQ(form.Editlengtel->text(), "5000");
    EXPECT_FLOAT_EQ(form.Editbreedte->MaxValue, 30000);
    EXPECT_FLOAT_EQ(form.Editbreedte->IncrementReal, 1000);
    EXPECT_EQ(form.findChild<QLabel*>("Label15")->text(), "mm");
    // 12° is 12 / 0.9000009 = 13.3333 grad; the pitch runs from 1.11111 to 99.9999 grad.
    EXPECT_EQ(form.Editdakhelling->text(), "13.3333");
    EXPECT_EQ(form.findChild<QLabel*>("Label20")->text(), "grad");
    EXPECT_NEAR(form.Editdakhelling->MinValue, 1.11111, 1e-5);
    EXPECT_NEAR(form.Editdakhelling->MaxValue, 99.9999, 1e-4);
    ASSERT_EQ(SystemModel().Nodes.size(), 5u);
    EXPECT_NEAR(SystemModel().Nodes[2].Y, 6.0628, 1e-4);

    // Every input rebuilds the portal; the feet follow the radio buttons.
    form.Editakll->setText("1");
    form.Editlengter->setText("3000");
    EXPECT_EQ(SystemModel().Nodes.size(), 6u);
    EXPECT_NEAR(SystemModel().Nodes.back().Y, 2, 1e-5);
    form.RadioButton1->click();
    EXPECT_TRUE(PitchwizInputs().LeftFootHinged);
    EXPECT_EQ(SystemModel().Supports[0].FixRot, 0);
    EXPECT_EQ(SystemModel().Supports[1].FixRot, 1);

    // Without the section page the forward button stops on the supports.
    s.SectionPageFlag = 0;
    form.BtnWeiter->click();
    EXPECT_FALSE(form.BtnWeiter->isEnabled());
    EXPECT_TRUE(form.BtnEnde->isDefault());
}

TEST_F(FrameWizardFormsTest, PortalSectionsGoToTheRightPartnersWhileTheyHaveNone)
{
    TPitchwizForm form(nullptr);
    form.show();
    form.Btnliggerl->click();
    EXPECT_EQ(form.Labelliggerl->text(), "IPE 300");
    EXPECT_EQ(form.Labelliggerr->text(), "IPE 300");
    EXPECT_EQ(PitchwizInputs().Sections[1].Id, "2|IPE|IPE 300");
    EXPECT_TRUE(SystemModel().SectionList.empty());
    Chosen = "IPE 400";
    form.Btnliggerr->click();
    EXPECT_EQ(form.Labelliggerl->text(), "IPE 300");
    EXPECT_EQ(form.Labelliggerr->text(), "IPE 400");
    form.Btnkoloml->click();
    EXPECT_EQ(form.Labelkolomr->text(), "IPE 400");
    EXPECT_EQ(SystemModel().SectionList.size(), 4u);
    EXPECT_EQ(Choices, 3);
}

TEST_F(FrameWizardFormsTest, PortalOfZeroWidthIsRefusedAtFinish)
{
    TPitchwizForm form(nullptr);
    form.show();
    form.Editbreedte->setText("0");
    form.BtnEnde->click();
    ExpectRefused(form, form.findChild<QLabel*>("Label4")->text());
    EXPECT_EQ(form.Editbreedte->text(), "0");
    EXPECT_EQ(form.Editlengtel->text(), "5");
    // Corrected, it goes.
    form.Editbreedte->setText("8");
    form.BtnEnde->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(AssistantState().AssistantResult, 1);
    EXPECT_TRUE(fs::exists(Run.File("ass.tmp")));
}

// A typed value outside an input's limits is brought within them when the input is left, and the user is
// told so with the value it now holds: a roof pitch of 0 becomes the least pitch, 1° (the ridge of the
// 10 m portal on its 5 m columns then 5 tan 1° = 0.0873 m above their heads); a width of 45 m the largest,
// 30 m. A value within the limits is left as typed without a word.
TEST_F(FrameWizardFormsTest, PortalSaysWhenItBringsATypedValueWithinItsLimits)
{
    TPitchwizForm form(nullptr);
    form.show();
    struct TCase {
        const char* Name;
        TMySpinEdit* Edit;
        const char* Typed;
        float Holds;
        const char* Unit; // as the message writes it after the value
    } cases[] = {
        {"pitch 0", form.Editdakhelling, "0", 1, "\u00B0"}, {"width 45 m", form.Editbreedte, "45", 30, " m"},
        {"pitch 30", form.Editdakhelling, "30", 30, ""}, {"pitch 1", form.Editdakhelling, "1", 1, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Shown.clear();
        c.Edit->setText(c.Typed);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(c.Edit, &out);
        EXPECT_FLOAT_EQ(c.Edit->ZahlReal(), c.Holds);
        if (c.Edit->text() == c.Typed) {
            EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown[0].Text;
            continue;
        }
        ASSERT_EQ(Messages.Shown.size(), 1u);
        // The value with its unit: "1.00" alone would not say degrees.
        EXPECT_NE(Messages.Shown[0].Text.find(" " + c.Edit->text().toStdString() + c.Unit + ":"), std::string::npos)
            << Messages.Shown[0].Text;
    }
    // The portal as it now stands: 1° pitch (the last case), 30 m wide.
    ASSERT_EQ(SystemModel().Nodes.size(), 5u);
    EXPECT_NEAR(SystemModel().Nodes[2].X, 15.0, 1e-4);
    EXPECT_NEAR(SystemModel().Nodes[2].Y, 5 + 15 * std::tan(3.14159265358979 / 180), 1e-4);
}

TEST_F(FrameWizardFormsTest, TwoPostWizardActsOnlyWhileShownAndBuildsOnceMoreAtFinish)
{
    AssistantState().LengthUnit = kFormMm;
    TAssZweiRahmForm form(nullptr);
    form.ApplyLengthUnit(kFormMm, 0);
    // Before it shows, typing changes nothing.
    form.EditL->setText("9000");
    EXPECT_FLOAT_EQ(PostwizInputs().SpanLength, 5);
    form.show();
    EXPECT_FALSE(form.BtnHelp->isVisible());
    EXPECT_EQ(form.EditL->text(), "5000");
    EXPECT_EQ(form.EditZwL->text(), "1");
    EXPECT_FLOAT_EQ(form.EditL->MinValue, 1); // one of the user's unit, whatever it is
    EXPECT_FLOAT_EQ(form.EditHL->MaxValue, 30000);
    EXPECT_EQ(SystemModel().Nodes.size(), 7u);
    form.EditHR->setText("2000");
    EXPECT_NEAR(SystemModel().Nodes.back().Y, 2, 1e-6);
    form.RBREinsp->click();
    EXPECT_EQ(PostwizInputs().RightSupportKind, 3);
    EXPECT_EQ(SystemModel().Supports[1].FixRot, 1);

    // The beam's section goes to the columns; Finish hands both over, built from the inputs as they are.
    form.BtnQRiegel->click();
    EXPECT_EQ(form.LabelQStuetz->text(), "IPE 300");
    SystemModel() = TSystem();
    form.BtnEnde->click();
    EXPECT_EQ(AssistantState().AssistantResult, 1);
    EXPECT_EQ(SystemModel().Nodes.size(), 7u);
    EXPECT_EQ(SystemModel().SectionList.size(), 2u);
    EXPECT_TRUE(fs::exists(Run.File("bib.tmp")));
}

TEST_F(FrameWizardFormsTest, TwoPostOfZeroSpanIsRefusedAtFinish)
{
    TAssZweiRahmForm form(nullptr);
    form.show();
    form.EditL->setText("0");
    form.BtnEnde->click();
    const QString span = form.findChild<QGroupBox*>("GroupBoxL")->title();
    ExpectRefused(form, span + " " + form.findChild<QLabel*>("EditLLabel")->text().remove(':'));
    EXPECT_EQ(form.EditL->text(), "0");
    EXPECT_EQ(form.EditKl->text(), "3");
}

TEST_F(FrameWizardFormsTest, ArchOnThreePagesWithoutLimitsOnTheCentre)
{
    TAssistantState& s = AssistantState();
    s.SectionPageFlag = 0;
    s.LengthUnit = kFormM;
    s.AngleUnit = kFormDegree;
    TArchwizForm form(nullptr);
    form.ApplyRunUnits(kFormM, 2, kFormDegree, 0);
    form.show();
    EXPECT_EQ(form.Notebook->count(), 3);
    EXPECT_EQ(form.Editstraal->text(), "10.00");
    EXPECT_EQ(form.Editeindhoek->text(), "90");
    EXPECT_FLOAT_EQ(form.Editstukken->MaxValue, kArchMaxPieces);
    EXPECT_EQ(form.Editxm->MaxValue, TMySpinEdit::kNoLimit);
    ASSERT_EQ(SystemModel().Nodes.size(), 6u);
    EXPECT_TRUE(SystemModel().Supports.empty());
    // A centre beyond five digits gets the wide input.
    const int narrow = form.Editxm->width();
    form.Editxm->setText("150000");
    EXPECT_GT(form.Editxm->width(), narrow);
    EXPECT_NEAR(SystemModel().Nodes[0].X, 150010, 0.1);
    form.Editxm->setText("0");
    EXPECT_EQ(form.Editxm->width(), narrow);

    // Without the section page the first page is the last the forward button reaches: Enter finishes.
    EXPECT_FALSE(form.BtnWeiter->isEnabled());
    QTest::keyClick(form.Editstukken, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(AssistantState().AssistantResult, 1);
}

TEST_F(FrameWizardFormsTest, ArchSectionAndZeroRadiusRefused)
{
    AssistantState().AngleUnit = kFormGrad;
    TArchwizForm form(nullptr);
    form.ApplyRunUnits(kFormM, 0, kFormGrad, 4);
    form.show();
    EXPECT_EQ(form.findChild<QLabel*>("Label7")->text(), "grad");
    EXPECT_NEAR(form.Editeindhoek->MaxValue, 399.9996, 1e-3);
    EXPECT_EQ(form.Editeindhoek->text(), "99.9999"); // 90° in grad
    form.Btnstukken->click();
    EXPECT_EQ(form.Labelboog->text(), "IPE 300");
    EXPECT_EQ(SystemModel().SectionList.size(), 1u);
    form.Editstraal->setText("0");
    form.BtnEnde->click();
    ExpectRefused(form, form.findChild<QLabel*>("Label3")->text());
    EXPECT_EQ(form.Editstukken->text(), "5");
}

} // namespace
} // namespace veltrik
