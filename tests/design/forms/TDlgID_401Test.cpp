#include "design/forms/TDlgID_401.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "EnglishTexts.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "files/Preferences.h"
#include "model/FileState.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

namespace {

class PlotDataDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetPreferences();
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        FSavedKind = ShownResultKind;
        FSavedPoints = PlotMaxDeflectionPoints;
        ResultsAvailable = false;
        for (int32_t k = 1; k <= 19; ++k) {
            TPlotStyleValues s;
            s.LimitStateChoice = 1;
            s.ResultOrder = 1;
            s.ShowMaxValues = 1;
            s.ShowFavourable = k >= 10 ? -1 : 1;
            s.ScaleMode = 1;
            s.Hatching = 1;
            WritePlotStyle(Record, k, s);
        }
    }
    void TearDown() override
    {
        ShownResultKind = FSavedKind;
        PlotMaxDeflectionPoints = FSavedPoints;
        ResultsAvailable = false;
        ResetUnitTable();
        ResetPreferences();
        ResetStructureModel();
    }
    template <class T> static T* Item(TDlgID_401& d, int n) { return d.findChild<T*>(QStringLiteral("ID_%1").arg(n)); }

    TPlotOptions Record;
    TRecordingMessageUi Ui;

private:
    int32_t FSavedKind = 2;
    int32_t FSavedPoints = 40;
};

} // namespace

TEST_F(PlotDataDialog, OpensOnTheShownKindWithKindsTwentyToTwentyTwoAsDy)
{
    struct Case {
        int32_t shown, kind, button;
    } cases[] = {{21, 2, 4}, {20, 2, 4}, {22, 2, 4}, {7, 7, 9}, {19, 19, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ShownResultKind = c.shown;
        TDlgID_401 d(Record);
        EXPECT_EQ(d.Kind(), c.kind);
        EXPECT_TRUE(Item<QToolButton>(d, c.button)->isChecked());
    }
    // The out-of-plane kinds are hidden for a frame in the plane XY (here: no structure at all)...
    TDlgID_401 d(Record);
    for (int button : {5, 8, 10, 11, 14, 15, 48})
        EXPECT_TRUE(Item<QToolButton>(d, button)->isHidden()) << button;
    // ... and shown, Mz among them, for a structure that leaves it.
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    AddModelNode(0, 3, 2);
    TDlgID_401 spatial(Record);
    for (int button : {5, 8, 10, 11, 14, 15, 48})
        EXPECT_FALSE(Item<QToolButton>(spatial, button)->isHidden()) << button;
}

TEST_F(PlotDataDialog, ClosingWithOkShowsTheKindAgainAndHandsTheCopyBack)
{
    ShownResultKind = 21;
    ResultsAvailable = true;
    TDlgID_401 d(Record);
    Item<QCheckBox>(d, 31)->click(); // hatching of Dy off
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 2).Hatching, 0);
    EXPECT_EQ(ReadPlotStyle(Record, 2).Hatching, 1); // the caller's record waits for OK
    Item<QLineEdit>(d, 33)->setText("60");
    Item<QPushButton>(d, 1)->click();
    EXPECT_TRUE(d.Accepted());
    EXPECT_EQ(ShownResultKind, 2);
    EXPECT_EQ(PlotMaxDeflectionPoints, 60);
    EXPECT_EQ(ReadPlotStyle(Record, 2).Hatching, 0);
}

// OK marks the project changed exactly when the plot options it saves changed: an option switched marks
// it, the options confirmed as they stand do not.
TEST_F(PlotDataDialog, OkMarksTheProjectChangedOnlyWhenAnOptionChanged)
{
    ShownResultKind = 21;
    ResultsAvailable = true;
    for (const bool switched : {true, false}) {
        SCOPED_TRACE(switched ? "hatching switched" : "as they stand");
        ModelChanged = false;
        TDlgID_401 d(Record);
        if (switched)
            Item<QCheckBox>(d, 31)->click();
        Item<QPushButton>(d, 1)->click();
        EXPECT_TRUE(d.Accepted());
        EXPECT_EQ(ModelChanged, switched);
    }
}

TEST_F(PlotDataDialog, ANonIntegerNumberOfScreenPointsKeepsTheDialogOpen)
{
    for (const char* text : {"12.5", "abc", "7x"}) {
        SCOPED_TRACE(text);
        Ui.Clear();
        TDlgID_401 d(Record);
        d.show();
        Item<QLineEdit>(d, 33)->setText(text);
        Item<QPushButton>(d, 1)->click();
        EXPECT_TRUE(Ui.WasShown(128));
        EXPECT_FALSE(d.Accepted());
        EXPECT_TRUE(d.isVisible());
    }
}

TEST_F(PlotDataDialog, AllKindsShowsSomeOffAsGreyAndAClickSwitchesEveryKind)
{
    for (int32_t k : {4, 7, 12}) {
        TPlotStyleValues s = ReadPlotStyle(Record, k);
        s.ShowMaxValues = 0;
        WritePlotStyle(Record, k, s);
    }
    TDlgID_401 d(Record);
    Item<QToolButton>(d, 50)->click();
    EXPECT_EQ(d.Kind(), 0);
    EXPECT_EQ(Item<QCheckBox>(d, 20)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(d.AllKindsValue(20), 2);
    EXPECT_EQ(Item<QCheckBox>(d, 22)->checkState(), Qt::Checked); // no kind without colouring
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 4).ShowMaxValues, 0); // grey leaves every kind as it was
    Item<QCheckBox>(d, 20)->click();
    EXPECT_EQ(Item<QCheckBox>(d, 20)->checkState(), Qt::Checked);
    for (int32_t k = 1; k <= 19; ++k)
        EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), k).ShowMaxValues, 1) << k;
    // Colouring for all kinds sets scale mode 1 everywhere, also over an own maximum or a limit.
    TPlotStyleValues s = ReadPlotStyle(Record, 5);
    s.ScaleMode = 2;
    WritePlotStyle(Record, 5, s);
    s = ReadPlotStyle(Record, 6);
    s.ScaleMode = 0;
    WritePlotStyle(Record, 6, s);
    TDlgID_401 e(Record);
    Item<QToolButton>(e, 50)->click();
    ASSERT_EQ(Item<QCheckBox>(e, 22)->checkState(), Qt::PartiallyChecked);
    Item<QCheckBox>(e, 22)->click(); // grey -> checked
    for (int32_t k = 1; k <= 19; ++k)
        EXPECT_EQ(ReadPlotStyle(e.WorkRecord(), k).ScaleMode, 1) << k;
    // A kind button returns to the per-kind mode.
    Item<QToolButton>(e, 9)->click();
    EXPECT_EQ(e.Kind(), 7);
    EXPECT_FALSE(Item<QLineEdit>(e, 27)->isHidden());
}

TEST_F(PlotDataDialog, ADisplacementWithoutRelativeDeflectionProposes200)
{
    WritePlotLimit(Record, 2, -1.0);
    TPlotStyleValues s = ReadPlotStyle(Record, 2);
    s.ScaleMode = 3;
    WritePlotStyle(Record, 2, s);
    ShownResultKind = 2;
    TDlgID_401 d(Record);
    EXPECT_EQ(Item<QLineEdit>(d, 30)->text(), "200");
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioButton2")->isChecked());
    // No results: no relative deflection and no bar to name (what is shown then is held below).
    EXPECT_TRUE(d.findChild<QLabel*>("Label1")->isHidden());
    EXPECT_TRUE(Item<QLabel>(d, 37)->isHidden());
    // A limit of its own is shown as it stands, with RadioButton1.
    WritePlotLimit(Record, 2, 350);
    TDlgID_401 e(Record);
    EXPECT_EQ(Item<QLineEdit>(e, 30)->text().toStdString(), FormatQuantityShort(10000, 350));
    EXPECT_TRUE(e.findChild<QRadioButton*>("RadioButton1")->isChecked());
    // Choosing "the structure's own" writes -1.
    WritePlotLimit(Record, 2, 350);
    e.findChild<QRadioButton*>("RadioButton2")->click();
    EXPECT_EQ(ReadPlotLimit(e.WorkRecord(), 2), -1.0);
    EXPECT_TRUE(Item<QRadioButton>(e, 28)->isChecked());
}

// Before the structure has values of the kind shown, the dialog says so in a sentence of the language
// chosen: no lone "?", no "max. in bar ?", no "Relative deflection 1/ ?".
TEST_F(PlotDataDialog, BeforeItHasValuesTheDialogSaysSoInItsLanguage)
{
    const TEnglishTexts table; // the shipped table; the language is set per case below
    struct TCase {
        int Language;
        const char* NoValues;
    } languages[] = {
        {lngFrench, "aucune valeur : la structure n'a pas encore de résultats de ce type"},
        {lngDutch, "geen waarden: de structuur heeft nog geen resultaten van deze soort"},
        {lngEnglish, "no values: the structure has no results of this kind yet"},
    };
    const int kept = CurrentLanguage;
    for (const TCase& c : languages)
        for (const int32_t kind : {2, 7, 14, 16}) { // Dy, My, the section check, the reinforcement
            SCOPED_TRACE(std::to_string(c.Language) + " kind " + std::to_string(kind));
            CurrentLanguage = c.Language;
            ShownResultKind = kind;
            TDlgID_401 d(Record);
            d.show();
            EXPECT_EQ(Item<QLabel>(d, 24)->text().toStdString(), c.NoValues);
            EXPECT_TRUE(Item<QLabel>(d, 37)->isHidden());
            EXPECT_TRUE(d.findChild<QLabel*>("Label1")->isHidden());
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->isVisibleTo(&d))
                    EXPECT_FALSE(l->text().trimmed() == "?" || l->text().endsWith(" ?"))
                        << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
    CurrentLanguage = kept;
}

TEST_F(PlotDataDialog, PerKindSwitchesAndTheScaleBasis)
{
    ShownResultKind = 7;
    TDlgID_401 d(Record);
    Item<QCheckBox>(d, 20)->click();
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 7).ShowMaxValues, 0);
    Item<QRadioButton>(d, 26)->click();
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 7).ScaleMode, 2);
    Item<QLineEdit>(d, 27)->setText("abc");
    emit Item<QLineEdit>(d, 27)->textEdited("abc"); // ignored
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 7).ScaleMode, 2);
    Item<QRadioButton>(d, 23)->click();
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 7).ScaleMode, 1);
    // A number typed as own maximum switches to mode 2.
    Item<QLineEdit>(d, 27)->setText("25");
    emit Item<QLineEdit>(d, 27)->textEdited("25");
    EXPECT_EQ(ReadPlotStyle(d.WorkRecord(), 7).ScaleMode, 2);
    EXPECT_DOUBLE_EQ(ReadPlotStyle(d.WorkRecord(), 7).OwnMaximum, TextToQuantity(10013, "25"));
    EXPECT_GT(ReadPlotStyle(d.WorkRecord(), 7).OwnMaximum, 0);
    // Kinds without a limit hide its controls.
    EXPECT_TRUE(Item<QLineEdit>(d, 30)->isHidden());
}

} // namespace veltrik::test
