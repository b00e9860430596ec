// Whole-number boxes take what is typed and refuse a number outside their range, naming the range, where a
// plain spin box kept the digits that fit ("20" in a box that stops at 10 became 2). Every dialog with
// such a box holds it in one table.

#include "base/forms/TRangeSpinBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include <functional>
#include <memory>
#include <string>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "analysis/forms/TModalForms.h"
#include "analysis/forms/TSoortAnalyseForm.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "input/TFilterGegevens.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TFilterCriteriaForm.h"
#include "input/forms/TimeSignalForms.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

// Types Text into the box as the user does: the old text selected, then the keys.
void TypeInto(TRangeSpinBox& Box, const QString& Text)
{
    Box.setFocus();
    Box.selectAll();
    QTest::keyClicks(&Box, Text);
}

TEST(RangeSpinBoxTest, TheTypedNumberStandsAndTheArrowsStayWithinTheRange)
{
    TRangeSpinBox box;
    box.SetAllowedRange(0, 10);
    box.setValue(4);
    box.show();
    TypeInto(box, "20");
    EXPECT_EQ(box.value(), 20) << "kept as typed, not cut to 2";
    EXPECT_FALSE(box.ValueInRange());
    TypeInto(box, "-3");
    EXPECT_EQ(box.value(), -3);
    box.setValue(9);
    box.stepBy(5);
    EXPECT_EQ(box.value(), 10);
    box.stepBy(-50);
    EXPECT_EQ(box.value(), 0);
    // A value the program sets and a narrower range are put within the range.
    box.SetValueWithin(25);
    EXPECT_EQ(box.value(), 10);
    box.SetAllowedMaximum(6);
    EXPECT_EQ(box.value(), 6);
    EXPECT_EQ(box.AllowedMaximum(), 6);
}

class RangeSpinBoxDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedFolder = PreferenceFolder;
        PreferenceFolder = Folder.Path;
        FLanguage = CurrentLanguage;
        CurrentLanguage = lngEnglish;
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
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
        CurrentLanguage = FLanguage;
        PreferenceFolder = FSavedFolder;
    }

    test::TTempFolder Folder;
    std::string FSavedFolder;
    int FLanguage = lngEnglish;
};

// One box of one dialog: the dialog made and shown, the box, what OK does, whether the dialog took its
// values (closed with OK), and the number it took.
struct TOpenDialog {
    std::unique_ptr<QDialog> Dialog;
    TRangeSpinBox* Box = nullptr;
    std::function<void()> Ok;
    std::function<int()> Taken;
};

TEST_F(RangeSpinBoxDialogs, EveryBoxRefusesATypedNumberOutsideItsRangeWithTheRange)
{
    const std::string ini = Folder.File("Halbek.ini");
    TCombinatie multimodal;
    multimodal.Kind = ckMultimodal;
    multimodal.Name = "Spectrum";
    multimodal.BehaviourFactor = 1.5; // a behaviour factor the editor takes: OK refuses one below 1
    TFilterGegevens filter;
    TCombinaties combinations;
    struct TCase {
        const char* Name;
        std::function<TOpenDialog()> Open;
        const char* Outside; // typed, outside the range
        const char* Range;   // "between L and H"
        const char* Inside;  // typed, the highest or lowest the box takes
        int Taken;
    };
    const TCase cases[] = {
        {"analysis dialog, number of eigenvectors",
         [&] {
             auto* form = new TSoortAnalyseForm(nullptr, ini);
             form->PageControl1->setCurrentIndex(1);
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->UpDown2, [form] { form->Button1->click(); },
                                [form] { return form->EigenvectorCount(); }};
         },
         "20", "between 1 and 18", "18", 18},
        {"analysis dialog, iterations of a second-order run",
         [&] {
             auto* form = new TSoortAnalyseForm(nullptr, ini);
             form->show();
             form->SpeedButton2->click();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->UpDown1, [form] { form->Button1->click(); },
                                [form] { return form->MaxIterations(); }};
         },
         "2000", "between 1 and 1000", "1000", 1000},
        {"modal parameters, number of eigenvectors",
         [&] {
             auto* form = new TParametersMultiModaleAnalyseForm(nullptr, ini, 30);
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->UpDown1, [form] { form->Button1->click(); },
                                [form] { return form->ModeCount(); }};
         },
         "31", "between 1 and 30", "30", 30},
        {"alternating signal, number of periods",
         [&] {
             auto* form = new TWisselendeBelastingForm();
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->findChild<TRangeSpinBox*>("Edit3"),
                                [form] { form->Button2Click(); }, [form] { return int{form->PeriodCount}; }};
         },
         "40000", "between 1 and 32767", "32767", 32767},
        {"staircase signal, number of steps",
         [&] {
             auto* form = new TTrapvormigeBelastingForm();
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->findChild<TRangeSpinBox*>("Edit3"),
                                [form] { form->Button2Click(); }, [form] { return form->StepCount; }};
         },
         "1", "between 2 and 32767", "2", 2},
        {"multimodal combination, direction",
         [&] {
             auto* form = new TCombinatieToevoegenForm();
             form->SetCombination(&multimodal);
             form->SetEditMode(true);
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->Edit4, [form] { form->BitBtn1->click(); },
                                [&multimodal] {
                                    return static_cast<int>(std::lround(multimodal.MultimodalDirection * 180 / 3.14159265358979));
                                }};
         },
         "400", "between -360 and 360", "-360", -360},
        {"combination filter, upper bound",
         [&] {
             auto* form = new TFilterCriteriaForm(nullptr, filter, combinations);
             form->show();
             return TOpenDialog{std::unique_ptr<QDialog>(form), form->UpperBound,
                                [form] { form->findChild<QPushButton*>("SelectButton")->click(); },
                                [form] { return form->UpperBound->value(); }};
         },
         "150", "between 0 and 100", "100", 100},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingMessageUi ui;
        TOpenDialog open = c.Open();
        ASSERT_NE(open.Box, nullptr);
        ASSERT_TRUE(open.Dialog->isVisible());
        TypeInto(*open.Box, c.Outside);
        open.Ok();
        ASSERT_TRUE(ui.WasShown(mtxValueOutOfRange));
        EXPECT_TRUE(ui.TextWasShown(std::string("the value ") + c.Outside + " does not lie " + c.Range)) << ui.Shown.back().Text;
        EXPECT_TRUE(open.Dialog->isVisible()) << "the dialog stays open";
        EXPECT_NE(open.Dialog->result(), QDialog::Accepted);
        EXPECT_EQ(open.Box->text(), c.Outside) << "the number stays as typed, for a correction";

        ui.Clear();
        TypeInto(*open.Box, c.Inside);
        open.Ok();
        EXPECT_FALSE(ui.WasShown(mtxValueOutOfRange));
        EXPECT_EQ(open.Dialog->result(), QDialog::Accepted);
        EXPECT_EQ(open.Taken(), c.Taken);
    }
}

// The refusal names the box by its caption, in the words of the dialog.
TEST_F(RangeSpinBoxDialogs, TheRefusalNamesTheBoxByItsCaption)
{
    TRecordingMessageUi ui;
    TSoortAnalyseForm form(nullptr, Folder.File("Halbek.ini"));
    form.PageControl1->setCurrentIndex(1);
    form.show();
    TypeInto(*form.UpDown2, "20");
    form.Button1->click();
    ASSERT_FALSE(ui.Shown.empty());
    EXPECT_EQ(ui.Shown.back().Text,
              form.Label4->text().toStdString() + ": the value 20 does not lie between 1 and 18.");
    EXPECT_EQ(form.EigenvectorCount(), 20) << "not cut to 2";
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace veltrik
