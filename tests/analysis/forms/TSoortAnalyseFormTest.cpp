#include "analysis/forms/TSoortAnalyseForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/forms/TRangeSpinBox.h"
#include "mainwindow/AnalysisDriver.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TableEditing.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik::test {

namespace {

class SoortAnalyseForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's ini file (the driver's path) lives in this test's own folder.
        FSavedFolder = PreferenceFolder;
        PreferenceFolder = Folder.Path;
        ResetStructureModel();
        // 4 nodes, one fixed: 18 free directions, so up to 18 modes.
        for (int k = 0; k < 4; ++k)
            AddModelNode(k, 0, 0);
        for (int d = 0; d < 6; ++d)
            NodeTable[1]->Support[d] = -1.0;
    }
    void TearDown() override
    {
        ResetStructureModel();
        PreferenceFolder = FSavedFolder;
    }
    std::string Ini() const { return Folder.File("Halbek.ini"); }

    TTempFolder Folder;
    std::string FSavedFolder;
};

} // namespace

TEST(TimeIntegrationDefaultsTest, StepAndDurationFollowTheLongestSignal)
{
    struct TCase {
        double T, Duration, Step;
    };
    for (const TCase& c : {TCase{12.3, 26, 0.006}, TCase{1.0, 2.2, 0.0005}, TCase{250, 520, 0.1}}) {
        SCOPED_TRACE(c.T);
        double duration = 0, step = 0;
        ASSERT_TRUE(TimeIntegrationDefaults(c.T, duration, step));
        EXPECT_NEAR(duration, c.Duration, 1e-9);
        EXPECT_NEAR(step, c.Step, 1e-12);
    }
    double duration = 7, step = 7;
    EXPECT_FALSE(TimeIntegrationDefaults(0, duration, step));
    EXPECT_EQ(duration, 7);
}

TEST_F(SoortAnalyseForm, OpensWithItsDefaultsWithoutAnIniFile)
{
    TSoortAnalyseForm form(nullptr, Ini());
    form.show();
    EXPECT_EQ(form.windowTitle(), "Analyseer...");
    EXPECT_TRUE(form.SpeedButton1->isChecked());
    EXPECT_FALSE(form.SecondOrder());
    EXPECT_EQ(form.MaxIterations(), 8);
    EXPECT_EQ(form.Edit2->text(), "0.0001");
    EXPECT_FALSE(form.Imperfections());
    EXPECT_EQ(form.EigenvectorCount(), 4);
    EXPECT_EQ(form.UpDown2->AllowedMaximum(), 18);
    EXPECT_EQ(form.Edit8->text(), "10");
    EXPECT_EQ(form.Edit9->text(), "0.1");
    EXPECT_TRUE(form.QuasiHinges());
    EXPECT_TRUE(form.QuasiStaticCorrection());
    EXPECT_FALSE(form.ConnectionClassification());
    EXPECT_TRUE(form.CheckBox2->isHidden());
    EXPECT_TRUE(form.TimeGroup->isHidden()); // no dynamic combinations
    // First order: the iteration fields are off and the first-order picture shows.
    EXPECT_FALSE(form.Edit2->isEnabled());
    EXPECT_TRUE(form.EersteOrdeImage->isVisible());
    form.SpeedButton2->click();
    EXPECT_TRUE(form.Edit2->isEnabled());
    EXPECT_TRUE(form.UpDown1->isEnabled());
    EXPECT_TRUE(form.TweedeOrdeImage->isVisible());
    EXPECT_FALSE(form.EersteOrdeImage->isVisible());
}

// Each tab has its own page of the help: "?" and F1 (from a field of the tab in front or from the window)
// open the static tab's page or the dynamic tab's, in Dutch and French; "?" shows in both.
TEST_F(SoortAnalyseForm, HelpAndFOneOpenThePageOfTheTabInFront)
{
    const int saved = CurrentLanguage;
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        CurrentLanguage = language;
        TRecordingHelpViewer viewer;
        TRecordingMessageUi messages;
        TSoortAnalyseForm form(nullptr, Ini());
        form.show();
        EXPECT_TRUE(form.SBHelp->isVisible());
        struct TStep {
            int Tab;
            QWidget* Target;
            const char* Topic;
        };
        const TStep steps[] = {{0, form.CheckBox1, "Section390"},
                               {0, &form, "Section390"},
                               {1, form.Edit8, "Section395"},
                               {1, &form, "Section395"}};
        for (const TStep& step : steps) {
            form.PageControl1->setCurrentIndex(step.Tab);
            viewer.Requests.clear();
            QTest::keyClick(step.Target, Qt::Key_F1);
            form.SBHelp->click();
            ASSERT_EQ(viewer.Requests.size(), 2u) << step.Tab;
            for (const auto& request : viewer.Requests) {
                EXPECT_EQ(request.File, ProgramFolder() + HelpFileName(language));
                EXPECT_EQ(request.Topic, step.Topic);
            }
        }
        EXPECT_TRUE(form.isVisible()); // F1 pressed no button
        EXPECT_TRUE(messages.Shown.empty());
    }
    CurrentLanguage = saved;
}

TEST_F(SoortAnalyseForm, FewFreeDirectionsLimitTheModes)
{
    // 1 node free in 5 directions: as many modes at most (the ini's 4 stays), from 1.
    ResetStructureModel();
    AddModelNode(0, 0, 0);
    NodeTable[1]->Support[0] = -1.0;
    NodeTable[1]->Support[1] = -1.0;
    NodeTable[1]->Support[2] = -1.0;
    {
        // 3 free directions: 3 modes at most, the ini's 4 put within.
        TSoortAnalyseForm form(nullptr, Ini());
        form.show();
        EXPECT_EQ(form.UpDown2->AllowedMinimum(), 1);
        EXPECT_EQ(form.UpDown2->AllowedMaximum(), 3);
        EXPECT_EQ(form.EigenvectorCount(), 3);
    }
    NodeTable[1]->Support[1] = 0.0;
    NodeTable[1]->Support[2] = 0.0;
    TSoortAnalyseForm form(nullptr, Ini());
    form.show();
    EXPECT_EQ(form.UpDown2->AllowedMaximum(), 5);
    EXPECT_EQ(form.EigenvectorCount(), 4);
}

// A number the dialog refuses (typed, refused on OK, then Annuleer) is not the dialog's value for the next
// project: the ini keeps the last number it took. Both range boxes of the analysis dialog and the modes'
// parameters dialog.
TEST_F(SoortAnalyseForm, ARefusedNumberIsNotKeptForTheNextProject)
{
    ResetStructureModel();
    AddModelNode(0, 0, 0); // free in 6 directions: 6 modes at most
    struct TCase {
        const char* Key;
        TRangeSpinBox* TSoortAnalyseForm::*Box;
        int Taken, Refused;
    };
    const TCase cases[] = {
        {"Number of eigenvectors", &TSoortAnalyseForm::UpDown2, 5, 9},
        {"Number of iterations", &TSoortAnalyseForm::UpDown1, 12, 5000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Key);
        {
            TSoortAnalyseForm form(nullptr, Ini());
            form.show();
            form.SpeedButton2->click();
            (form.*c.Box)->setValue(c.Taken);
            form.Button1->click();
        }
        EXPECT_EQ(TIniFile(Ini()).ReadInteger("Options calculation engine", c.Key, 0), c.Taken);
        {
            TSoortAnalyseForm form(nullptr, Ini());
            form.show();
            form.SpeedButton2->click();
            (form.*c.Box)->setValue(c.Refused);
            form.Button2->click(); // Annuleer
        }
        EXPECT_EQ(TIniFile(Ini()).ReadInteger("Options calculation engine", c.Key, 0), c.Taken);
    }
}

TEST_F(SoortAnalyseForm, KeepsItsSettingsInTheIniFileAlsoAfterAnnuleer)
{
    {
        TSoortAnalyseForm form(nullptr, Ini());
        form.show();
        form.SpeedButton2->click();
        form.UpDown1->setValue(15);
        form.Edit2->setText("0,5");
        form.CheckBox1->click();
        form.CheckBox6->click();
        form.Edit8->setText("abc"); // no whole number: 10 is written
        form.Edit9->setText("0.25");
        form.Button2->click();
        EXPECT_FALSE(form.isVisible());
    }
    const TIniFile ini(Ini());
    EXPECT_FALSE(ini.ReadBool("Options calculation engine", "First order analysis", true));
    EXPECT_EQ(ini.ReadInteger("Options calculation engine", "Number of iterations for eigenvectors", 0), 10);
    TSoortAnalyseForm again(nullptr, Ini());
    EXPECT_TRUE(again.SecondOrder());
    EXPECT_EQ(again.MaxIterations(), 15);
    EXPECT_DOUBLE_EQ(again.NormalForceAccuracy(), 0.5);
    EXPECT_TRUE(again.Imperfections());
    EXPECT_FALSE(again.QuasiHinges());
    EXPECT_FALSE(again.CheckBox7->isChecked()); // the dynamic-tab twin follows
    EXPECT_DOUBLE_EQ(again.EigenAccuracy(), 0.25);
}

// A field the run reads that holds no number, or a negative one, is refused on OK naming the field (the
// dialog stays open); Cancel, Escape and the close box always close, and the ini keeps the last accuracy
// the dialog took.
TEST_F(SoortAnalyseForm, AnUnreadableOrNegativeFieldIsRefusedAndCancelAlwaysCloses)
{
    {
        TIniFile ini(Ini());
        ini.WriteFloat("Options calculation engine", "Accuracy", 0.5);
    }
    const struct {
        const char* Case;
        int Page;
        const char* Field;
        const char* Typed;
        int Message; // the numbered text of the refusal
        const char* Label;
    } cases[] = {
        {"negative accuracy", 0, "Edit2", "-1", 31492, "Label2"},
        {"accuracy that is no number", 0, "Edit2", "0,0,1", 31490, "Label2"},
        {"duration that is no number", 1, "Edit4", "x", 31490, "Label7"},
        {"negative time step", 1, "Edit5", "-0.01", 31492, "Label8"},
    };
    for (const auto& c : cases) {
        for (const char* close : {"OK", "Cancel", "Escape", "close box"}) {
            SCOPED_TRACE(std::string(c.Case) + ", " + close);
            TRecordingMessageUi ui;
            TSoortAnalyseForm form(nullptr, Ini());
            form.show();
            form.SpeedButton2->click();
            form.PageControl1->setCurrentIndex(c.Page);
            auto* edit = form.findChild<QLineEdit*>(c.Field);
            ASSERT_NE(edit, nullptr);
            edit->setText(c.Typed);
            const std::string close_ = close;
            if (close_ == "OK")
                form.Button1->click();
            else if (close_ == "Cancel")
                form.Button2->click();
            else if (close_ == "Escape")
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
            if (close_ != "OK") {
                EXPECT_FALSE(form.isVisible());
                EXPECT_EQ(form.result(), QDialog::Rejected);
                EXPECT_TRUE(ui.Shown.empty());
                continue;
            }
            EXPECT_TRUE(form.isVisible());
            ASSERT_EQ(ui.Shown.size(), 1u);
            EXPECT_EQ(ui.Shown[0].Number, c.Message);
            const std::string label = form.findChild<QLabel*>(c.Label)->text().toStdString();
            EXPECT_NE(ui.Shown[0].Text.find(label.substr(0, label.find_last_not_of(" :") + 1)), std::string::npos)
                << ui.Shown[0].Text;
            EXPECT_EQ(edit->toolTip().toStdString(), ui.Shown[0].Text) << "the red field says why";
            EXPECT_EQ(form.focusWidget(), edit); // given the focus, whether or not the desktop activated the window
            form.Button2->click();
            EXPECT_FALSE(form.isVisible());
        }
    }
    TIniFile ini(Ini());
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Options calculation engine", "Accuracy", 0), 0.5)
        << "a refused accuracy is not the dialog's value";
}

TEST_F(SoortAnalyseForm, DynamicCombinationsPresetTheTimeIntegration)
{
    auto c = std::make_unique<TCombinatie>();
    c->Kind = ckDynamic;
    c->Name = "Signaal";
    c->DynamicCoefficients[1].AddInterval(1.0, 12.3, 0.0);
    CurrentCombinaties->DynamicList.push_back(std::move(c));
    ASSERT_NEAR(CurrentCombinaties->MaxDynamicDuration(), 12.3, 1e-12);
    TSoortAnalyseForm form(nullptr, Ini());
    form.show();
    EXPECT_FALSE(form.TimeGroup->isHidden());
    EXPECT_EQ(form.Edit4->text(), "26");
    EXPECT_EQ(form.Edit5->text(), "0.006");
    EXPECT_DOUBLE_EQ(form.Duration(), 26);
    EXPECT_TRUE(form.HasTimeSignals());
}

TEST_F(SoortAnalyseForm, ChooseHandsTheChoicesBackOnOk)
{
    TAnalysisTypeChoice choice;
    choice.Page = 1;
    choice.EigenvectorCount = 3;
    choice.EigenIterations = 12;
    choice.EigenAccuracy = 0.05;
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TSoortAnalyseForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->PageControl1->currentIndex(), 1);
        EXPECT_EQ(form->EigenvectorCount(), 3);
        EXPECT_EQ(form->Edit8->text(), "12");
        form->CheckBox5->click(); // the dynamic tab's twin of the classification box
        EXPECT_TRUE(form->CheckBox4->isChecked());
        form->Button1->click();
    });
    ASSERT_TRUE(TSoortAnalyseForm::Choose(nullptr, choice));
    EXPECT_EQ(choice.Page, 1);
    EXPECT_EQ(choice.EigenvectorCount, 3);
    EXPECT_EQ(choice.EigenIterations, 12);
    EXPECT_DOUBLE_EQ(choice.EigenAccuracy, 0.05);
    EXPECT_TRUE(choice.ConnectionClassification);
    EXPECT_FALSE(choice.SplitBars);
}

} // namespace veltrik::test
