#include "input/forms/TDlgLastenDaling.h"
#include "input/forms/TDlgNieuwLasten.h"
#include "EnglishTexts.h"
#include "input/forms/TLastenOpPunt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <fstream>

#include "LoadFormsFixture.h"
#include "TestEnvironment.h"
#include "base/MessageTexts.h"
#include "base/UnitTable.h"
#include "base/forms/TAdvStringGrid.h"
#include "model/BarLoadTransfer.h"
#include "model/TAnalyseModel.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

class LoadDescentFormsTest : public test::LoadFormsFixture {
protected:
    void SetUp() override
    {
        LoadFormsFixture::SetUp();
        FSavedFolder = PreferenceFolder;
        PreferenceFolder = FPrefs.Path;
        std::ofstream f(FPrefs.File("Lastendaling.txt"));
        f << "Beton\n2500\n0\nVloer\n0\n250\n";
    }
    void TearDown() override
    {
        PreferenceFolder = FSavedFolder;
        LoadFormsFixture::TearDown();
    }
    std::string LibraryText() const
    {
        std::ifstream in(FPrefs.File("Lastendaling.txt"));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    test::TTempFolder FPrefs;
    std::string FSavedFolder;
};

TEST_F(LoadDescentFormsTest, CompositionAndLibraryAreWrittenOnOkOnly)
{
    FlaggedBar(0, 0, 5, 0);
    TLastendaling entry;
    {
        TDlgLastenDaling d;
        d.SetEntry(&entry);
        ASSERT_EQ(d.MaterialLibrary().size(), 2u);
        EXPECT_NEAR(d.MaterialLibrary()[0].VolumeWeight, 24.516625, 1e-12);
        // The distribution length starts as the flagged bar's 5 m.
        EXPECT_NEAR(d.Composition().DistributionLength(), 5, 1e-12);
        d.show();
        d.Behandel(24);
        auto* grid = d.findChild<TAdvStringGrid*>("ID_19");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->RowCount(), 3); // header, the row, the total row
        d.Behandel(2);
        EXPECT_EQ(entry.Count(), 0);
    }
    EXPECT_EQ(LibraryText(), "Beton\n2500\n0\nVloer\n0\n250\n");
    {
        TDlgLastenDaling d;
        d.SetEntry(&entry);
        d.show();
        d.Behandel(5); // the first library material goes at once
        ASSERT_EQ(d.MaterialLibrary().size(), 1u);
        d.Behandel(24); // "Vloer": a surface weight only
        test::LoadFormsFixture::Shot(&d, "TDlgLastenDaling");
        d.Behandel(1);
    }
    EXPECT_EQ(LibraryText(), "Vloer\n0\n250\n");
    ASSERT_EQ(entry.Count(), 1);
    TBelastingLastendaling r;
    entry.GetRecord(1, r);
    EXPECT_EQ(r.Name, "Vloer");
    {
        // Removing every row stores the sentinel; opening again shows only the total row.
        TDlgLastenDaling d;
        d.SetEntry(&entry);
        d.LoadFromEntry(1, 1, 1);
        d.show();
        EXPECT_EQ(d.Composition().RowCount(), 1);
        d.findChild<TAdvStringGrid*>("ID_19")->SetCurrentCell(1, 1);
        d.Behandel(25);
        d.Behandel(1);
    }
    entry.GetRecord(1, r);
    EXPECT_EQ(r.Name, LoadDescentSentinelName);
    TDlgLastenDaling d;
    d.SetEntry(&entry);
    d.LoadFromEntry(1, 1, 1);
    EXPECT_EQ(d.Composition().RowCount(), 0);
}

TEST_F(LoadDescentFormsTest, TheTotalWeightIsShownBesideItsLabelAndHiddenForAPointLoad)
{
    FlaggedBar(0, 0, 5, 0);
    TLastendaling entry;
    TDlgLastenDaling d;
    d.SetEntry(&entry);
    d.show();
    auto* value = d.findChild<QLabel*>("TotalWeightValue");
    ASSERT_NE(value, nullptr);
    const std::string kN = " " + UnitTable[10011 - kFirstQuantityCode].Label;
    EXPECT_EQ(value->text().toStdString(), TLoadDescentComposition::ResultText(10011, 0) + kN);
    // A concrete block 2 m x 1 m x 0.5 m at 24.516625 kN/m3 weighs 24.516625 kN; a second row, still
    // without dimensions, adds nothing.
    d.Behandel(24);
    auto& c = const_cast<TLoadDescentComposition&>(d.Composition());
    c.SetCell(0, TLoadDescentComposition::ColLength, FormatQuantity(10001, 2));
    c.SetCell(0, TLoadDescentComposition::ColWidth, FormatQuantity(10001, 1));
    c.SetCell(0, TLoadDescentComposition::ColHeight, FormatQuantity(10001, 0.5));
    d.Behandel(24);
    EXPECT_EQ(value->text().toStdString(), TLoadDescentComposition::ResultText(10011, 24.516625) + kN);
    EXPECT_TRUE(value->isVisible());
    TDlgLastenDaling point;
    point.SetEntry(&entry);
    point.SetPointMode();
    point.show();
    EXPECT_FALSE(point.findChild<QLabel*>("TotalWeightValue")->isVisible());
}

TEST_F(LoadDescentFormsTest, AFailedLibraryWriteIsReportedAndTheCompositionKept)
{
    TLastendaling entry;
    TDlgLastenDaling d;
    d.SetEntry(&entry);
    d.show();
    d.Behandel(24);
    // The preference folder is now a plain file: the library cannot be written there.
    PreferenceFolder = FPrefs.File("Lastendaling.txt") + "/";
    d.Behandel(1);
    // The message names the library and the true reason: its folder is a file.
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_NE(Messages.Shown[0].Text.find(MessageText(mtxFolderIsAFile, {FPrefs.File("Lastendaling.txt")})),
              std::string::npos)
        << Messages.Shown[0].Text;
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), 1);
    ASSERT_EQ(entry.Count(), 1);
    TBelastingLastendaling r;
    entry.GetRecord(1, r);
    EXPECT_EQ(r.Name, "Beton");
}

TEST_F(LoadDescentFormsTest, MaterialDialogReadsTheWeightsInTheUsersUnits)
{
    TDlgNieuwLasten d;
    d.Prepare(true, {});
    EXPECT_EQ(d.windowTitle(), "Nieuw materiaal");
    d.show();
    Type(&d, 6, "Staal");
    Type(&d, 7, "x");
    EXPECT_EQ(Text(&d, 7), "0");
    Type(&d, 7, "78.5");
    const TLastendalingLijstItem item = d.Item();
    EXPECT_EQ(item.Name, "Staal");
    EXPECT_NEAR(item.VolumeWeight, 78.5 * UnitTable[23].Factor, 1e-12);
    TDlgNieuwLasten change;
    change.Prepare(false, item);
    EXPECT_EQ(change.windowTitle(), "Materiaal wijzigen");
    EXPECT_EQ(Text(&change, 6), "Staal");
}

class LoadsWindowTest : public LoadDescentFormsTest {
protected:
    void SetUp() override
    {
        LoadDescentFormsTest::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = NewBar(1, 2);
        test::AddBarLoad(FBar, 1, test::BarItem('p', 2, -1, 0, -10, 0, 1));
        test::AddBarLoad(FBar, 1, test::BarItem('Y', 0, 0, -5, -5, 0, 2));
        test::AddBarLoad(FBar, 1, test::BarItem('t', 0, 0, 20, 0, 0, 3));
    }
    int32_t FBar = 0;
};

TEST_F(LoadsWindowTest, ShowsTheLoadsOfABar)
{
    TLastenOpPunt w;
    w.OpenForBar(FBar, BarTable[FBar]->LoadChain[0], 2, 1);
    EXPECT_EQ(w.windowTitle(), "Lasten op staaf 1");
    TAdvStringGrid* grid = w.Grid();
    EXPECT_EQ(grid->ColCount(), 10);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cell(3, 1), "1");
    EXPECT_EQ(grid->Cell(3, 3), "8");
    EXPECT_EQ(grid->GetCellEditKind(6, 1), 2); // b of a point load
    EXPECT_EQ(grid->GetCellEditKind(5, 1), 0);
    test::LoadFormsFixture::Shot(&w, "TLastenOpPunt");
    // Deleting row 2 keeps the entries of the others with their items.
    w.show();
    grid->SetCurrentCell(5, 2);
    w.Button1Click();
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cell(3, 2), "8");
}

TEST_F(LoadsWindowTest, OkIsOneUndoStepAndCancelChangesNothing)
{
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        UndoActionCode = 0;
        QTimer::singleShot(0, [ok] {
            auto* w = qobject_cast<TLastenOpPunt*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            w->Grid()->SetCurrentCell(5, 2);
            w->Button1Click();
            if (ok)
                w->accept();
            else
                w->reject();
        });
        const int result = ShowLoadsOnBar(FBar);
        EXPECT_EQ(result, ok ? 1 : 2);
        EXPECT_EQ(ChainLength(BarTable[FBar]->LoadChain[0]), ok ? 2 : 3);
        EXPECT_EQ(UndoActionCode, ok ? 27 : 0);
        test::ExpectLoadDescentWithItems();
    }
    // The undo step brings the deleted load back.
    TakeUndoStep();
    EXPECT_EQ(ChainLength(BarTable[FBar]->LoadChain[0]), 3);
    test::ExpectLoadDescentWithItems();
}

TEST_F(LoadsWindowTest, InvalidExpressionKeepsThePreviousText)
{
    test::TEnglishTexts english;
    AppendToChain(NodeTable[1]->LoadChain[0], test::NodeItem('p', 4, 0, 0));
    AnalyseModel->LoadDescent().SyncNodes(-1, -1, -1);
    QTimer::singleShot(0, [] {
        auto* w = qobject_cast<TLastenOpPunt*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Loads on node 1");
        QString text = "2*/";
        w->Grid()->OnAcceptEdit(w->Grid(), 2, 1, text);
        EXPECT_EQ(text, w->Grid()->Cell(2, 1));
        text = "3+2";
        w->Grid()->OnAcceptEdit(w->Grid(), 2, 1, text);
        w->accept();
    });
    EXPECT_EQ(ShowLoadsOnNode(1), 1);
    EXPECT_TRUE(Messages.TextWasShown("Invalid expression."));
    EXPECT_EQ(UndoActionCode, 26);
    EXPECT_NEAR(Real48ToDouble(NodeTable[1]->LoadChain[0]->ValueX), 5 * UnitTable[11].Factor, 1e-9);
}

} // namespace
} // namespace veltrik
