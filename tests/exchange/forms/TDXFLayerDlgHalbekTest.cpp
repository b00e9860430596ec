#include "exchange/forms/TDXFLayerDlgHalbek.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

#include "../DxfImportFixture.h"
#include "base/LanguageTable.h"
#include "exchange/DxfImport.h"
#include "model/StructureModel.h"
#include "model/UndoSnapshot.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"

namespace veltrik::test {
namespace {

using namespace dxfread;

class DxfLayerDialogTest : public DxfImportFixture {
protected:
    void SetUp() override
    {
        DxfImportFixture::SetUp();
        SetLengthUnit(luMetre, 3);
        InstallDxfImportDialogs();
    }
    template <typename T> static T* Child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Runs Drive on the layer dialog once the import shows it.
    static void WhenDialogShows(std::function<void(TDXFLayerDlgHalbek&)> Drive)
    {
        QTimer::singleShot(0, [Drive] {
            auto* dialog = qobject_cast<TDXFLayerDlgHalbek*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            Drive(*dialog);
        });
    }
    static TLayerArray ThreeLayers()
    {
        return {{"Beams", 1, 1, 9}, {"Hidden", 0, 0, 5}, {"Columns", 1, 1, 1}};
    }

    TTempFolder Folder;
};

TEST_F(DxfLayerDialogTest, OpensWithTheDrawingsLayersAndTheCurrentUnit)
{
    TDXFLayerDlgHalbek d;
    d.FillLayers(ThreeLayers());
    auto* list = Child<QListWidget>(d, "CheckListBox1");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    EXPECT_EQ(Child<QLineEdit>(d, "Edit2")->text(), "8");
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton1")->isChecked());
    EXPECT_EQ(Child<QComboBox>(d, "CO_6")->currentText(), "m");
    EXPECT_EQ(Child<QComboBox>(d, "CO_6")->count(), 5);
    EXPECT_EQ(Child<QLineEdit>(d, "ID_85")->text(), "3");

    QTest::mouseClick(Child<QToolButton>(d, "Button1"), Qt::LeftButton); // "Uit": every layer off
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
}

// Decimals 0 to 7 are taken as typed; anything else beeps and keeps the decimals.
TEST_F(DxfLayerDialogTest, DecimalsBeyondSevenBeep)
{
    TDXFLayerDlgHalbek d;
    d.FillLayers(ThreeLayers());
    auto* decimals = Child<QLineEdit>(d, "ID_85");
    decimals->selectAll();
    QTest::keyClicks(decimals, "8");
    EXPECT_EQ(Messages.Beeps, 1);
    EXPECT_EQ(d.Decimals(), 3);
    decimals->selectAll();
    QTest::keyClicks(decimals, "2");
    EXPECT_EQ(Messages.Beeps, 1);
    EXPECT_EQ(d.Decimals(), 2);
}

// OK with a number of arc pieces that is no whole number from 0 to 90 shows message 338 and stays open.
TEST_F(DxfLayerDialogTest, ArcPiecesMustBeAWholeNumberUpToNinety)
{
    for (const char* text : {"x", "-1", "91", "", "2.5"}) {
        SCOPED_TRACE(text);
        Messages.Clear();
        TDXFLayerDlgHalbek d;
        d.FillLayers(ThreeLayers());
        Child<QLineEdit>(d, "Edit2")->setText(text);
        d.accept();
        EXPECT_TRUE(Messages.WasShown(dxtArcPieces));
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    TDXFLayerDlgHalbek d;
    d.FillLayers(ThreeLayers());
    Child<QLineEdit>(d, "Edit2")->setText("90");
    Messages.Clear();
    d.accept();
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.ArcSegments(), 90);
}

// The unit chosen in the dialog is the drawing's: its numbers are read in it, rounded as finely as the
// program showed lengths (the decimals follow the unit), and the program shows lengths in its own unit and
// decimals afterwards. A drawing in metres read into a program in cm with 0 decimals keeps its 2.5 m.
TEST_F(DxfLayerDialogTest, UnitChosenInTheDialogReadsTheDrawingOnly)
{
    const struct {
        const char* Name;
        int32_t ProgramUnit, ProgramDecimals;
        int DialogUnit; // index in CO_6
        double Drawn;    // the drawing's y of the second point
        const char* DecimalsShown;
    } cases[] = {
        {"mm drawing, program in m", luMetre, 3, 0, 2500, "0"},
        {"m drawing, program in cm", luCentimetre, 0, 2, 2.5, "2"},
        {"mm drawing, program in cm", luCentimetre, 0, 0, 2500, "0"}, // whole mm: no coarser
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        SetLengthUnit(c.ProgramUnit, c.ProgramDecimals);
        const TUnitEntry before = UnitTable[1];
        const std::string file = Folder.File("drawing.dxf");
        WriteFileBytes(file, EntitiesDrawing(LineGroups("Beams", 0, 0, 0, 0, c.Drawn, 0)));
        std::string shown;
        WhenDialogShows([&](TDXFLayerDlgHalbek& d) {
            Child<QComboBox>(d, "CO_6")->setCurrentIndex(c.DialogUnit);
            shown = Child<QLineEdit>(d, "ID_85")->text().toStdString();
            QTest::mouseClick(d.findChild<QPushButton*>("Button3"), Qt::LeftButton);
        });
        EXPECT_TRUE(ImportDxf(file));
        EXPECT_EQ(shown, c.DecimalsShown);
        ASSERT_EQ(BarCount, 1);
        EXPECT_TRUE(SamePoint(NodePoint(2), {2.5, 0, 0}, 1e-12)); // drawing y is model x
        EXPECT_EQ(UnitTable[1].Choice, before.Choice);
        EXPECT_EQ(UnitTable[1].Label, before.Label);
        EXPECT_DOUBLE_EQ(UnitTable[1].Factor, before.Factor);
        EXPECT_EQ(UnitTable[1].Decimals, before.Decimals);
    }
}

// Cancel, after changing the unit in the dialog: the structure, the unit and the undo step stay.
TEST_F(DxfLayerDialogTest, CancelChangesNothing)
{
    int32_t bar = 0;
    UndoActionCode = 4;
    SaveUndoSnapshot();
    const int32_t a = AddModelNode(0, 0, 0);
    const int32_t b = AddModelNode(1, 0, 0);
    AddBar(a, b, 0, bar, false);
    const std::string file = Folder.File("cancel.dxf");
    WriteFileBytes(file, EntitiesDrawing(LineGroups("Beams", 0, 0, 0, 0, 2500, 0)));
    WhenDialogShows([](TDXFLayerDlgHalbek& d) {
        Child<QComboBox>(d, "CO_6")->setCurrentIndex(0);
        QTest::mouseClick(d.findChild<QPushButton*>("Button4"), Qt::LeftButton);
    });
    EXPECT_FALSE(ImportDxf(file));
    EXPECT_EQ(BarCount, 1);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_EQ(UnitTable[1].Choice, luMetre);
    EXPECT_EQ(UndoActionCode, 4);
    EXPECT_TRUE(MemberDesignSettings.DesignTypes.empty());
}

// With the user's own copy of the form language file in the preference folder the dialog translates itself
// from it when it shows: the unit list must still read mm, cm, m, in., ft, each entry standing for its own
// unit, with the program's unit selected. (A list put out of order would read a drawing chosen as "mm" in
// cm.)
TEST_F(DxfLayerDialogTest, TheTranslatedUnitListKeepsEachUnitInItsPlace)
{
    const std::string keptFolder = PreferenceFolder;
    const int keptLanguage = CurrentLanguage;
    PreferenceFolder = Folder.Path;
    std::filesystem::copy_file(ProgramFolder() + "lang/TaalStr.Txt", Folder.File("TaalStr.Txt"));
    for (const int language : {lngEnglish, lngDutch}) {
        SCOPED_TRACE(language);
        CurrentLanguage = language;
        TDXFLayerDlgHalbek d;
        d.FillLayers(ThreeLayers());
        d.show();
        QApplication::processEvents();
        auto* units = Child<QComboBox>(d, "CO_6");
        std::vector<std::string> shown;
        for (int i = 0; i < units->count(); ++i)
            shown.push_back(units->itemText(i).toStdString());
        EXPECT_EQ(shown, (std::vector<std::string>{"mm", "cm", "m", "in.", "ft"}));
        EXPECT_EQ(units->currentText(), "m");
        EXPECT_EQ(d.LengthChoice(), luMetre);
        units->setCurrentIndex(units->findText("mm"));
        EXPECT_EQ(d.LengthChoice(), luMillimetre);
        d.hide();
    }
    PreferenceFolder = keptFolder;
    CurrentLanguage = keptLanguage;
}

} // namespace
} // namespace veltrik::test
