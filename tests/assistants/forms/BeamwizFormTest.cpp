// The continuous-beam wizard and the assistants' controls, driven as a user drives them.

#include "assistants/forms/TBeamwizForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "assistants/AssistantSettings.h"
#include "assistants/AssistantText.h"
#include "assistants/BeamGenerator.h"
#include "assistants/TSystem.h"
#include "assistants/forms/TDlgBemerk.h"
#include "platform/Canvas.h"
#include "assistants/forms/TMyScrollBox.h"
#include "assistants/forms/TMySpinButton.h"
#include "assistants/forms/TZahlEdit.h"
#include "base/LanguageFile.h"
#include "platform/DevelopmentEnvironment.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kMillimetres = 1;

class BeamwizFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InitPreferenceFolder());
        fs::remove(AssistantSettingsFile());
        ResetAssistantState();
        ResetBeamwizInputs();
        TAssistantState& s = AssistantState();
        s.RunFolder = Run.Path;
        s.LengthUnit = kMillimetres;
        s.SectionPageFlag = 1;
        SetSectionChooser(nullptr);
    }
    void TearDown() override
    {
        SetSectionChooser(nullptr);
        SetAssistantSeparators('.', 0);
    }
    // The wizard as the plug-in opens it: German, millimetres without decimals.
    std::unique_ptr<TBeamwizForm> Open(int32_t Language = 1)
    {
        auto form = std::make_unique<TBeamwizForm>(nullptr);
        form->SetLanguage(Language);
        form->ApplyLengthUnit(kMillimetres, 0);
        form->show();
        return form;
    }
    test::TTempFolder Run;
    TRecordingMessageUi Messages;
};

TEST_F(BeamwizFormTest, OpensWithTheBeamInMillimetres)
{
    auto form = Open();
    EXPECT_EQ(form->EditKl->text(), "3000");
    EXPECT_EQ(form->EditKR->text(), "3000");
    EXPECT_EQ(form->EditL->text(), "4000");
    EXPECT_EQ(form->EditF->text(), "3");
    EXPECT_EQ(form->EditZwF->text(), "1");
    EXPECT_EQ(form->findChild<QLabel*>("LabelEinheitL")->text(), "mm");
    EXPECT_EQ(form->EditL->MaxValue, 30000);
    EXPECT_EQ(form->EditL->IncrementReal, 1000);
    const TSystem& model = SystemModel();
    ASSERT_EQ(model.Nodes.size(), 9u);
    EXPECT_FLOAT_EQ(model.Nodes.back().X, 18);
    // The grid lists the three spans under its headers; without entries in the file they are German.
    EXPECT_EQ(form->GridFeld->item(0, 0)->text(), "Feld");
    EXPECT_EQ(form->GridFeld->item(3, 1)->text(), "4000");
    EXPECT_FALSE(form->GridFeld->isEnabled());
    // The steel defaults of grade 0.
    EXPECT_FLOAT_EQ(AssistantState().Material.EModul, 21000);
    EXPECT_FLOAT_EQ(AssistantState().Material.Spannungen[0], 160);

    // Every change rebuilds the beam.
    form->EditF->setText("5");
    EXPECT_EQ(SystemModel().Nodes.size(), 13u);
    form->CBGleichlang->click();
    EXPECT_TRUE(form->GridFeld->isEnabled());
    EXPECT_EQ(SystemModel().Nodes.size(), 13u); // unchecking alone changes nothing
    form->GridFeld->item(1, 1)->setText("6000");
    EXPECT_FLOAT_EQ(SystemModel().Nodes[3].X, 9.0f); // 3 m cantilever, then a 6 m span in two
}

TEST_F(BeamwizFormTest, HiddenIntermediateNodes)
{
    AssistantState().HideIntermediateNodes = true;
    auto form = Open();
    EXPECT_FALSE(form->EditZwF->isVisible());
    EXPECT_EQ(SystemModel().Bars.size(), 5u);
}

TEST_F(BeamwizFormTest, SpinEditLimitsAndTyping)
{
    TMySpinEdit spans;
    spans.ValueType = TValueType::tInteger;
    spans.MinValue = 1;
    spans.MaxValue = 30;
    spans.setText("30");
    spans.StepUp();
    EXPECT_EQ(spans.text(), "30");
    spans.StepDown();
    EXPECT_EQ(spans.text(), "29");
    spans.setText("45");
    spans.Clamp(); // what leaving the input does
    EXPECT_EQ(spans.text(), "30");

    TMySpinEdit free;
    free.MinValue = free.MaxValue = TMySpinEdit::kNoLimit;
    free.setText("-5000");
    free.StepDown();
    EXPECT_EQ(free.ZahlReal(), -5001);
    free.Clamp();
    EXPECT_EQ(free.ZahlReal(), -5001);

    // With the typing switched off the digits are refused with a beep; the buttons still step.
    TMySpinEdit locked;
    locked.EditorEnabled = false;
    locked.MaxValue = 10;
    locked.setText("2");
    QTest::keyClicks(&locked, "7");
    EXPECT_EQ(locked.text(), "2");
    EXPECT_GE(Messages.Beeps, 1);
    QTest::mouseClick(locked.Button()->UpButton(), Qt::LeftButton);
    EXPECT_EQ(locked.ZahlReal(), 3);

    TZahlEdit edit;
    edit.SetZahlInt(0);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(edit.ZahlInt(), 0);
    SetAssistantSeparators(',', '.');
    edit.ZNachkomma = 3;
    edit.SetZahlReal(2.5f);
    EXPECT_EQ(edit.text(), "2,500");
    QTest::keyClicks(&edit, "&(");
    EXPECT_EQ(edit.text(), "2,500");
}

TEST_F(BeamwizFormTest, HeldButtonRepeats)
{
    TMySpinButton pair(nullptr);
    int ups = 0;
    QObject::connect(&pair, &TMySpinButton::OnUpClick, [&ups] { ++ups; });
    TTimerSpeedButton* up = pair.UpButton();
    QTest::mousePress(up, Qt::LeftButton);
    ASSERT_NE(up->RepeatTimer(), nullptr);
    EXPECT_TRUE(up->RepeatTimer()->isActive());
    EXPECT_EQ(up->RepeatTimer()->interval(), TTimerSpeedButton::kFirstRepeat);
    EXPECT_EQ(ups, 0);
    up->TimerTick(); // 400 ms after the press
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(up->RepeatTimer()->interval(), TTimerSpeedButton::kRepeat);
    up->TimerTick();
    EXPECT_EQ(ups, 2);
    QTest::mouseRelease(up, Qt::LeftButton);
    EXPECT_EQ(ups, 3); // and once more on release
    EXPECT_FALSE(up->RepeatTimer()->isActive());
    up->TimerTick(); // a tick after the release clicks no more
    EXPECT_EQ(ups, 3);
}

TEST_F(BeamwizFormTest, PagesKeysAndFinish)
{
    auto form = Open();
    // Ctrl+Backspace on the first page does nothing.
    QTest::keyClick(form->EditF, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(form->Notebook->currentIndex(), 0);
    EXPECT_FALSE(form->BtnZurueck->isEnabled());
    QTest::keyClick(form->EditF, Qt::Key_Return);
    EXPECT_EQ(form->Notebook->currentIndex(), 1);
    QTest::keyClick(form->EditKl, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(form->Notebook->currentIndex(), 0);
    for (int i = 0; i < 3; ++i)
        form->BtnWeiter->click();
    EXPECT_EQ(form->Notebook->currentIndex(), 3);
    EXPECT_FALSE(form->BtnWeiter->isEnabled());
    EXPECT_TRUE(form->BtnEnde->isDefault());

    // Escape asks the question; No keeps every input.
    Messages.Answer(mrNo);
    QTest::keyClick(form->EdPosition, Qt::Key_Escape);
    EXPECT_TRUE(Messages.WasShown(4));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->EditKl->text(), "3000");

    // Enter on the last page finishes.
    form->CBProjekt->setEditText("  Hall A  ");
    form->EdPosition->setText("Pos 12");
    QTest::keyClick(form->EdPosition, Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(AssistantState().AssistantResult, 1);
    EXPECT_TRUE(fs::exists(Run.File("ass.tmp")));
    EXPECT_TRUE(fs::exists(Run.File("bib.tmp")));
    EXPECT_EQ(AssistantState().ProjectNames, std::vector<std::string>{"Hall A"});
    std::ifstream in(Run.File("ass.tmp"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Projekt=Hall A\r\nPosition=Pos 12\r\n"), std::string::npos);
    EXPECT_NE(text.str().find("9        18.000000        0.000000\r\n"), std::string::npos);

    // The settings file is written back when the wizard goes, with the new project.
    form.reset();
    TAssistantState read;
    LoadAssistantSettings(AssistantSettingsFile(), read);
    EXPECT_EQ(read.ProjectNames, std::vector<std::string>{"Hall A"});
}

TEST_F(BeamwizFormTest, WithoutTheSectionPageForwardStopsBeforeIt)
{
    AssistantState().SectionPageFlag = 0;
    auto form = Open();
    form->BtnWeiter->click();
    EXPECT_EQ(form->Notebook->currentIndex(), 1);
    EXPECT_FALSE(form->BtnWeiter->isEnabled());
    EXPECT_TRUE(form->BtnEnde->isDefault());
}

TEST_F(BeamwizFormTest, CancelConfirmedWritesNoFileButTheSettings)
{
    auto form = Open();
    Messages.Answer(mrYes);
    form->BtnCancel->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(AssistantState().AssistantResult, 0);
    form.reset();
    EXPECT_FALSE(fs::exists(Run.File("ass.tmp")));
    EXPECT_TRUE(fs::exists(AssistantSettingsFile()));
}

TEST_F(BeamwizFormTest, AFinishThatCannotWriteKeepsTheWizardOpen)
{
    AssistantState().RunFolder = Run.Path + "gone/";
    auto form = Open();
    form->EditF->setText("4");
    form->BtnEnde->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(AssistantState().AssistantResult, 0);
    EXPECT_EQ(form->EditF->text(), "4");
    EXPECT_TRUE(fs::is_empty(Run.Path));
}

TEST_F(BeamwizFormTest, SectionChoiceFillsBothSlotsFromTheFirst)
{
    std::vector<TSectionChoice> calls;
    SetSectionChooser([&calls](TSectionChoice& c) {
        calls.push_back(c);
        c.Group = "IPE";
        c.Name = "IPE 300";
        c.LibraryName = "Section_Library.mvl";
        c.MaterialKind = 1;
        c.SteelGrade = 2;
        c.FabricationKind = 0;
        return int32_t{1};
    });
    auto form = Open(2);
    form->BtnQRiegel->click();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Language, 1); // Dutch in the section library's numbering
    EXPECT_FALSE(calls[0].Preselect);
    const TBeamwizInputs& in = BeamwizInputs();
    EXPECT_EQ(in.Sections[0].Id, "1|IPE|IPE 300");
    EXPECT_EQ(in.Sections[1].Id, "2|IPE|IPE 300");
    EXPECT_EQ(form->LAbelQStuetz->text(), "IPE 300");
    EXPECT_EQ(SystemModel().SectionList.size(), 2u);
    EXPECT_EQ(AssistantState().Slots[1].LibraryName, "Section_Library.mvl");
    // Choosing again preselects the section; the cantilevers' choice always passes no material kind.
    form->BtnQRiegel->click();
    EXPECT_TRUE(calls[1].Preselect);
    EXPECT_EQ(calls[1].Name, "IPE 300");
    EXPECT_EQ(calls[1].MaterialKind, 1);
    form->BtnQStuetz->click();
    EXPECT_EQ(calls[2].MaterialKind, 0);
}

TEST_F(BeamwizFormTest, RemarksDialog)
{
    auto form = Open();
    auto run = [&form](const std::function<void(TDlgBemerk&)>& act) {
        QTimer::singleShot(0, [&act] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TDlgBemerk*>(w); d && d->isVisible())
                    act(*d);
        });
        form->Bemerkungen();
    };
    run([](TDlgBemerk& d) {
        EXPECT_TRUE(d.ChkDruck->isChecked());
        EXPECT_FALSE(d.BtnAusschn->isEnabled());
        d.Memo->setPlainText("Erste\nZweite");
        d.ChkDruck->setChecked(false);
        d.OKBtn->click();
    });
    EXPECT_EQ(AssistantState().RemarkText, "Erste\r\nZweite");
    EXPECT_FALSE(AssistantState().PrintRemarks);
    run([](TDlgBemerk& d) {
        EXPECT_EQ(d.Memo->toPlainText(), "Erste\nZweite");
        EXPECT_FALSE(d.ChkDruck->isChecked());
        d.Memo->setPlainText("changed");
        d.CancelBtn->click();
    });
    EXPECT_EQ(AssistantState().RemarkText, "Erste\r\nZweite");
    // A font chosen in the dialog, struck out and italic, is kept for the next opening with all its styles.
    const TAssistantState saved = AssistantState();
    run([](TDlgBemerk& d) {
        QFont f = d.Memo->font();
        f.setItalic(true);
        f.setStrikeOut(true);
        d.ApplyFont(f);
        EXPECT_TRUE(d.Memo->font().strikeOut());
        d.CancelBtn->click();
    });
    EXPECT_EQ(AssistantState().RemarkFontStyle, fsItalic | 8u);
    run([](TDlgBemerk& d) {
        EXPECT_TRUE(d.Memo->font().strikeOut());
        EXPECT_TRUE(d.Memo->font().italic());
        EXPECT_FALSE(d.Memo->font().bold());
        d.CancelBtn->click();
    });
    AssistantState().RemarkFontStyle = saved.RemarkFontStyle;
}

// The remarks dialog's help button opens the program's help at the dialog's own page in the language the
// program started the assistant in; a language without help says so.
TEST_F(BeamwizFormTest, RemarksHelpOpensItsPageOfTheProgramsHelp)
{
    struct TCase {
        int32_t PluginLanguage;
        const char* File; // empty: no help in that language
    };
    const TCase cases[] = {{2, "HELP_Halbek_NL.html"}, {3, "HELP_Halbek_FR.html"}, {4, ""}, {1, ""}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PluginLanguage);
        TRecordingHelpViewer viewer;
        Messages.Clear();
        auto form = Open(c.PluginLanguage);
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<TDlgBemerk*>(w); d && d->isVisible()) {
                    d->HelpBtn->click();
                    d->CancelBtn->click();
                }
        });
        form->Bemerkungen();
        if (*c.File) {
            ASSERT_EQ(viewer.Requests.size(), 1u);
            EXPECT_EQ(viewer.Requests[0].File, ProgramFolder() + c.File);
            EXPECT_EQ(viewer.Requests[0].Topic, "Section910");
            EXPECT_TRUE(Messages.Shown.empty());
        } else {
            EXPECT_TRUE(viewer.Requests.empty());
            ASSERT_EQ(Messages.Shown.size(), 1u);
            EXPECT_FALSE(Messages.Shown[0].Text.empty());
        }
    }
}

// The wizard's own "Help", and F1, open the program's help at the assistant's page in the language the program
// started the assistant in, as the remarks dialog's does; a language without help says so.
TEST_F(BeamwizFormTest, HelpButtonAndFOneOpenTheAssistantsPage)
{
    struct TCase {
        int32_t PluginLanguage;
        const char* File; // empty: no help in that language
    };
    const TCase cases[] = {{2, "HELP_Halbek_NL.html"}, {3, "HELP_Halbek_FR.html"}, {4, ""}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PluginLanguage);
        TRecordingHelpViewer viewer;
        Messages.Clear();
        auto form = Open(c.PluginLanguage);
        form->BtnHelp->click();
        QTest::keyClick(form.get(), Qt::Key_F1);
        if (*c.File) {
            ASSERT_EQ(viewer.Requests.size(), 2u);
            for (const auto& request : viewer.Requests) {
                EXPECT_EQ(request.File, ProgramFolder() + c.File);
                EXPECT_EQ(request.Topic, "Section903");
            }
            EXPECT_TRUE(Messages.Shown.empty());
        } else {
            EXPECT_TRUE(viewer.Requests.empty());
            ASSERT_EQ(Messages.Shown.size(), 2u);
        }
        EXPECT_TRUE(form->isVisible());
    }
}

// The question before the wizard closes answers in the wizard's language, as it asks.
TEST_F(BeamwizFormTest, TheCancelQuestionAnswersInTheWizardsLanguage)
{
    struct TCase {
        int32_t PluginLanguage;
        const char* Question;
        const char* Yes;
        const char* No;
    };
    const TCase cases[] = {{1, "Assistent abbrechen?", "&Ja", "&Nein"},
                           {2, "Assistent afbreken?", "&Ja", "&Nee"},
                           {4, "Cancel the wizard?", "&Yes", "&No"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PluginLanguage);
        Messages.Clear();
        Messages.Answer(mrNo);
        auto form = Open(c.PluginLanguage);
        form->BtnCancel->click();
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text, c.Question);
        const std::vector<std::string> captions{c.Yes, c.No};
        EXPECT_EQ(Messages.Shown[0].ButtonCaptions, captions);
        EXPECT_TRUE(form->isVisible()); // "No": the wizard goes on
    }
}

TEST(AssistantScrollBoxTest, DraggedThumbSnapsToWholeSteps)
{
    EXPECT_EQ(TMyScrollBox::SnapToIncrement(30, 13), 26);
    EXPECT_EQ(TMyScrollBox::SnapToIncrement(33, 13), 39);
    TMyScrollBox box;
    box.TrackMode = true;
    box.verticalScrollBar()->setRange(0, 200);
    box.verticalScrollBar()->setSingleStep(13);
    emit box.verticalScrollBar()->sliderMoved(30);
    EXPECT_EQ(box.verticalScrollBar()->value(), 26);
}

} // namespace
} // namespace veltrik
