// The truss wizard driven as a user drives it: its pages, pictures, section slots, and a truss of no
// height or span refused at Finish.

#include "assistants/forms/TTrusswizForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "assistants/AssistantSettings.h"
#include "assistants/TSystem.h"
#include "assistants/TrussGenerator.h"
#include "assistants/forms/TZahlEdit.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kTrussFormMillimetres = 1;

std::string TrussFileText(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TrusswizFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InitPreferenceFolder());
        fs::remove(AssistantSettingsFile());
        ResetAssistantState();
        ResetTrusswizInputs();
        TAssistantState& s = AssistantState();
        s.RunFolder = Run.Path;
        s.LengthUnit = kTrussFormMillimetres;
        s.SectionPageFlag = 1;
        SetSectionChooser(nullptr);
    }
    void TearDown() override { SetSectionChooser(nullptr); }
    // The wizard as the plug-in opens it: millimetres without decimals.
    std::unique_ptr<TTrusswizForm> Open(int32_t Language = 1)
    {
        auto form = std::make_unique<TTrusswizForm>(nullptr);
        form->SetLanguage(Language);
        form->ApplyLengthUnit(kTrussFormMillimetres, 0);
        form->show();
        return form;
    }
    // Every section choice returns Name of group IPE.
    void ChooseAlways(const std::string& Name)
    {
        SetSectionChooser([Name](TSectionChoice& c) {
            c.Group = "IPE";
            c.Name = Name;
            c.LibraryName = "Section_Library.mvl";
            c.MaterialKind = 1;
            return int32_t{1};
        });
    }
    test::TTempFolder Run;
    TRecordingMessageUi Messages;
};

TEST_F(TrusswizFormTest, OpensOnTheShapePageWithTheDefaultTrussInMillimetres)
{
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), "Assistent: Fachwerkbinder");
    EXPECT_EQ(form->Notebook->currentIndex(), 0);
    EXPECT_TRUE(form->RBTrapez->isChecked());
    EXPECT_TRUE(form->RBr->isChecked());
    EXPECT_EQ(form->EditFeld->text(), "8");
    EXPECT_EQ(form->EditL->text(), "10000");
    EXPECT_EQ(form->EditH1->text(), "1000");
    EXPECT_EQ(form->EditH2->text(), "2000");
    EXPECT_TRUE(form->EditH1->isEnabled());
    EXPECT_TRUE(form->EditH2->isEnabled());
    EXPECT_TRUE(form->RBAfest->isChecked());
    EXPECT_TRUE(form->RBIFest->isChecked());
    for (QCheckBox* box : {form->CBOG, form->CBUG, form->CBV, form->CBD})
        EXPECT_FALSE(box->isChecked());
    // 30 m and 999 m in the unit, stepping by a metre; the length keeps its minimum of 1 in the unit.
    EXPECT_EQ(form->Label15->text(), "mm");
    EXPECT_FLOAT_EQ(form->EditH1->MaxValue, 30000);
    EXPECT_FLOAT_EQ(form->EditL->MaxValue, 999000);
    EXPECT_FLOAT_EQ(form->EditL->MinValue, 1);
    EXPECT_FLOAT_EQ(form->EditL->IncrementReal, 1000);
    EXPECT_EQ(SystemModel().Nodes.size(), 18u);
    EXPECT_EQ(SystemModel().Bars.size(), 33u);
    EXPECT_FLOAT_EQ(AssistantState().Material.EModul, 21000);
}

// The heights reach 30 m and the span 999 m in the program's unit, stepping by a metre, with the values the
// inputs show: 999 m are 999 x 39.37 = 39330.63 in and 999 / 0.3048 = 3277.559 ft.
TEST_F(TrusswizFormTest, LimitsAndStepsOfTheLengthsInEachUnit)
{
    struct Case {
        int32_t Unit;
        const char* Text;
        float MaxHeight, MaxLength, Step;
    };
    const Case cases[] = {{1, "mm", 30000, 999000, 1000},
                          {2, "cm", 3000, 99900, 100},
                          {3, "m", 30, 999, 1},
                          {4, "in", 1181.1f, 39330.63f, 39.37f},
                          {5, "ft", 98.4252f, 3277.559f, 3.28084f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TTrusswizForm form(nullptr);
        form.ApplyLengthUnit(c.Unit, 2);
        for (QLabel* label : {form.Label15, form.Label16, form.Label17})
            EXPECT_EQ(label->text(), c.Text);
        for (TMySpinEdit* height : {form.EditH1, form.EditH2}) {
            EXPECT_FLOAT_EQ(height->MaxValue, c.MaxHeight);
            EXPECT_FLOAT_EQ(height->IncrementReal, c.Step);
        }
        EXPECT_FLOAT_EQ(form.EditL->MaxValue, c.MaxLength);
        EXPECT_FLOAT_EQ(form.EditL->IncrementReal, c.Step);
        EXPECT_FLOAT_EQ(form.EditL->MinValue, 1);
        EXPECT_EQ(form.EditL->ZNachkomma, 2);
    }
    // A unit the program does not have changes nothing.
    TTrusswizForm form(nullptr);
    form.ApplyLengthUnit(4, 0);
    form.ApplyLengthUnit(6, 3);
    EXPECT_EQ(form.Label15->text(), "in");
    EXPECT_FLOAT_EQ(form.EditL->MaxValue, 39330.63f);
    EXPECT_EQ(form.EditL->ZNachkomma, 0);
}

TEST_F(TrusswizFormTest, EveryChoiceRebuildsTheTruss)
{
    auto form = Open();
    const TSystem& model = SystemModel();
    form->RBParallel->click();
    EXPECT_FALSE(form->EditH2->isEnabled());
    EXPECT_FLOAT_EQ(model.Nodes[4].Y, 1.0f);
    form->RBSattel->click();
    EXPECT_FALSE(form->EditH1->isEnabled());
    EXPECT_TRUE(form->EditH2->isEnabled());
    EXPECT_EQ(model.Nodes[0].Y, 0.0f);
    form->RBPult->click();
    EXPECT_FLOAT_EQ(model.Nodes[8].Y, 2.0f);
    form->RBParallel->click();

    form->EditFeld->setText("4");
    form->EditL->setText("8000");
    form->EditH1->setText("2000");
    EXPECT_EQ(model.Nodes.size(), 10u);
    EXPECT_FLOAT_EQ(model.Nodes[4].X, 8.0f);
    // Clicking a picture chooses the pattern at its left: here the one without inner verticals.
    QTest::mouseClick(form->Images[5], Qt::LeftButton);
    EXPECT_TRUE(form->RbOvlr->isChecked());
    EXPECT_EQ(model.Bars.size(), 14u);
    QTest::mouseClick(form->Images[4], Qt::LeftButton);
    EXPECT_TRUE(form->RBk->isChecked());
    EXPECT_EQ(model.Nodes.size(), 15u);
    form->RBl->click();
    EXPECT_EQ(model.Bars.size(), 17u);

    form->CBOG->click();
    form->CBD->click();
    for (const TStab& bar : model.Bars)
        if (bar.Section == 1 || bar.Section == 3)
            EXPECT_EQ(bar.GetHingeCode(), 0) << bar.Nr;
    form->RBAFrei->click();
    form->RBIEinsp->click();
    EXPECT_EQ(model.Supports[1].FixX, 0);
    EXPECT_EQ(model.Supports[0].FixRot, 1);
    // Each picture shows its own truss in black on white.
    for (size_t i = 0; i < form->Images.size(); ++i) {
        const QImage& picture = form->Images[i]->Picture();
        EXPECT_EQ(picture.size(), QSize(61, 15));
        int black = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                black += picture.pixelColor(x, y) == QColor(Qt::black);
        EXPECT_GT(black, 100) << i;
        if (i > 0)
            EXPECT_NE(picture, form->Images[i - 1]->Picture()) << i;
    }
}

TEST_F(TrusswizFormTest, TranslatedEachTimeItBecomesActive)
{
    auto form = Open(1);
    EXPECT_EQ(form->CBOG->text(), "&Obergurt durchlaufend");
    form->SetLanguage(4);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QEvent activation(QEvent::ActivationChange);
    QApplication::sendEvent(form.get(), &activation);
    EXPECT_EQ(form->CBOG->text(), "&Top chord continuous");
    EXPECT_EQ(form->windowTitle(), "Wizard: Truss girder");
}

TEST_F(TrusswizFormTest, TopChordSectionFillsTheEmptySlots)
{
    ChooseAlways("IPE 300");
    auto form = Open();
    form->BtnQOG->click();
    const TTrusswizInputs& in = TrusswizInputs();
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(in.Sections[k].Id, std::to_string(k + 1) + "|IPE|IPE 300");
    EXPECT_EQ(form->LabelVerti->text(), "IPE 300");
    EXPECT_EQ(AssistantState().Slots[3].LibraryName, "Section_Library.mvl");
    EXPECT_EQ(SystemModel().SectionList.size(), 4u);
    // The diagonals' choice no longer reaches the verticals, which have a section now.
    ChooseAlways("IPE 200");
    form->BtnQDiag->click();
    EXPECT_EQ(in.Sections[2].Id, "3|IPE|IPE 200");
    EXPECT_EQ(in.Sections[3].Id, "4|IPE|IPE 300");
}

TEST_F(TrusswizFormTest, ThreeSectionsWriteNoneToTheStructureButFourRecords)
{
    ChooseAlways("IPE 200");
    auto form = Open();
    form->BtnQDiag->click(); // also the verticals, while they have none
    EXPECT_EQ(TrusswizInputs().Sections[3].Id, "4|IPE|IPE 200");
    form->BtnQUG->click();
    EXPECT_TRUE(TrusswizInputs().Sections[0].Id.empty());
    EXPECT_TRUE(SystemModel().SectionList.empty());
    form->BtnEnde->click();
    EXPECT_EQ(AssistantState().AssistantResult, 1);
    const std::string structure = TrussFileText(Run.File("ass.tmp"));
    EXPECT_EQ(structure.find("IPE 200"), std::string::npos);
    const std::string sections = TrussFileText(Run.File("bib.tmp"));
    size_t records = 0;
    for (size_t at = sections.find("Section_Library.mvl"); at != std::string::npos;
         at = sections.find("Section_Library.mvl", at + 1))
        ++records;
    EXPECT_EQ(records, 3u); // bottom chord, diagonals, verticals; the top chord's record is empty
    EXPECT_EQ(std::count(sections.begin(), sections.end(), '\n'), 12);
}

TEST_F(TrusswizFormTest, WithoutTheSectionPageForwardStopsOnTheSupports)
{
    AssistantState().SectionPageFlag = 0;
    auto form = Open();
    form->BtnWeiter->click();
    form->BtnWeiter->click();
    EXPECT_EQ(form->Notebook->currentWidget()->objectName(), "Lager");
    EXPECT_FALSE(form->BtnWeiter->isEnabled());
    EXPECT_TRUE(form->BtnEnde->isDefault());
}

TEST_F(TrusswizFormTest, NoSpanOrHeightIsRefusedAtFinishWithEveryInputKept)
{
    struct TCase {
        const char* Name;
        QRadioButton* TTrusswizForm::*Shape;
        TMySpinEdit* TTrusswizForm::*Edit;
        int32_t Language;
        const char* Message;
    };
    const TCase cases[] = {
        {"length", &TTrusswizForm::RBTrapez, &TTrusswizForm::EditL, 1,
         "Länge: Dieser Wert ergibt Stäbe ohne Länge, bitte einen größeren eingeben."},
        {"outer height", &TTrusswizForm::RBParallel, &TTrusswizForm::EditH1, 4,
         "Outer height: This value makes bars without length, please enter a larger one."},
        {"middle height", &TTrusswizForm::RBSattel, &TTrusswizForm::EditH2, 2,
         "Hoogte midden: Deze waarde geeft staven zonder lengte, geef een grotere waarde in."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetTrusswizInputs();
        AssistantState().AssistantResult = 0;
        Messages.Shown.clear();
        auto form = Open(c.Language);
        (form.get()->*c.Shape)->click();
        form->EdPosition->setText("Pos 3");
        (form.get()->*c.Edit)->setText("0");
        form->BtnEnde->click();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(AssistantState().AssistantResult, 0);
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text, c.Message);
        EXPECT_FALSE(fs::exists(Run.File("ass.tmp")));
        EXPECT_EQ((form.get()->*c.Edit)->text(), "0");
        EXPECT_EQ(form->EdPosition->text(), "Pos 3");
        EXPECT_TRUE((form.get()->*c.Shape)->isChecked());
        // Corrected, the truss is handed over.
        (form.get()->*c.Edit)->setText("1500");
        form->BtnEnde->click();
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(AssistantState().AssistantResult, 1);
        fs::remove(Run.File("ass.tmp"));
        fs::remove(Run.File("bib.tmp"));
    }
}

} // namespace
} // namespace veltrik
